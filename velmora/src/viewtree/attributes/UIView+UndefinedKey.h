#pragma once

#include <ObjC/ObjCValue.h>

#include <string_view>

class UIView;

namespace velmora {

// The agent's answer to a key-value read of a key that a view does not know: no value, with
// the error line "KVC undefined key: K on type T", except for "keyboardType". Any thread.
ObjCValue valueForUndefinedKey(const UIView& view, std::string_view key);

// Puts valueForUndefinedKey() into UIView's method table as "valueForUndefinedKey:", once per
// process; from then on it answers for every view of the app. Any thread.
void installUndefinedKeyOverride();

} // namespace velmora
