#include "UIKit/UINavigationController.h"

#include "UIContainerView.h"

#include "Foundation/NSThread.h"
#include "UIKit/UINavigationBar.h"

#include <algorithm>

void UINavigationController::loadView()
{
    wrapperView_ = std::make_shared<UIViewControllerWrapperView>();
    navigationBar_ = std::make_shared<UINavigationBar>();
    setView(
        makeBarContainerView(std::make_shared<UINavigationTransitionView>(), navigationBar_, wrapperView_));
    showTopViewController();
}

const std::shared_ptr<UINavigationBar>& UINavigationController::navigationBar()
{
    view();
    return navigationBar_;
}

void UINavigationController::setViewControllers(
    const std::vector<std::shared_ptr<UIViewController>>& controllers)
{
    assertMainThread();
    const auto previous = childViewControllers();
    for (const auto& controller : previous)
        controller->removeFromParentViewController();
    for (const auto& controller : controllers)
        addChildViewController(controller);
    showTopViewController();
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller)
{
    assertMainThread();
    if (!controller || controller->parentViewController().get() == this)
        return;
    addChildViewController(std::move(controller));
    showTopViewController();
}

std::shared_ptr<UIViewController> UINavigationController::popViewController()
{
    assertMainThread();
    if (viewControllers().size() < 2)
        return nullptr;
    auto top = viewControllers().back();
    top->removeFromParentViewController();
    showTopViewController();
    return top;
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const
{
    return viewControllers().empty() ? nullptr : viewControllers().back();
}

void UINavigationController::showTopViewController()
{
    if (!wrapperView_)
        return; // not loaded yet: loadView() shows the top controller
    const auto top = topViewController();
    const auto shown = top ? top->view() : nullptr;
    showOnlyInWrapper(*wrapperView_, shown);
}
