/*
 * Checks how view controllers load their views, fill windows, hold children and present one
 * another. Much of it compares subview lists or the one-line class tree that shape() builds, so
 * the container views around a controller's view are part of what is promised. The navigation, tab
 * bar and split tests set the controllers first and then read the container's view. The
 * presentation test follows the window's subviews as controllers are presented and dismissed.
 */
#include "support/RunLoopTest.h"
#include "support/ViewBuilding.h"

#include <UIKit/UILayoutGuide.h>
#include <UIKit/UINavigationBar.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UISplitViewController.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the loading steps, so a second read of the view that loaded it again would show. Both
// overrides call the base class, whose loadView() supplies the view.
class CountingController : public UIViewController {
public:
    void loadView() override
    {
        ++loads;
        UIViewController::loadView();
    }
    void viewDidLoad() override
    {
        UIViewController::viewDidLoad();
        ++didLoads;
    }

    int loads = 0;
    int didLoads = 0;
};

// Its loadView() sets no view, which leaves the controller without one even after view() is
// called.
class ViewlessController : public UIViewController {
public:
    void loadView() override { }
};

} // namespace

// "UILayoutContainerView[UINavigationTransitionView[...],UINavigationBar]": class names down
// the tree, so the container structure reads in one line.
static std::string shape(const UIView& view)
{
    // A view without subviews is just its class name. Otherwise the children follow in brackets,
    // back to front, by recursion: a UIView holding two plain ones reads "UIView[UIView,UIView]".
    std::string text = view.className();
    if (view.subviews().empty())
        return text;
    text += "[";
    for (std::size_t i = 0; i < view.subviews().size(); ++i)
        text += (i ? "," : "") + shape(*view.subviews()[i]);
    return text + "]";
}

class UIViewControllerTest : public RunLoopTest { };

TEST_F(UIViewControllerTest, TheViewLoadsOnItsFirstRead)
{
    auto controller = std::make_shared<CountingController>();
    // These two questions must come before view(), which loads the view; neither of them may load
    // it.
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->viewIfLoaded(), nullptr);
    const auto view = controller->view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(controller->isViewLoaded());
    // With no window to fit, the view starts out at 1920 by 1080.
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 1920, 1080));
    EXPECT_EQ(controller->view(), view);
    EXPECT_EQ(controller->loads, 1);
    EXPECT_EQ(controller->didLoads, 1);

    auto viewless = std::make_shared<ViewlessController>();
    EXPECT_EQ(viewless->view(), nullptr);
    EXPECT_FALSE(viewless->isViewLoaded());
    EXPECT_EQ(titled("Home")->title(), "Home");
    // A controller that was never given a title has none at all, which is not the same as an empty
    // one.
    EXPECT_FALSE(std::make_shared<UIViewController>()->title().has_value());
}

TEST_F(UIViewControllerTest, TheRootViewControllersViewFillsItsWindowBelowOtherContent)
{
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1280, 720));
    auto overlay = std::make_shared<UIView>();
    // The overlay goes in before any root controller, so finding the root's view in front of it in
    // the list shows that it was put at the bottom and not appended.
    window->addSubview(overlay);
    auto first = std::make_shared<UIViewController>();
    window->setRootViewController(first);
    EXPECT_EQ(window->subviews().front(), first->view());
    EXPECT_EQ(first->view()->frame(), CGRectMake(0, 0, 1280, 720));

    auto second = std::make_shared<UIViewController>();
    window->setRootViewController(second);
    EXPECT_EQ(first->view()->superview(), nullptr);
    // The old root's view is gone and the new one takes its place at the bottom, still below the
    // overlay.
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<UIView>> {second->view(), overlay}));

    window->setFrame(CGRectMake(0, 0, 1920, 1080));
    // The view's new size is read after one turn of the run loop, so this test promises nothing
    // about the moment right after setFrame().
    runOnce();
    EXPECT_EQ(second->view()->frame(), CGRectMake(0, 0, 1920, 1080));
}

TEST_F(UIViewControllerTest, ChildControllersMoveBetweenParents)
{
    auto parent = std::make_shared<UIViewController>();
    auto other = std::make_shared<UIViewController>();
    auto child = std::make_shared<UIViewController>();
    parent->addChildViewController(child);
    EXPECT_EQ(child->parentViewController(), parent);
    // Adding the child to a second parent is enough to take it out of the first; no removal is
    // needed beforehand.
    other->addChildViewController(child);
    EXPECT_TRUE(parent->childViewControllers().empty());
    EXPECT_EQ(other->childViewControllers(), std::vector<std::shared_ptr<UIViewController>> {child});
    child->removeFromParentViewController();
    EXPECT_EQ(child->parentViewController(), nullptr);
    child->removeFromParentViewController(); // harmless
    EXPECT_TRUE(other->childViewControllers().empty());
}

TEST_F(UIViewControllerTest, ANavigationControllerShowsItsTopControllerInsideThePlatformsContainers)
{
    auto navigation = std::make_shared<UINavigationController>();
    auto bottom = titled("bottom");
    auto top = titled("top");
    // The list runs from the bottom of the stack to the top, so the last controller is the one
    // shown.
    navigation->setViewControllers({bottom, top});
    EXPECT_EQ(
        navigation->childViewControllers(), (std::vector<std::shared_ptr<UIViewController>> {bottom, top}));
    EXPECT_EQ(shape(*navigation->view()),
        "UILayoutContainerView[UINavigationTransitionView[UIViewControllerWrapperView[UIView]],"
        "UINavigationBar]");
    // This reference points into the container's own subview list and is used again after pushes
    // and pops. It therefore relies on the containers being kept while the view inside the wrapper
    // is swapped.
    const auto& wrapper = navigation->view()->subviews()[0]->subviews()[0];
    EXPECT_EQ(wrapper->subviews()[0], top->view());
    // The content fills the whole height and runs under the 145 points of the bar instead of
    // starting below it.
    EXPECT_EQ(top->view()->frame(), CGRectMake(0, 0, 1920, 1080));
    EXPECT_EQ(navigation->navigationBar()->frame(), CGRectMake(0, 0, 1920, 145));
    EXPECT_FALSE(bottom->isViewLoaded()) << "only the top controller's view is needed";

    auto pushed = titled("pushed");
    navigation->pushViewController(pushed);
    EXPECT_EQ(navigation->topViewController(), pushed);
    // The wrapper holds the pushed view alone; the view it covers is taken out, not left
    // underneath.
    EXPECT_EQ(wrapper->subviews(), std::vector<std::shared_ptr<UIView>> {pushed->view()});
    EXPECT_EQ(navigation->popViewController(), pushed);
    // The stack was bottom, top, pushed. Two pops bring it down to bottom, and the third has
    // nothing it may remove.
    EXPECT_EQ(navigation->popViewController(), top);
    EXPECT_EQ(navigation->popViewController(), nullptr) << "the bottom controller stays";
    EXPECT_EQ(wrapper->subviews(), std::vector<std::shared_ptr<UIView>> {bottom->view()});
    // Popping also ends the parent relation, so the controller can be used elsewhere.
    EXPECT_EQ(pushed->parentViewController(), nullptr);
}

TEST_F(UIViewControllerTest, ATabBarControllerShowsItsSelectedControllerInsideThePlatformsContainers)
{
    auto tabs = std::make_shared<UITabBarController>();
    // With no controllers there is no selection, so the index has no value instead of being 0.
    EXPECT_FALSE(tabs->selectedIndex().has_value());
    EXPECT_EQ(tabs->selectedViewController(), nullptr);
    auto first = titled("first");
    auto second = titled("second");
    tabs->setViewControllers({first, second});
    // Setting the controllers selects the first of them without being asked.
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(shape(*tabs->view()),
        "UILayoutContainerView[UITransitionView[UIViewControllerWrapperView[UIView]],UITabBar]");
    const auto& wrapper = tabs->view()->subviews()[0]->subviews()[0];
    EXPECT_EQ(wrapper->subviews()[0], first->view());

    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->selectedViewController(), second);
    EXPECT_EQ(wrapper->subviews(), std::vector<std::shared_ptr<UIView>> {second->view()});
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 1u) << "out of range is ignored";
    tabs->setSelectedViewController(titled("stranger"));
    // A controller that isn't one of the tabs can't be selected, and the earlier selection stays.
    EXPECT_EQ(tabs->selectedViewController(), second);
    // The same two controllers in reverse order: second was at index 1 and is now at 0. The index
    // follows the controller, not the other way round.
    tabs->setViewControllers({second, first});
    EXPECT_EQ(tabs->selectedIndex(), 0u) << "the selected controller stays selected";
    EXPECT_EQ(tabs->tabBar()->className(), "UITabBar");
}

TEST_F(UIViewControllerTest, ASplitViewControllerShowsItsControllersSideBySide)
{
    auto split = std::make_shared<UISplitViewController>();
    auto primary = titled("primary");
    auto secondary = titled("secondary");
    split->setViewControllers({primary, secondary});
    EXPECT_EQ(shape(*split->view()), "UILayoutContainerView[UIView,UIView]");
    // The 1920 points of width are halved, so the second controller starts at x = 960.
    EXPECT_EQ(primary->view()->frame(), CGRectMake(0, 0, 960, 1080));
    EXPECT_EQ(secondary->view()->frame(), CGRectMake(960, 0, 960, 1080));
    // A controller missing from the new list has its view taken out of the split view.
    split->setViewControllers({secondary});
    EXPECT_EQ(split->view()->subviews(), std::vector<std::shared_ptr<UIView>> {secondary->view()});
}

TEST_F(UIViewControllerTest, APresentedControllersViewGoesAboveEverythingInATransitionView)
{
    auto window = std::make_shared<UIWindow>();
    auto root = titled("root");
    window->setRootViewController(root);
    auto overlay = std::make_shared<UIView>();
    window->addSubview(overlay);

    auto presented = titled("presented");
    root->presentViewController(presented);
    EXPECT_EQ(root->presentedViewController(), presented);
    EXPECT_EQ(presented->presentingViewController(), root);
    // The root's view, the overlay and the new transition view, which has to be last to lie above
    // the overlay.
    ASSERT_EQ(window->subviews().size(), 3u);
    const auto& container = window->subviews().back();
    EXPECT_EQ(container->className(), "UITransitionView");
    EXPECT_EQ(container->subviews(), std::vector<std::shared_ptr<UIView>> {presented->view()});
    EXPECT_EQ(presented->view()->frame(), window->bounds());

    root->presentViewController(titled("second")); // already presenting: nothing happens
    auto onTop = titled("on top");
    presented->presentViewController(onTop);
    // Root view, overlay and two transition views. A fifth would mean that the ignored
    // presentation of "second" had added one after all.
    EXPECT_EQ(window->subviews().size(), 4u);

    // A controller that presents another one dismisses that one and stays on screen itself, so one
    // container goes and three subviews remain.
    presented->dismiss(); // dismisses what it presents
    EXPECT_EQ(presented->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 3u);
    root->dismiss(); // and the root dismisses the rest
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(presented->presentingViewController(), nullptr);
    EXPECT_EQ(window->subviews(), (std::vector<std::shared_ptr<UIView>> {root->view(), overlay}));

    // Its view is in no window, so there is nothing to put a transition view in and the call
    // leaves no trace.
    auto offScreen = titled("off screen");
    offScreen->presentViewController(titled("nowhere"));
    EXPECT_EQ(offScreen->presentedViewController(), nullptr) << "presenting needs a window";
}

TEST_F(UIViewControllerTest, FixturesControlPresentationStateAndTheInterfaceStyle)
{
    auto controller = std::make_shared<UIViewController>();
    EXPECT_FALSE(controller->isBeingPresented());
    // Sets the state directly, without any presentation taking place.
    controller->setBeingPresented(true);
    EXPECT_TRUE(controller->isBeingPresented());
    EXPECT_EQ(controller->overrideUserInterfaceStyle(), UIUserInterfaceStyle::unspecified);
    controller->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    // The raw value is checked too, so renumbering the enumeration would fail here.
    EXPECT_EQ(static_cast<int>(controller->overrideUserInterfaceStyle()), 1);
}

TEST_F(UIViewControllerTest, TheTopLayoutGuideRunsAlongTheTopOfTheRootView)
{
    auto controller = std::make_shared<UIViewController>();
    // Asking for the guide loads the view, since the guide needs a view to belong to.
    const auto& guide = controller->topLayoutGuide();
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_EQ(guide->owningView(), controller->view());
    // As wide as the view but with no height: a line along its top edge.
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(0, 0, 1920, 0));
    auto replacement = std::make_shared<UIView>(CGRectMake(0, 0, 640, 480));
    controller->setView(replacement);
    // The guide fetched earlier is still the one in use. It moves over to the new view and takes
    // its width of 640.
    EXPECT_EQ(guide->owningView(), replacement);
    EXPECT_EQ(guide->layoutFrame(), CGRectMake(0, 0, 640, 0));
}
