#pragma once

#include "UIKit/UIViewController.h"

#include <memory>
#include <vector>

class UINavigationBar;
class UIView;

/// A stack of controllers, of which the top one shows. Its view is a "UILayoutContainerView"
/// holding a "UINavigationTransitionView", whose "UIViewControllerWrapperView" holds the
/// top controller's view, and the navigation bar above them. The stacked controllers are its
/// child controllers. There are no transitions: changes show at once. Main thread only.
class UINavigationController : public UIViewController {
public:
    /// Bottom first.
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const
    {
        return childViewControllers();
    }
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);
    /// Puts controller on top; one that is on the stack already is ignored.
    void pushViewController(std::shared_ptr<UIViewController> controller);
    /// Takes the top controller off and returns it; none when only the bottom one is left.
    std::shared_ptr<UIViewController> popViewController();
    /// None for an empty stack.
    std::shared_ptr<UIViewController> topViewController() const;

    /// The bar (loading the view).
    const std::shared_ptr<UINavigationBar>& navigationBar();

    void loadView() override;

private:
    void showTopViewController();

    std::shared_ptr<UIView> wrapperView_;
    std::shared_ptr<UINavigationBar> navigationBar_;
};
