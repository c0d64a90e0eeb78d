#pragma once

#include "UIKit/UIViewController.h"

#include <memory>
#include <vector>

/// Controllers shown side by side, the first (primary) at the leading edge, in equal
/// widths. Its view is a "UILayoutContainerView" holding their views directly. Its
/// controllers are its child controllers. Main thread only.
class UISplitViewController : public UIViewController {
public:
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const
    {
        return childViewControllers();
    }
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);

    void loadView() override;

private:
    void showViewControllers();
};
