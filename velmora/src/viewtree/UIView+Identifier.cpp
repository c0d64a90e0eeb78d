#include "viewtree/UIView+Identifier.h"

#include <Foundation/NSUUID.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

// The association key: the address is what counts.
constexpr char identifierKey = 0;

// An identifier as stored. A generated one (36 characters) is kept in the value itself, so that
// a read finds its characters where it finds the value; a longer one set from outside in a string.
class StoredIdentifier {
public:
    explicit StoredIdentifier(std::string_view text)
        : size_(text.size())
    {
        if (text.size() <= short_.size())
            std::copy(text.begin(), text.end(), short_.begin());
        else
            long_ = text;
    }

    std::string_view text() const
    {
        return size_ <= short_.size() ? std::string_view(short_.data(), size_) : std::string_view(long_);
    }

private:
    std::size_t size_;
    std::array<char, 40> short_ {};
    std::string long_;
};

} // namespace

// The stored identifier, copied in place; none before the first read.
static std::optional<std::string> storedIdentifier(const UIView& view)
{
    return view.readAssociatedObject(&identifierKey, [](const std::any& value) {
        const auto* stored = std::any_cast<StoredIdentifier>(&value);
        return stored ? std::optional<std::string>(stored->text()) : std::nullopt;
    });
}

std::string velmoraIdentifier(UIView& view)
{
    // Every view of a tree is read again and again: the usual read copies the text once.
    if (auto stored = storedIdentifier(view))
        return std::move(*stored);
    // The object's association store makes the first value at most once per view.
    const std::any stored = view.associatedObject(
        &identifierKey, [] { return std::any(StoredIdentifier(NSUUID().UUIDString())); });
    return std::string(std::any_cast<const StoredIdentifier&>(stored).text());
}

bool velmoraIdentifierEquals(UIView& view, std::string_view identifier)
{
    // Compared in place; a view without one yet is given its identifier, as a read would.
    const auto same
        = view.readAssociatedObject(&identifierKey, [&](const std::any& value) -> std::optional<bool> {
              const auto* stored = std::any_cast<StoredIdentifier>(&value);
              return stored ? std::optional<bool>(stored->text() == identifier) : std::nullopt;
          });
    return same ? *same : velmoraIdentifier(view) == identifier;
}

bool hasVelmoraIdentifier(const UIView& view)
{
    return view.associatedObject(&identifierKey).has_value();
}

void setVelmoraIdentifier(UIView& view, std::string identifier)
{
    view.setAssociatedObject(&identifierKey, StoredIdentifier(identifier));
}

} // namespace velmora
