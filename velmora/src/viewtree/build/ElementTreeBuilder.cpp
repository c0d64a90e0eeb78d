#include "viewtree/build/ElementTreeBuilder.h"

#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"

#include <utility>

namespace velmora {

WalkOn ElementTreeBuilder::openElement(ViewReading& reading, const ElementAttributes& attributes)
{
    auto element = std::make_shared<XMLElement>(reading.className(), attributes.map());
    open_.push_back({std::make_shared<XMLAdapter>(std::move(element)), {}});
    return WalkOn::intoChildren;
}

void ElementTreeBuilder::closeElement(ViewReading&)
{
    auto closed = std::move(open_.back());
    open_.pop_back();
    closed.adapter->addChildren(std::move(closed.children));
    if (open_.empty())
        root_ = std::move(closed.adapter);
    else
        open_.back().children.push_back(std::move(closed.adapter));
}

} // namespace velmora
