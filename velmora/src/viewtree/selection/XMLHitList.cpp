#include "viewtree/selection/XMLHitList.h"

#include <libxml/xpath.h>

#include <utility>

namespace velmora {

void XMLHitList::Release::operator()(_xmlXPathObject* result) const noexcept
{
    xmlXPathFreeObject(result);
}

XMLHitList::XMLHitList(Result result)
    : result_(std::move(result))
{
    if (!result_ || result_->type != XPATH_NODESET || !result_->nodesetval)
        return;
    const auto* set = result_->nodesetval;
    for (int index = 0; index < set->nodeNr; ++index) {
        // Namespace entries are xmlNs records; their type field is read the same way.
        auto* node = set->nodeTab[index];
        if (node && node->type == XML_ELEMENT_NODE)
            nodes_.push_back(node);
    }
}

} // namespace velmora
