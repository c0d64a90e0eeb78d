#pragma once

#include <QuartzCore/CGRect.h>

class UIView;

namespace velmora {

// The frame the agent reports for view, in its superview's coordinates: the view's frame, except
// for an image view that grows with a focused ancestor, which reports the rectangle its image
// takes then. Any thread: read on the main thread.
CGRect velmoraFrame(UIView& view);

} // namespace velmora
