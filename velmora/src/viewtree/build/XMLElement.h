#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// Attribute names to their values, as an element carries them. The order is the map's, which
// nothing may rely on.
using XMLAttributeMap = std::map<std::string, std::string>;

// One element of the view-tree XML: a name, attributes and child elements, and never a value.
// Belongs to one request; one thread at a time.
class XMLElement final {
public:
    XMLElement(std::string name, XMLAttributeMap attributes);

    const std::string& name() const { return name_; }
    const XMLAttributeMap& attributes() const { return attributes_; }
    const std::vector<std::shared_ptr<XMLElement>>& children() const { return children_; }

    void setAttribute(const std::string& name, std::string value);
    void addChild(std::shared_ptr<XMLElement> child);

    // The number of element levels from this one down to its deepest descendant (1 without
    // children).
    std::size_t depth() const;

    // The element and everything below it as text: one element a line, indented by TABs, every
    // line ended by LF, no declaration.
    std::string xmlString() const;

private:
    void appendXML(std::string& text, std::size_t level) const;

    std::string name_;
    XMLAttributeMap attributes_;
    std::vector<std::shared_ptr<XMLElement>> children_;
};

// value as it stands between the quotation marks of an attribute: "&", the quotation mark, "'",
// ">" and "<" escaped in that order; TAB, LF and CR as character references, so that the parser
// keeps them; characters XML does not allow as U+FFFD.
void appendEscapedAttributeValue(std::string& text, const std::string& value);

} // namespace velmora
