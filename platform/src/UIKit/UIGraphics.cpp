/*
 * Keeps a stack of bitmap contexts: begin pushes one, the current-context and image functions look
 * at the top, and end pops it. Each begin needs its own end, or later drawing lands in the wrong
 * context.
 */
#include "UIKit/UIGraphics.h"

#include "QuartzCore/CGContextBacking.h"

#include "Foundation/NSThread.h"
#include "QuartzCore/CGImage.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIScreen.h"

#include <cmath>
#include <vector>

// The calling thread's image contexts; a null entry is a context that could not be made.
static std::vector<std::shared_ptr<CGContext>>& contextStack()
{
    thread_local std::vector<std::shared_ptr<CGContext>> stack;
    return stack;
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale)
{
    assertMainThread();
    // A zero, negative or non-finite scale stands for the main screen's.
    if (!(std::isfinite(scale) && scale > 0))
        scale = UIScreen::mainScreen().scale();
    // Pushed even when null, so that the matching end removes this entry and not an outer context.
    contextStack().push_back(makeBitmapContext(size, opaque, scale));
}

std::shared_ptr<CGContext> UIGraphicsGetCurrentContext()
{
    assertMainThread();
    const auto& stack = contextStack();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext()
{
    const auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return nullptr;
    auto bitmap = makeImageFromContext(*context);
    return bitmap ? std::make_shared<UIImage>(std::move(bitmap), context->scale()) : nullptr;
}

void UIGraphicsEndImageContext()
{
    assertMainThread();
    auto& stack = contextStack();
    if (!stack.empty())
        stack.pop_back();
}
