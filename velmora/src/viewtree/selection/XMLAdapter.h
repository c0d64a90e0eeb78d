#pragma once

#include "core/JSONObject.h"
#include "core/logging/Loggable.h"
#include "viewtree/build/XMLElement.h"
#include "viewtree/build/XMLText.h"
#include "viewtree/selection/XMLDocument.h"
#include "viewtree/selection/XMLHitList.h"
#include "viewtree/selection/XMLSelectionResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct _xmlNode;

namespace velmora {

// One element of the view-tree XML with the adapters of its children: the agent's only way into
// libxml2. Each evaluation serializes the element, parses the text afresh and evaluates XPath
// over it with the root element as context node, each bounded in work. One thread at a time.
class XMLAdapter : public Loggable {
public:
    // The builder's: the element, no children yet.
    explicit XMLAdapter(std::shared_ptr<XMLElement> xml);
    // A single element copied from a hit: its tag ("InvalidNode" without one) and attributes.
    explicit XMLAdapter(const _xmlNode& hit);
    // A tree known by its text alone (see buildXMLText), for evaluations: no element, so no
    // attributes and no children.
    explicit XMLAdapter(XMLText text);
    virtual ~XMLAdapter() = default;

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    const std::shared_ptr<XMLElement>& xml() const { return xml_; }
    const std::vector<std::shared_ptr<XMLAdapter>>& children() const { return children_; }
    bool hasTempXMLDocument() const { return tempXMLDocument_ != nullptr; }
    // The text of an adapter made from text; none otherwise.
    const std::optional<XMLText>& text() const { return text_; }

    // Appends the children's elements to this one in order, then the adapters themselves.
    virtual void addChildren(std::vector<std::shared_ptr<XMLAdapter>> children);
    // The typed attributes, "_id" and, where the element has one, its XPath decoded as "xpath".
    virtual JSONObject elementJSON() const;
    // One result per hit in document order; one empty invalidXPath result when the text or the
    // expression fails; none for no hits.
    virtual std::vector<XMLSelectionResult> evaluate(const std::string& xPath);
    // The one result of evaluate(xPath) that pick chooses by its place among them (pick gets
    // their number; none for no result), without describing the others.
    std::optional<XMLSelectionResult> evaluateOne(
        const std::string& xPath, const std::function<std::optional<std::size_t>(std::size_t)>& pick);
    // The hit at distance `by` from the last hit, clamped to the hits.
    virtual XMLSelectionResult shiftNode(
        const std::string& relativeToPath, std::int64_t by, bool reuseXMLDoc);
    // How far before the last hit the hit with this "_id" lies; NotFound when none does.
    virtual std::int64_t elementNodeOffset(const std::string& elementId, const std::string& relativePath);
    // Parses the text into tempXMLDocument and evaluates; none without element. Throws
    // XMLAdapterFailure.
    virtual std::optional<XMLHitList> perform(const std::string& xPath);
    // The element's attributes typed as in the structure dictionary; {} without element.
    virtual JSONObject attributes() const;
    // The parsed text, not stored; none (logged) when it cannot be made.
    virtual XMLDocument buildXMLDoc();

    std::vector<XMLSelectionResult> selectionResults(const XMLHitList& hits) const;
    // The "_id" of every element above hit.
    static std::set<std::string> ancestorIds(const _xmlNode& hit);

private:
    // perform()'s hits as evaluate() logs them; none for no hits, the invalidXPath result on a
    // failure.
    std::variant<std::monostate, XMLHitList, XMLSelectionResult> evaluatedHits(const std::string& xPath);
    XMLSelectionResult selectionResult(const XMLHitList& hits, std::size_t index) const;
    // Throws XMLAdapterFailure; none without element or text (logged).
    XMLDocument makeDocument() const;

    std::shared_ptr<XMLElement> xml_;
    std::optional<XMLText> text_;
    std::vector<std::shared_ptr<XMLAdapter>> children_;
    XMLDocument tempXMLDocument_;
};

} // namespace velmora
