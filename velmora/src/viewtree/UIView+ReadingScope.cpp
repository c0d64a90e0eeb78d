#include "viewtree/UIView+ReadingScope.h"

#include "velmora/Velmora.h"
#include "viewtree/UIView+AbsoluteFrame.h"
#include "viewtree/UIView+Frame.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

#include <cstdint>

namespace velmora {

namespace {
thread_local ViewReadingScope* innermostScope = nullptr;
} // namespace

void hintViewLines(const UIView& view)
{
    // Addresses, not pointers: lines past a small view's end are only hinted at, never formed.
    const auto start = reinterpret_cast<std::uintptr_t>(&view);
    __builtin_prefetch(reinterpret_cast<const void*>(start - 64));
    for (std::uintptr_t line = 0; line < 8; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(start + 64 * line));
}

// Few classes adopt the interface: the kind test, remembered per class, spares most views the
// cross-cast.
static const VelmoraVideoGrabbing* asVideoGrabbing(const UIView& view)
{
    return view.isKindOfClass<VelmoraVideoGrabbing>() ? dynamic_cast<const VelmoraVideoGrabbing*>(&view)
                                                      : nullptr;
}

ViewReadingScope::ViewReadingScope(UIView& view)
    : view_(view)
    , outer_(innermostScope)
{
    innermostScope = this;
    // The reads that follow touch the view's members far apart (its associations, subviews,
    // a label's text): asked for together they arrive together, not one miss after another.
    hintViewLines(view);
}

ViewReadingScope::~ViewReadingScope()
{
    innermostScope = outer_;
}

ViewReadingScope* ViewReadingScope::of(const UIView& view)
{
    auto* scope = innermostScope;
    return scope && &scope->view_ == &view ? scope : nullptr;
}

const std::string& ViewReadingScope::className()
{
    if (!className_)
        className_ = view_.className();
    return *className_;
}

const VelmoraVideoGrabbing* ViewReadingScope::videoGrabbing()
{
    if (!videoGrabbing_)
        videoGrabbing_ = asVideoGrabbing(view_);
    return *videoGrabbing_;
}

const CGRect& ViewReadingScope::frame()
{
    if (!frame_)
        frame_ = velmoraFrame(view_);
    return *frame_;
}

const CGRect& ViewReadingScope::absoluteFrame()
{
    if (!absoluteFrame_)
        absoluteFrame_ = velmora::absoluteFrame(view_, frame());
    return *absoluteFrame_;
}

CGRect viewFrame(UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->frame();
    return velmoraFrame(view);
}

CGRect viewAbsoluteFrame(UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->absoluteFrame();
    return absoluteFrame(view, velmoraFrame(view));
}

std::string viewClassName(const UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->className();
    return view.className();
}

bool viewClassNameIs(const UIView& view, std::string_view name)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->className() == name;
    return view.className() == name;
}

const VelmoraVideoGrabbing* videoGrabbing(const UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->videoGrabbing();
    return asVideoGrabbing(view);
}

} // namespace velmora
