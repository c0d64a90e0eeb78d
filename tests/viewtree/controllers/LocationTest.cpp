#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/controllers/UIView+Location.h"
#include "viewtree/controllers/UIViewController+ControllerChain.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include <UIKit/UINavigationController.h>
#include <UIKit/UISplitViewController.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class LocationTest : public WindowTest { };

class HomeViewController final : public UIViewController { };
class DetailViewController final : public UIViewController { };

// A controller whose loadView() gives no view.
class ViewlessController final : public UIViewController {
public:
    void loadView() override { }
};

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
    showWithRoot(navigation);
    EXPECT_EQ(currentLocation(window_), "DetailViewController") << "the type name without a title";
    navigation->pushViewController(titled("Player"));
    EXPECT_EQ(currentLocation(window_->subviews().front()), "Player") << "seen from a view in the window";
}

TEST_F(LocationTest, TheChainFollowsTheSelectedTabAndPresentedControllers)
{
    const auto tabs = std::make_shared<UITabBarController>();
    const auto home = std::make_shared<HomeViewController>();
    tabs->setViewControllers({home, titled("Search")});
    tabs->setSelectedIndex(0);
    showWithRoot(tabs);
    EXPECT_EQ(texts(controllerChain(*tabs)),
        (std::vector<std::string> {"UITabBarController", "HomeViewController"}));
    EXPECT_EQ(controllerChain(*tabs).back().begin()->first, velmoraIdentifier(*home->view()));

    home->presentViewController(titled("Settings"));
    EXPECT_EQ(currentLocation(window_), "Settings");

    const auto split = std::make_shared<UISplitViewController>();
    split->setViewControllers({titled("List"), titled("Detail")});
    EXPECT_EQ(texts(controllerChain(*split)),
        (std::vector<std::string> {"UISplitViewController", "List", "Detail"}));
}

TEST_F(LocationTest, APresentedChildIsListedOnce)
{
    const auto root = titled("Root");
    const auto child = titled("Child");
    showWithRoot(root);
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
    showWithRoot(viewless);
    EXPECT_EQ(currentLocation(window_), std::nullopt);
    showWithRoot(std::make_shared<HomeViewController>());
    EXPECT_EQ(currentLocation(window_), "HomeViewController");
}
