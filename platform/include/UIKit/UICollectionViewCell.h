#pragma once

#include "UIKit/UIView.h"

#include <memory>
#include <optional>
#include <string>

/// An item of a collection view. What it shows goes into contentView(), a plain view that
/// fills it. Cells take focus. Main thread only.
class UICollectionViewCell : public UIView {
public:
    /// A cell that collection views file under reuseIdentifier, when it has one.
    explicit UICollectionViewCell(std::optional<std::string> reuseIdentifier = std::nullopt);

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    /// Made a subview first when it is not one; a collection view that takes the cell does so
    /// too.
    const std::shared_ptr<UIView>& contentView();

    /// Sent when a collection view hands the cell out again from its reuse queue, to undo
    /// what the cell showed before. The base does nothing.
    virtual void prepareForReuse();

    /// True.
    bool canBecomeFocused() const override;
    /// Keeps the content view a subview filling the bounds.
    void layoutSubviews() override;

private:
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
};
