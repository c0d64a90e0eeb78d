#pragma once

#include <UIKit/UIView.h>

namespace velmora {

// The overlay's root view; the view-tree builder leaves it out with everything on it.
class OverlayView : public UIView {
public:
    using UIView::UIView;
};

} // namespace velmora
