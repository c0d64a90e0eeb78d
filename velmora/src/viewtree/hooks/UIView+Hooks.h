#pragma once

#include <QuartzCore/CGRect.h>

class UIView;

namespace velmora {

// The replacements that velmora::swizzle() puts in place of every view's didMoveToWindow,
// setFrame: and setBounds:, under the selectors "velmora_didMoveToWindow", "velmora_setFrame:"
// and "velmora_setBounds:". Each runs the view's own method first, then tells the overlay
// presenter in the views dispatcher, when there is one, unless the view is one of the
// overlay's own. The setter's thread (main, for UIKit).

// Tells the presenter that view left its window; a view entering a window says nothing.
void velmora_didMoveToWindow(UIView& view);
// Tells the presenter the new frame, exactly as given.
void velmora_setFrame(UIView& view, CGRect frame);
// Tells the presenter the new bounds, exactly as given.
void velmora_setBounds(UIView& view, CGRect bounds);

} // namespace velmora
