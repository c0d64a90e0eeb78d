#pragma once

#include <memory>
#include <optional>
#include <string>

class UIView;

namespace velmora {

// Where the app is, seen from view: the title (or else the type name) of the innermost visible
// controller under the root view controller of view's window (view itself when it is a window).
// None without a view, a window, a root view controller, or when that controller has no view.
// Any thread: every read is made on the main thread.
std::optional<std::string> currentLocation(const std::shared_ptr<UIView>& view);

} // namespace velmora
