#include "overlay/NibAssembly.h"

namespace velmora {

void awakeFromNibTree(UIView& view)
{
    view.awakeFromNib();
    const auto subviews = view.subviews(); // awakeFromNib may change the tree
    for (const auto& subview : subviews)
        awakeFromNibTree(*subview);
}

} // namespace velmora
