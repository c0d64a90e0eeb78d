#pragma once

#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

/// What table and collection view cells share: a reuse identifier to be filed under, a content
/// view that fills the cell, and focus. Main thread only.
class UIReusableCell : public UIView {
public:
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    /// Made a subview first when it is not one; a list that takes the cell does so too.
    const std::shared_ptr<UIView>& contentView();

    /// Sent when a list hands the cell out again from its reuse queue, to undo what the cell
    /// showed before. The base does nothing.
    virtual void prepareForReuse();

    /// True.
    bool canBecomeFocused() const override;
    /// Keeps the content view a subview filling the bounds.
    void layoutSubviews() override;

protected:
    UIReusableCell(std::optional<std::string> reuseIdentifier, std::shared_ptr<UIView> contentView);

private:
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
};
