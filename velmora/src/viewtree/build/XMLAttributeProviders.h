#pragma once

#include "viewtree/attributes/XMLAttribute.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include <memory>
#include <span>
#include <vector>

namespace velmora {

class ElementAttributes;
class SuggestedElementsManager;
class ViewReading;
class XMLBuildOption;
class XMLBuilderParameter;
class XPathSelector;

// What the elements of a build carry, by option, each read from its view into attributes
// (which come empty). Main thread only, as a walk reads.

// The values of the attributes of list: an attribute without value is left out, and a name that
// stands twice keeps its first value.
void attributeValues(ViewReading& reading, std::span<const XMLAttribute> list, ElementAttributes& attributes);
void basicAttributesOf(ViewReading& reading, ElementAttributes& attributes);
void geometryAttributesOf(ViewReading& reading, ElementAttributes& attributes);
// Every view attribute, the XPath when the build writes XPaths, then the view's controller
// information over the computed values.
void fullAttributes(ViewReading& reading, const XMLBuilderParameter& parameter, const XPathSelector& xPath,
    ElementAttributes& attributes);
// The full set, marked suggested, for a view the manager may suggest; else the basic set.
void suggestionAttributes(ViewReading& reading, const XMLBuilderParameter& parameter,
    const XPathSelector& xPath, ElementAttributes& attributes);
// Sets "isSuggested" and records the element's "_id" among the manager's proposable elements.
void markSuggested(ElementAttributes& attributes, SuggestedElementsManager& manager);

// The attributes of each element of a build with option that starts with parameter: the
// option's provider above, with the parameter of the view's level (XMLBuilderParameter::
// childParameter() below each view, where the manager or the XPaths may differ).
class XMLBuildReader final : public ElementReader {
public:
    XMLBuildReader(const XMLBuildOption& option, const XMLBuilderParameter& parameter);
    ~XMLBuildReader() override;

    void readAttributes(ViewReading& reading, ElementAttributes& attributes) override;
    void enterChildren(ViewReading& reading) override;
    void leaveChildren() override;

private:
    enum class Provider { list, full, suggestions };

    Provider provider_;
    // The list builds' attributes.
    std::vector<XMLAttribute> list_;
    // Below the first, one a level, when the levels' parameters may differ.
    std::vector<std::shared_ptr<const XMLBuilderParameter>> parameters_;
    bool hasParameterByLevel_;
    // The selector of the view last read, whose children come next.
    std::shared_ptr<const XPathSelector> selector_;
};

} // namespace velmora
