/*
 * Appends JSON straight to one string while a tree is walked. The constructor prepares escaped
 * keys in sorted order, openElement() and closeElement() write the two halves of a node around its
 * children, and take() closes the list and hands the string out. A refused value does not stop the
 * writing; it clears a flag that take() checks at the end.
 */
#include "viewtree/StructureTextWriter.h"

#include <Foundation/JSONValueText.h>
#include <Foundation/NSString.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace velmora {

// The length of the last text written: the next one is most likely as long.
static std::atomic<std::size_t> lastTextLength {0};

StructureTextWriter::StructureTextWriter(std::span<const XMLAttribute> attributes)
{
    for (std::size_t index = 0; index < attributes.size(); ++index) {
        const auto attribute = attributes[index];
        if (attribute == XMLAttribute::identifier)
            identifierIndex_ = index;
        const auto name = rawValue(attribute);
        if (const auto typing = attributeTyping(name); typing != AttributeTyping::leftOut) {
            std::string key;
            // The append stands first so that it runs even after an earlier failure, and the flag,
            // once false, stays false.
            isWritable_ = appendJSONString(key, name) && isWritable_;
            fields_.push_back({index, typing, key + ':'});
        }
    }
    // Sorting moves the fields but not the values, so each field keeps the index of its value in
    // the caller's order.
    std::sort(fields_.begin(), fields_.end(), [&](const Field& left, const Field& right) {
        return rawValue(attributes[left.valueIndex]) < rawValue(attributes[right.valueIndex]);
    });
    // The length is only a hint for reserving memory, so relaxed ordering is enough. An eighth is
    // added: after a text of 8000 bytes, 9000 are reserved.
    const auto expected = lastTextLength.load(std::memory_order_relaxed);
    text_.reserve(expected + expected / 8);
    text_ += '[';
}

void StructureTextWriter::appendTyped(AttributeTyping typing, const std::string& value)
{
    switch (typing) {
    case AttributeTyping::number:
        isWritable_ = appendJSONNumber(text_, singlePrecisionNumber(value)) && isWritable_;
        return;
    case AttributeTyping::integer:
        appendJSONInteger(text_, NSString::integerValue(value));
        return;
    case AttributeTyping::truthValue:
        text_ += NSString::boolValue(value) ? "true" : "false";
        return;
    case AttributeTyping::text:
    // The constructor stores no field with this typing; the label keeps the switch complete.
    case AttributeTyping::leftOut:
        isWritable_ = appendJSONString(text_, value) && isWritable_;
        return;
    }
}

// The fields in their names' order: "_id", "attributes", "children", "nodeName", "nodeType".
void StructureTextWriter::openElement(std::span<const std::optional<std::string>> values)
{
    // The last character tells the position: '[' means a first child or the root, '}' a sibling
    // just closed. The constructor's '[' ensures there is a last character.
    if (text_.back() == '}')
        text_ += ','; // after a sibling
    text_ += '{';
    if (identifierIndex_ && values[*identifierIndex_]) {
        text_ += "\"_id\":";
        isWritable_ = appendJSONString(text_, *values[*identifierIndex_]) && isWritable_;
        text_ += ',';
    }
    text_ += "\"attributes\":{";
    bool isFirst = true;
    for (const auto& field : fields_) {
        const auto& value = values[field.valueIndex];
        if (!value)
            continue;
        // The flag changes only when a field is written, so skipped attributes leave no stray
        // comma.
        if (!std::exchange(isFirst, false))
            text_ += ',';
        text_ += field.key;
        appendTyped(field.typing, *value);
    }
    text_ += "},\"children\":[";
}

void StructureTextWriter::closeElement(std::string_view name)
{
    text_ += "],\"nodeName\":";
    isWritable_ = appendJSONString(text_, name) && isWritable_;
    // The closing brace is also what openElement() looks for to separate the next sibling.
    text_ += ",\"nodeType\":1}";
}

// Call once, after the last element is closed: it moves the text out, leaving the writer unfit for
// more.
std::optional<std::string> StructureTextWriter::take()
{
    text_ += ']';
    // Stored before the move below, which leaves text_ with an unspecified length.
    lastTextLength.store(text_.size(), std::memory_order_relaxed);
    if (!isWritable_)
        return std::nullopt;
    return std::move(text_);
}

} // namespace velmora
