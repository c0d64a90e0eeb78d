#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/controllers/UIView+Location.h"
#include "viewtree/controllers/UIViewController+ControllerChain.h"

#include "support/RunLoopTest.h"

#include <UIKit/UINavigationController.h>
#include <UIKit/UISplitViewController.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class LocationTest : public RunLoopTest {
protected:
    std::shared_ptr<UIWindow> windowWith(std::shared_ptr<UIViewController> root)
    {
        auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        return window;
    }
};

class HomeViewController final : public UIViewController { };
class DetailViewController final : public UIViewController { };

// A controller whose loadView() gives no view.
class ViewlessController final : public UIViewController {
public:
    void loadView() override { }
};

std::shared_ptr<UIViewController> titled(std::string title)
{
    auto controller = std::make_shared<UIViewController>();
    controller->setTitle(std::move(title));
    return controller;
}

std::vector<std::string> texts(const std::vector<ControllerChainEntry>& chain)
{
    std::vector<std::string> result;
    for (const auto& entry : chain)
        result.push_back(entry.empty() ? "<no view>" : entry.begin()->second);
    return result;
}

} // namespace

TEST_F(LocationTest, IsTheTopOfANavigationStack)
{
    const auto navigation = std::make_shared<UINavigationController>();
    navigation->setViewControllers({titled("Home"), std::make_shared<DetailViewController>()});
    const auto window = windowWith(navigation);
    EXPECT_EQ(currentLocation(window), "DetailViewController") << "the type name without a title";
    navigation->pushViewController(titled("Player"));
    EXPECT_EQ(currentLocation(window->subviews().front()), "Player") << "seen from a view in the window";
}

TEST_F(LocationTest, TheChainFollowsTheSelectedTabAndPresentedControllers)
{
    const auto tabs = std::make_shared<UITabBarController>();
    const auto home = std::make_shared<HomeViewController>();
    tabs->setViewControllers({home, titled("Search")});
    tabs->setSelectedIndex(0);
    const auto window = windowWith(tabs);
    EXPECT_EQ(texts(controllerChain(*tabs)),
        (std::vector<std::string> {"UITabBarController", "HomeViewController"}));
    EXPECT_EQ(controllerChain(*tabs).back().begin()->first, velmoraIdentifier(*home->view()));

    home->presentViewController(titled("Settings"));
    EXPECT_EQ(currentLocation(window), "Settings");

    const auto split = std::make_shared<UISplitViewController>();
    split->setViewControllers({titled("List"), titled("Detail")});
    EXPECT_EQ(texts(controllerChain(*split)),
        (std::vector<std::string> {"UISplitViewController", "List", "Detail"}));
}

TEST_F(LocationTest, APresentedChildIsListedOnce)
{
    const auto root = titled("Root");
    const auto child = titled("Child");
    const auto window = windowWith(root);
    root->addChildViewController(child);
    root->presentViewController(child);
    EXPECT_EQ(texts(controllerChain(*root)), (std::vector<std::string> {"Root", "Child"}));
}

TEST_F(LocationTest, IsNoneWithoutAWindowARootOrItsView)
{
    EXPECT_EQ(currentLocation(nullptr), std::nullopt);
    EXPECT_EQ(currentLocation(std::make_shared<UIView>()), std::nullopt) << "no window";
    EXPECT_EQ(currentLocation(std::make_shared<UIWindow>()), std::nullopt) << "no root view controller";
    const auto viewless = std::make_shared<ViewlessController>();
    EXPECT_EQ(texts(controllerChain(*viewless)), (std::vector<std::string> {"<no view>"}));
    EXPECT_EQ(currentLocation(windowWith(viewless)), std::nullopt);
    EXPECT_EQ(currentLocation(windowWith(std::make_shared<HomeViewController>())), "HomeViewController");
}
