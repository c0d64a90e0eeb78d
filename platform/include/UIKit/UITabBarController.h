#pragma once

#include "UIKit/UIViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class UITabBar;
class UIView;

/// Controllers of which the selected one shows. Its view is a "UILayoutContainerView"
/// holding a "UITransitionView", whose "UIViewControllerWrapperView" holds the selected
/// controller's view, and the tab bar above them. Its controllers are its child
/// controllers. Main thread only.
class UITabBarController : public UIViewController {
public:
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const
    {
        return childViewControllers();
    }
    /// Keeps the selected controller when it is in the new list, else selects the first.
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);

    /// None without controllers.
    std::optional<std::size_t> selectedIndex() const { return selectedIndex_; }
    /// An index out of range is ignored.
    void setSelectedIndex(std::size_t index);
    /// None without controllers.
    std::shared_ptr<UIViewController> selectedViewController() const;
    /// A controller that is not one of viewControllers() is ignored.
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    /// The bar (loading the view).
    const std::shared_ptr<UITabBar>& tabBar();

    void loadView() override;

private:
    void showSelectedViewController();

    std::optional<std::size_t> selectedIndex_;
    std::shared_ptr<UIView> wrapperView_;
    std::shared_ptr<UITabBar> tabBar_;
};
