#pragma once

#include <string>
#include <string_view>

class UIView;

namespace velmora {

// The element identifier: how views are found again between requests. The first read gives the
// view a new upper-case UUID and stores it on the view; later reads return the same text for as
// long as the view lives, also when two threads make the first read at once. Any thread.
std::string velmoraIdentifier(UIView& view);

// Whether velmoraIdentifier(view) is identifier, without copying it (giving view one the same
// way when it has none). Any thread.
bool velmoraIdentifierEquals(UIView& view, std::string_view identifier);
// Whether the view was given one yet; gives it none. Any thread.
bool hasVelmoraIdentifier(const UIView& view);

// Replaces the stored identifier. Any thread.
void setVelmoraIdentifier(UIView& view, std::string identifier);

} // namespace velmora
