#pragma once

#include "UIKit/UIControl.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

/// A control with a title. The title shows in titleLabel(), a label with centred text that
/// fills the button; it becomes a subview once the button has a title (when the title is set,
/// or in the next layout pass), and stays one, as on the platform. A button offers no "text", "textColor" or
/// "font" key of its own: those belong to its label. Main thread only.
class UIButton : public UIControl {
public:
    UIButton();
    explicit UIButton(const CGRect& frame);

    /// Never none.
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    /// The title label's text: none by default.
    const std::optional<std::string>& currentTitle() const;
    /// Shows title in every state; none shows no title.
    void setTitle(std::optional<std::string> title);

    /// The title label's intrinsic content size, or nothing without a title.
    CGSize intrinsicContentSize() const override;
    /// Keeps the title label, once it has joined, filling the bounds.
    void layoutSubviews() override;

private:
    std::shared_ptr<UILabel> titleLabel_;
};
