#pragma once

#include "UIKit/UIView.h"

// The content view of a table view cell, under the platform's class name.
class UITableViewCellContentView final : public UIView {
public:
    using UIView::UIView;
};
