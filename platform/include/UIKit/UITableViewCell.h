#pragma once

#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

/// A row of a table view. What it shows goes into contentView(), a
/// "UITableViewCellContentView" that fills it. Cells take focus. Main thread only.
class UITableViewCell : public UIView {
public:
    /// A cell that table views file under reuseIdentifier, when it has one.
    explicit UITableViewCell(std::optional<std::string> reuseIdentifier = std::nullopt);

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    /// Made a subview first when it is not one; a table view that takes the cell does so too.
    const std::shared_ptr<UIView>& contentView();

    /// Sent when a table view hands the cell out again from its reuse queue, to undo what the
    /// cell showed before. The base does nothing.
    virtual void prepareForReuse();

    /// True.
    bool canBecomeFocused() const override;
    /// Keeps the content view a subview filling the bounds.
    void layoutSubviews() override;

private:
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
};
