#pragma once

#include "UIKit/UIView.h"

#include <memory>
#include <vector>

/// The direction a stack view lines its views up in, with the platform's values.
enum class UILayoutConstraintAxis : int { horizontal = 0, vertical = 1 };

/// Where a stack view places its views across its axis, with the platform's values
/// (leading and top, trailing and bottom are the same).
enum class UIStackViewAlignment : int {
    fill = 0,
    leading = 1,
    top = 1,
    center = 3,
    trailing = 4,
    bottom = 4,
};

/// A view that lines up its arranged subviews along its axis, spacing() apart, each at its
/// fitting size (UILayoutEngine: size constraints, else intrinsic content size, else its
/// frame) from the leading edge; across the axis they fill the stack or align as asked. None
/// reaches past the stack's bounds: a view that would is shortened to them (a label then
/// truncates its text), and the views after it have no room. Hidden arranged views take no
/// space. Subviews that are not arranged are left alone.
/// Without constraints that fix its size, the stack's size follows its arranged views (its
/// intrinsic content size). Only the default distribution exists: nothing is stretched.
/// Main thread only.
class UIStackView : public UIView {
public:
    using UIView::UIView;

    /// Horizontal by default.
    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    /// Fill by default.
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);

    /// In stack order: the first is at the top (or leading edge).
    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arrangedSubviews_; }
    /// Appends view, adding it as a subview when it is not one yet, and turns off its
    /// translatesAutoresizingMaskIntoConstraints. An arranged view moves to the end.
    void addArrangedSubview(std::shared_ptr<UIView> view);
    /// As addArrangedSubview(), at index (clamped to the number of arranged views).
    void insertArrangedSubview(std::shared_ptr<UIView> view, std::size_t index);
    /// Takes view out of the arrangement; it stays a subview.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    CGSize intrinsicContentSize() const override;
    /// A subview that leaves the stack leaves the arrangement too.
    void willRemoveSubview(UIView& subview) override;

private:
    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
    double spacing_ = 0;
    std::vector<std::shared_ptr<UIView>> arrangedSubviews_;
};
