#pragma once

#include "UIKit/UIView.h"

#include <functional>
#include <utility>

// The view between a table view and its cells, under the platform's class name. It tells its
// table of every subview that leaves it.
class UITableViewWrapperView final : public UIView {
public:
    explicit UITableViewWrapperView(std::function<void(UIView& subview)> subviewWillLeave)
        : subviewWillLeave_(std::move(subviewWillLeave))
    {
    }

    void willRemoveSubview(UIView& subview) override
    {
        UIView::willRemoveSubview(subview);
        subviewWillLeave_(subview);
    }

private:
    std::function<void(UIView& subview)> subviewWillLeave_;
};
