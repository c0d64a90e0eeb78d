#pragma once

#include <UIKit/UIView.h>

#include <memory>

namespace velmora {

// The overlay's root view. Focus and touches pass through it to the app beneath, and the
// view-tree builder skips it, with everything on it, by its class. Main thread only.
class OverlayView final : public UIView {
public:
    using UIView::UIView;

    bool canBecomeFocused() const override;
    std::shared_ptr<UIView> hitTest(CGPoint point) override;
};

} // namespace velmora
