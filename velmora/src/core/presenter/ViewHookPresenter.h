#pragma once

#include <QuartzCore/CGRect.h>

#include <string>

namespace velmora {

// What the view hooks tell the overlay about the app's views, so that its frames follow them.
// Each does its work on the main thread while the caller waits (inline on main). Any thread.
class ViewHookPresenter {
public:
    virtual ~ViewHookPresenter() = default;

    // The view with this element identifier left its window.
    virtual void removeOverlays(const std::string& viewId) = 0;
    // The view's frame (isBounds false) or bounds (isBounds true) became rect, as given to its
    // setter.
    virtual void reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect) = 0;
};

} // namespace velmora
