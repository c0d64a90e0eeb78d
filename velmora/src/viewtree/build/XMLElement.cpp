#include "viewtree/build/XMLElement.h"

#include "core/ValidUTF8.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

XMLElement::XMLElement(std::string name, XMLAttributeMap attributes)
    : name_(std::move(name))
    , attributes_(std::move(attributes))
{
}

void XMLElement::setAttribute(const std::string& name, std::string value)
{
    attributes_[name] = std::move(value);
}

void XMLElement::addChild(std::shared_ptr<XMLElement> child)
{
    children_.push_back(std::move(child));
}

std::size_t XMLElement::depth() const
{
    // Level by level, so that no depth can exhaust the stack.
    std::size_t levels = 0;
    std::vector<const XMLElement*> level {this};
    while (!level.empty()) {
        ++levels;
        std::vector<const XMLElement*> next;
        for (const auto* element : level)
            for (const auto& child : element->children_)
                next.push_back(child.get());
        level = std::move(next);
    }
    return levels;
}

std::string XMLElement::xmlString() const
{
    std::string text;
    appendXML(text, 0);
    return text;
}

void XMLElement::appendXML(std::string& text, std::size_t level) const
{
    text.append(level, '\t');
    text += '<';
    text += name_;
    for (const auto& [name, value] : attributes_) {
        text += ' ';
        text += name;
        text += "=\"";
        appendEscapedAttributeValue(text, value);
        text += '"';
    }
    if (children_.empty()) {
        text += "/>\n";
        return;
    }
    text += ">\n";
    for (const auto& child : children_)
        child->appendXML(text, level + 1);
    text.append(level, '\t');
    text += "</";
    text += name_;
    text += ">\n";
}

namespace {

// Bytes written as they are: everything but the five markup characters, C0 controls and the lead
// byte of U+FFFE / U+FFFF. A table: every byte of every value is asked.
constexpr auto plainBytes = [] {
    std::array<bool, 256> plain {};
    for (std::size_t byte = 0x20; byte < plain.size(); ++byte)
        plain[byte]
            = byte != '&' && byte != '"' && byte != '\'' && byte != '>' && byte != '<' && byte != 0xEF;
    return plain;
}();

bool isPlainByte(unsigned char byte)
{
    return plainBytes[byte];
}

} // namespace

void appendEscapedAttributeValue(std::string& text, const std::string& value)
{
    std::size_t index = 0;
    while (index < value.size()) {
        // Runs of plain bytes in one append.
        std::size_t plainEnd = index;
        while (plainEnd < value.size() && isPlainByte(static_cast<unsigned char>(value[plainEnd])))
            ++plainEnd;
        text.append(value, index, plainEnd - index);
        index = plainEnd;
        if (index == value.size())
            break;
        const auto byte = static_cast<unsigned char>(value[index]);
        switch (byte) {
        case '&':
            text += "&amp;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '\t':
            text += "&#9;";
            break;
        case '\n':
            text += "&#10;";
            break;
        case '\r':
            text += "&#13;";
            break;
        default:
            if (byte < 0x20) {
                text += replacementCharacter;
            } else if (index + 2 < value.size() && value[index + 1] == '\xBF'
                && (value[index + 2] == '\xBE' || value[index + 2] == '\xBF')) {
                // U+FFFE and U+FFFF are the two non-characters XML forbids that UTF-8 can carry.
                text += replacementCharacter;
                index += 2;
            } else {
                text += static_cast<char>(byte);
            }
        }
        ++index;
    }
}

} // namespace velmora
