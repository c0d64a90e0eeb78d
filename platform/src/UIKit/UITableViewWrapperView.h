#pragma once

#include "UIKit/UIView.h"

// The view between a table view and its cells, under the platform's class name.
class UITableViewWrapperView final : public UIView {
public:
    using UIView::UIView;
};
