#pragma once

#include <memory>
#include <vector>

struct _xmlNode;
struct _xmlXPathObject;

namespace velmora {

// The element nodes an XPath expression selected, in libxml2's order, with the result object
// that holds them. Attribute, text, namespace and document nodes are no hits. Valid only while
// the document they come from lives.
class XMLHitList final {
public:
    struct Release {
        void operator()(_xmlXPathObject* result) const noexcept;
    };
    using Result = std::unique_ptr<_xmlXPathObject, Release>;

    // A result that is not a node set has no hits.
    explicit XMLHitList(Result result);

    const std::vector<_xmlNode*>& nodes() const { return nodes_; }

private:
    Result result_;
    std::vector<_xmlNode*> nodes_;
};

} // namespace velmora
