#pragma once

#include "viewtree/attributes/VelmoraKVC.h"

#include <optional>
#include <string>
#include <string_view>

class UIView;

namespace velmora {

// The agent's key-value read of view: a view's own answer (VelmoraKVC), else the platform's
// reading when the view responds to the key, else no value (and nothing is logged). Any thread:
// read on the main thread.
KeyValue keyValueRead(UIView& view, std::string_view key);

// The attribute text of a value read under key: none for no value; the value's own text when
// it writes itself (texts encoded, colours as rgba text, images as digests, native integers in
// decimal); a number box by its key (words for "contentMode", "borderStyle", "textAlignment"
// and "state", truth values, decimals for "numberOfSegments" and "tag", a float text for
// "alpha"; none under any other key); any other object its description. Any thread.
std::optional<std::string> attributeText(std::string_view key, const KeyValue& value);

} // namespace velmora
