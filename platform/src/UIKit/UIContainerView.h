#pragma once

#include "UIKit/UIView.h"

/// The private views the platform puts between container controllers and their children,
/// under the platform's class names, which reach the server in view trees. A container
/// either fills each subview with its bounds (a subview with an intrinsic height, a bar, is
/// put along the top at that height instead) or lines its subviews up side by side in
/// equal widths. Main thread only.
class UIContainerView : public UIView {
public:
    enum class Arrangement { fill, sideBySide };

    explicit UIContainerView(const CGRect& frame = CGRectZero, Arrangement arrangement = Arrangement::fill);

    /// Applies the arrangement now; layoutSubviews() does the same in layout passes.
    void arrangeSubviews();
    void layoutSubviews() override;

private:
    Arrangement arrangement_;
};

/// The view of a navigation, tab bar or split view controller.
class UILayoutContainerView final : public UIContainerView {
public:
    using UIContainerView::UIContainerView;
};

/// Holds the view of a presented controller, or the selected child of a tab bar controller.
class UITransitionView final : public UIContainerView {
public:
    using UIContainerView::UIContainerView;
};

/// Holds the top child of a navigation controller.
class UINavigationTransitionView final : public UIContainerView {
public:
    using UIContainerView::UIContainerView;
};

/// Holds the one child view a container controller shows.
class UIViewControllerWrapperView final : public UIContainerView {
public:
    using UIContainerView::UIContainerView;
};

/// The view of a navigation or tab bar controller: a layout container holding transition, which
/// holds wrapper (where the controller shows its child), and bar along the top above them.
std::shared_ptr<UILayoutContainerView> makeBarContainerView(std::shared_ptr<UIContainerView> transition,
    std::shared_ptr<UIView> bar, std::shared_ptr<UIView> wrapper);

/// Makes shown (which may be none) the one subview of wrapper, filling it.
void showOnlyInWrapper(UIView& wrapper, const std::shared_ptr<UIView>& shown);
