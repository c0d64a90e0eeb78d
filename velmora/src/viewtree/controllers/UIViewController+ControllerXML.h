#pragma once

#include <map>
#include <memory>
#include <string>

class UIViewController;

namespace velmora {

class SuggestedElementsManager;

// Attribute names to texts: "title", "isPresentingView" ("true") and, for a player's content
// overlay, "name" ("CustomVideoOverlay").
using ControllerAttributes = std::map<std::string, std::string>;

// The element identifier of a controller's root view to that controller's attributes, which the
// view-tree builder lays over the element's own.
using ControllerInformation = std::map<std::string, ControllerAttributes>;

// "title" when the controller has one, "isPresentingView" when it presents a controller. Any
// thread: read on the main thread.
ControllerAttributes controllerAttrs(UIViewController& controller);

// The controller's own entry, then the entries of the controller it presents and of its children
// in order; a later entry for the same view replaces an earlier one whole. A navigation controller
// gives only the entries of its stack, bottom first; a player view controller's content overlay
// view is "name" "CustomVideoOverlay". Reading a controller's view loads it and gives it an
// identifier. managed is handed on unchanged. Any thread: read on the main thread.
ControllerInformation controllerViewAttrsWithManaged(
    UIViewController& controller, const std::shared_ptr<SuggestedElementsManager>& managed);

} // namespace velmora
