#include "viewtree/attributes/UIView+Identifier.h"

#include <Foundation/NSUUID.h>
#include <UIKit/UIView.h>

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// The association key: the address is what counts.
constexpr char identifierKey = 0;

// The stored identifier, copied in place; none before the first read.
static std::optional<std::string> storedIdentifier(const UIView& view)
{
    return view.readAssociatedObject(&identifierKey, [](const std::any& value) {
        const auto* stored = std::any_cast<std::string>(&value);
        return stored ? std::optional<std::string>(*stored) : std::nullopt;
    });
}

std::string velmoraIdentifier(UIView& view)
{
    // Every view of a tree is read again and again: the usual read copies the text once.
    if (auto stored = storedIdentifier(view))
        return std::move(*stored);
    // The object's association store makes the first value at most once per view.
    const std::any stored
        = view.associatedObject(&identifierKey, [] { return std::any(NSUUID().UUIDString()); });
    return std::any_cast<const std::string&>(stored);
}

bool velmoraIdentifierEquals(UIView& view, std::string_view identifier)
{
    // Compared in place; a view without one yet is given its identifier, as a read would.
    const auto same
        = view.readAssociatedObject(&identifierKey, [&](const std::any& value) -> std::optional<bool> {
              const auto* stored = std::any_cast<std::string>(&value);
              return stored ? std::optional<bool>(*stored == identifier) : std::nullopt;
          });
    return same ? *same : velmoraIdentifier(view) == identifier;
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
