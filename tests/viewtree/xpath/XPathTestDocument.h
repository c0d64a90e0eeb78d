#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIView;

/// For tests: an XML document that libxml2 evaluates XPath over, with the root element as the
/// context node. Made from XML text, or from a view tree the way the view-tree XML names it (one
/// element per view, named by its class, its children the view's element children) with the
/// attributes that XPath steps test, stored as the agent stores them. Main thread only.
class XPathTestDocument {
public:
    static XPathTestDocument fromXML(std::string_view xml);
    static XPathTestDocument fromViews(UIView& root);

    /// The "_id" of each element that query selects, in document order; none when libxml2
    /// finds the query invalid or it gives no node set.
    std::optional<std::vector<std::string>> identifiersSelectedBy(const std::string& query) const;
    /// The number of elements query selects; none when it is invalid.
    std::optional<std::size_t> countSelectedBy(const std::string& query) const;
    /// The string value of expression ("string(...)" of it); none when it is invalid.
    std::optional<std::string> stringValue(const std::string& expression) const;

private:
    struct FreeDoc {
        void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
    };
    explicit XPathTestDocument(xmlDoc* doc);

    std::unique_ptr<xmlDoc, FreeDoc> doc_;
};
