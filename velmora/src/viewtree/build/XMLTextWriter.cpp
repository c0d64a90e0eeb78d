#include "viewtree/build/XMLTextWriter.h"

#include "viewtree/build/XMLElement.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"

#include <array>

namespace velmora {

// " name=\"" of each attribute, by case: what precedes its value.
static const std::string& attributePrefix(XMLAttribute attribute)
{
    static const auto prefixes = [] {
        std::array<std::string, allXMLAttributes.size()> byCase;
        for (const auto each : allXMLAttributes)
            byCase[static_cast<std::size_t>(each)] = " " + std::string(rawValue(each)) + "=\"";
        return byCase;
    }();
    return prefixes[static_cast<std::size_t>(attribute)];
}

XMLTextWriter::XMLTextWriter(OutputKind kind)
    : kind_(kind)
{
    text_.reserve(OutputSizes::expected(kind));
}

std::string XMLTextWriter::take()
{
    OutputSizes::wrote(kind_, text_.size());
    return std::move(text_);
}

WalkOn XMLTextWriter::openElement(ViewReading& reading, const ElementAttributes& attributes)
{
    if (isOpening_)
        text_ += ">\n";
    text_.append(level_, '\t');
    text_ += '<';
    text_ += reading.className();
    attributes.forEach([&](XMLAttribute attribute, const std::string& value) {
        text_ += attributePrefix(attribute);
        appendEscapedAttributeValue(text_, value);
        text_ += '"';
    });
    isOpening_ = true;
    ++level_;
    return WalkOn::intoChildren;
}

void XMLTextWriter::closeElement(ViewReading& reading)
{
    --level_;
    if (isOpening_) {
        isOpening_ = false;
        text_ += "/>\n";
        return;
    }
    text_.append(level_, '\t');
    text_ += "</";
    text_ += reading.className();
    text_ += ">\n";
}

} // namespace velmora
