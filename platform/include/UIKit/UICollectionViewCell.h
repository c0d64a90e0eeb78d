#pragma once

#include "UIKit/UIReusableCell.h"

#include <optional>
#include <string>

/// An item of a collection view. What it shows goes into contentView(), a plain view that
/// fills it. Main thread only.
class UICollectionViewCell : public UIReusableCell {
public:
    /// A cell that collection views file under reuseIdentifier, when it has one.
    explicit UICollectionViewCell(std::optional<std::string> reuseIdentifier = std::nullopt);
};
