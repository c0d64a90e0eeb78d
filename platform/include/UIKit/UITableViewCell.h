#pragma once

#include "UIKit/UIReusableCell.h"

#include <optional>
#include <string>

/// A row of a table view. What it shows goes into contentView(), a
/// "UITableViewCellContentView" that fills it. Main thread only.
class UITableViewCell : public UIReusableCell {
public:
    /// A cell that table views file under reuseIdentifier, when it has one.
    explicit UITableViewCell(std::optional<std::string> reuseIdentifier = std::nullopt);
};
