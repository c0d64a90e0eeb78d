#include "viewtree/UIView+Identifier.h"

#include <Foundation/NSUUID.h>
#include <UIKit/UIView.h>

#include <any>

namespace velmora {

namespace {
// The association key: the address is what counts.
constexpr char identifierKey = 0;
} // namespace

std::string velmoraIdentifier(UIView& view)
{
    // The object's association store makes the first value at most once per view.
    const std::any stored
        = view.associatedObject(&identifierKey, [] { return std::any(NSUUID().UUIDString()); });
    return std::any_cast<std::string>(stored);
}

bool hasVelmoraIdentifier(const UIView& view)
{
    return view.associatedObject(&identifierKey).has_value();
}

void setVelmoraIdentifier(UIView& view, std::string identifier)
{
    view.setAssociatedObject(&identifierKey, std::move(identifier));
}

} // namespace velmora
