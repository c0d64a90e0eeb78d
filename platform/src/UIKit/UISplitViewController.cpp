#include "UIKit/UISplitViewController.h"

#include "UIContainerView.h"

#include "Foundation/NSThread.h"
#include "UIKit/UIScreen.h"

void UISplitViewController::loadView()
{
    setView(std::make_shared<UILayoutContainerView>(
        UIScreen::mainScreen().bounds(), UIContainerView::Arrangement::sideBySide));
    showViewControllers();
}

void UISplitViewController::setViewControllers(
    const std::vector<std::shared_ptr<UIViewController>>& controllers)
{
    assertMainThread();
    const auto previous = childViewControllers();
    for (const auto& controller : previous) {
        if (const auto& oldView = controller->viewIfLoaded();
            oldView && oldView->superview() == viewIfLoaded())
            oldView->removeFromSuperview();
        controller->removeFromParentViewController();
    }
    for (const auto& controller : controllers)
        addChildViewController(controller);
    showViewControllers();
}

void UISplitViewController::showViewControllers()
{
    const auto container = std::dynamic_pointer_cast<UIContainerView>(viewIfLoaded());
    if (!container)
        return; // not loaded yet (or given another view): loadView() shows them
    for (const auto& controller : viewControllers()) {
        if (const auto& childView = controller->view())
            container->addSubview(childView);
    }
    container->arrangeSubviews();
}
