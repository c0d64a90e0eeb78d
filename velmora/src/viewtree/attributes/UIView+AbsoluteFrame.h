#pragma once

#include <QuartzCore/CGRect.h>

class UIView;

namespace velmora {

// rect, given in the coordinates of view's superview (such as its velmoraFrame()), in window
// coordinates; a view without superview converts it itself. Any thread: the conversion is made
// on the main thread.
CGRect absoluteFrame(UIView& view, const CGRect& rect);

} // namespace velmora
