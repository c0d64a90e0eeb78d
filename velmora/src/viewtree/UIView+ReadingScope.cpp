#include "viewtree/UIView+ReadingScope.h"

#include "velmora/Velmora.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

namespace velmora {

namespace {
thread_local ViewReadingScope* innermostScope = nullptr;
} // namespace

ViewReadingScope::ViewReadingScope(UIView& view)
    : view_(view)
    , outer_(innermostScope)
{
    innermostScope = this;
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
        videoGrabbing_ = dynamic_cast<const VelmoraVideoGrabbing*>(&view_);
    return *videoGrabbing_;
}

std::string viewClassName(const UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->className();
    return view.className();
}

const VelmoraVideoGrabbing* videoGrabbing(const UIView& view)
{
    if (auto* scope = ViewReadingScope::of(view))
        return scope->videoGrabbing();
    return dynamic_cast<const VelmoraVideoGrabbing*>(&view);
}

} // namespace velmora
