#pragma once

#include <map>
#include <string>
#include <vector>

class UIViewController;

namespace velmora {

// One visible controller: its root view's element identifier to its title or, without one, its
// type name. Empty for a controller that has no view.
using ControllerChainEntry = std::map<std::string, std::string>;

// The visible controllers from controller down, in pre-order: the controller, the chains of its
// children (a tab bar controller's selected one only), then the chain of the controller it
// presents unless that is one of its children. So the last entry is the innermost visible
// controller. Reading a controller's view loads it. Any thread: every read is made on the main
// thread.
std::vector<ControllerChainEntry> controllerChain(UIViewController& controller);

} // namespace velmora
