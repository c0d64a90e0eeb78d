/*
 * Streams a view tree into one JSON string as the walk visits it: an element's opening fields are
 * appended before its children and its name after them, so no node object is ever held. The last
 * character written decides where commas between siblings go, and one flag remembers whether any
 * value was refused. take() closes the list and moves the text out, so it comes last and once.
 */
#include "viewtree/build/StructureTextWriter.h"

#include "viewtree/build/AttributeTyping.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/OutputSizes.h"
#include "viewtree/walk/ViewReading.h"

#include <Foundation/JSONValueText.h>

#include <array>
#include <type_traits>
#include <utility>
#include <variant>

namespace velmora {

// "\"name\":" of each attribute, by case.
static const std::string& attributeKey(XMLAttribute attribute)
{
    // Built once, on the first call; the references handed out stay valid from then on.
    static const auto keys = [] {
        std::array<std::string, allXMLAttributes.size()> byCase;
        for (const auto each : allXMLAttributes)
            byCase[static_cast<std::size_t>(each)] = "\"" + std::string(rawValue(each)) + "\":";
        return byCase;
    }();
    return keys[static_cast<std::size_t>(attribute)];
}

StructureTextWriter::StructureTextWriter()
{
    text_.reserve(OutputSizes::expected(OutputKind::structure));
    text_ += '[';
}

WalkOn StructureTextWriter::openElement(ViewReading&, const ElementAttributes& attributes)
{
    openNode(attributes);
    return WalkOn::intoChildren;
}

void StructureTextWriter::closeElement(ViewReading& reading)
{
    closeNode(reading.className());
}

// The fields in their names' order: "_id", "attributes", "children", "nodeName", "nodeType".
void StructureTextWriter::openNode(const ElementAttributes& attributes)
{
    // The text is never empty here, since the constructor wrote '['. A first node or first child
    // finds '[' at the end and gets no comma; a closed sibling leaves '}'.
    if (text_.back() == '}')
        text_ += ','; // after a sibling
    text_ += '{';
    if (const auto* identifier = attributes.find(XMLAttribute::identifier)) {
        text_ += "\"_id\":";
        // The append stands left of && so that it still runs after an earlier refusal.
        isWritable_ = appendJSONString(text_, *identifier) && isWritable_;
        text_ += ',';
    }
    text_ += "\"attributes\":{";
    bool isFirst = true;
    attributes.forEach([&](XMLAttribute attribute, const std::string& text) {
        const auto typing = attributeTyping(attribute);
        if (typing == AttributeTyping::leftOut)
            return;
        // Only attributes really written count as first: when the leading one is left out, the
        // next still gets no comma.
        if (!std::exchange(isFirst, false))
            text_ += ',';
        text_ += attributeKey(attribute);
        std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, double>)
                    isWritable_ = appendJSONNumber(text_, value) && isWritable_;
                else if constexpr (std::is_same_v<Value, std::int64_t>)
                    appendJSONInteger(text_, value);
                else if constexpr (std::is_same_v<Value, bool>)
                    text_ += value ? "true" : "false";
                else
                    isWritable_ = appendJSONString(text_, value) && isWritable_;
            },
            structureValue(typing, text));
    });
    text_ += "},\"children\":[";
}

void StructureTextWriter::closeNode(std::string_view name)
{
    text_ += "],\"nodeName\":";
    isWritable_ = appendJSONString(text_, name) && isWritable_;
    text_ += ",\"nodeType\":1}";
}

// One node without attributes, closed with the name UIView, gives
// [{"attributes":{},"children":[],"nodeName":"UIView","nodeType":1}].
std::optional<std::string> StructureTextWriter::take()
{
    text_ += ']';
    OutputSizes::wrote(OutputKind::structure, text_.size());
    if (!isWritable_)
        return std::nullopt;
    return std::move(text_);
}

} // namespace velmora
