#include "viewtree/XMLElement.h"

#include <string_view>
#include <utility>

namespace velmora {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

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
    std::vector<const XMLElement*> level { this };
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

void appendEscapedAttributeValue(std::string& text, const std::string& value)
{
    for (std::size_t index = 0; index < value.size(); ++index) {
        const auto byte = static_cast<unsigned char>(value[index]);
        switch (byte) {
        case '&': text += "&amp;"; continue;
        case '"': text += "&quot;"; continue;
        case '\'': text += "&apos;"; continue;
        case '>': text += "&gt;"; continue;
        case '<': text += "&lt;"; continue;
        case '\t': text += "&#9;"; continue;
        case '\n': text += "&#10;"; continue;
        case '\r': text += "&#13;"; continue;
        default: break;
        }
        if (byte < 0x20) {
            text += replacementCharacter;
            continue;
        }
        // U+FFFE and U+FFFF are the two non-characters XML forbids that UTF-8 can carry.
        if (byte == 0xEF && index + 2 < value.size() && value[index + 1] == '\xBF'
            && (value[index + 2] == '\xBE' || value[index + 2] == '\xBF')) {
            text += replacementCharacter;
            index += 2;
            continue;
        }
        text += static_cast<char>(byte);
    }
}

} // namespace velmora
