#pragma once

#include <ObjC/ObjCValue.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

class UIView;

namespace velmora {

// What a key read of a view gives the agent: a value of the platform's key-value reading (whose
// number boxes are converted by their key), or a native integer that a view's own reading gives
// (converted as an integer). An ObjCValue of kind none is no value.
using KeyValue = std::variant<ObjCValue, std::int64_t>;

// The answer of a view that answers some key reads itself: a text field's "keyboardType" (a
// native integer), an image view's "image" (its image, else its first animation image). None
// for every other view and key: those go to the platform's key-value reading. Main thread only.
std::optional<KeyValue> velmoraKVCValue(UIView& view, std::string_view key);

} // namespace velmora
