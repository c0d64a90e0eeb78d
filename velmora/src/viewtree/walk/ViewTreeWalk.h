#pragma once

#include "viewtree/controllers/UIViewController+ControllerXML.h"

#include <cstddef>
#include <optional>

class UIView;

namespace velmora {

class ElementReader;
class ViewTreeOutput;

// The rules of a walk over the view tree, beside the one every walk keeps: a view's element
// children are a stack view's arranged subviews (its other subviews are not in the tree), any
// other view's subviews, in order.
struct ViewTreeRules {
    // The overlay's views are left out, each with everything below it.
    bool leavesOutOverlay = true;
    // The start view's element alone, without children.
    bool startViewOnly = false;
    // No element is opened more than this many levels deep; the walk's depth then tells that
    // there were deeper ones.
    std::optional<std::size_t> depthLimit;
    // The start view is left out, with everything below it, when its entry here says that its
    // controller presents another.
    const ControllerInformation* controllerInfo = nullptr;
};

// Walks the view tree from start down in document order (depth first, each view before its
// children), giving output each element with the attributes reader reads for it (none without
// a reader), each view read through one ViewReading of its own. Gives how many levels of
// elements it opened, one more when it left deeper ones out for the depth limit; none when it
// left the start view out. Any thread: the views are read on the main thread, in one hand-over.
std::optional<std::size_t> walkViewTree(
    UIView& start, const ViewTreeRules& rules, ElementReader* reader, ViewTreeOutput& output);

// Whether the controller information marks view's controller as presenting another. Any
// thread.
bool isPresentingView(UIView& view, const ControllerInformation* controllerInfo);

} // namespace velmora
