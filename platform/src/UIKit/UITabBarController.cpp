#include "UIKit/UITabBarController.h"

#include "UIContainerView.h"

#include "Foundation/NSThread.h"
#include "UIKit/UITabBar.h"

#include <algorithm>

void UITabBarController::loadView()
{
    wrapperView_ = std::make_shared<UIViewControllerWrapperView>();
    tabBar_ = std::make_shared<UITabBar>();
    setView(makeBarContainerView(std::make_shared<UITransitionView>(), tabBar_, wrapperView_));
    showSelectedViewController();
}

const std::shared_ptr<UITabBar>& UITabBarController::tabBar()
{
    view();
    return tabBar_;
}

void UITabBarController::setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers)
{
    assertMainThread();
    const auto selected = selectedViewController();
    const auto previous = childViewControllers();
    for (const auto& controller : previous)
        controller->removeFromParentViewController();
    for (const auto& controller : controllers)
        addChildViewController(controller);
    const auto& current = viewControllers();
    const auto kept = std::find(current.begin(), current.end(), selected);
    if (current.empty())
        selectedIndex_.reset();
    else
        selectedIndex_ = kept != current.end() ? static_cast<std::size_t>(kept - current.begin()) : 0;
    showSelectedViewController();
}

void UITabBarController::setSelectedIndex(std::size_t index)
{
    assertMainThread();
    if (index >= viewControllers().size())
        return;
    selectedIndex_ = index;
    showSelectedViewController();
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const
{
    if (!selectedIndex_ || *selectedIndex_ >= viewControllers().size())
        return nullptr;
    return viewControllers()[*selectedIndex_];
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller)
{
    const auto& controllers = viewControllers();
    const auto found = std::find(controllers.begin(), controllers.end(), controller);
    if (controller && found != controllers.end())
        setSelectedIndex(static_cast<std::size_t>(found - controllers.begin()));
}

void UITabBarController::showSelectedViewController()
{
    if (!wrapperView_)
        return; // not loaded yet: loadView() shows the selected controller
    const auto selected = selectedViewController();
    const auto shown = selected ? selected->view() : nullptr;
    showOnlyInWrapper(*wrapperView_, shown);
}
