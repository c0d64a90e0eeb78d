#pragma once

#include "QuartzCore/CGSize.h"

#include <memory>

class CGContext;
class UIImage;

// Image contexts: bitmaps to draw layers into and take images from. Each thread has its own
// stack of them, and the top one is the current context. Main thread only, like the layers
// that draw into them.

/// Opens a bitmap of size points, scale pixels to the point (0, or any scale that is not
/// positive and finite: the main screen's), and makes it the current context. An opaque
/// bitmap has no alpha channel and starts black; others start transparent. An empty size
/// (or one that is not finite, or too large for a bitmap) opens no bitmap but still takes a
/// place on the stack, so that UIGraphicsGetCurrentContext() gives none until the matching
/// UIGraphicsEndImageContext(), and never an outer context.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale);

/// The current context; none when the stack is empty or its top holds no bitmap.
std::shared_ptr<CGContext> UIGraphicsGetCurrentContext();

/// A copy of the current context's bitmap at its scale; none without a current context, or
/// when drawing into it failed.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();

/// Closes the current context; does nothing when the stack is empty.
void UIGraphicsEndImageContext();
