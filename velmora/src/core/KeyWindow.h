#pragma once

#include <memory>

class UIWindow;

namespace velmora {

// The window the agent inspects and draws over, looked up afresh on the main thread: on systems
// from 13.0 the key window of the first foreground-active window scene (none when that scene
// has no key window), before that the application's key window. Any thread.
std::shared_ptr<UIWindow> keyWindow();

} // namespace velmora
