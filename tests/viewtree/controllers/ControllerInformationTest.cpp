#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/controllers/UIViewController+ControllerXML.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include <AVFoundation/AVPlayerViewController.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

std::string viewId(UIViewController& controller)
{
    return velmoraIdentifier(*controller.view());
}

} // namespace

class ControllerInformationTest : public WindowTest { };

TEST_F(ControllerInformationTest, APlainControllerGivesAnEmptyEntryForItsView)
{
    auto controller = std::make_shared<UIViewController>();
    EXPECT_FALSE(controller->isViewLoaded());
    const auto information = controllerViewAttrsWithManaged(*controller, nullptr);
    EXPECT_TRUE(controller->isViewLoaded()) << "reading the information loads the view";
    EXPECT_EQ(information, (ControllerInformation {{viewId(*controller), {}}}));
}

TEST_F(ControllerInformationTest, APresentingControllerSaysSoAndItsPresentedOnesFollow)
{
    const auto root = titled("Home");
    const auto child = titled("Rail");
    root->addChildViewController(child);
    showWithRoot(root);
    const auto presented = titled("Settings");
    root->presentViewController(presented);

    EXPECT_EQ(
        controllerAttrs(*root), (ControllerAttributes {{"title", "Home"}, {"isPresentingView", "true"}}));
    EXPECT_EQ(controllerViewAttrsWithManaged(*root, nullptr),
        (ControllerInformation {
            {viewId(*root), {{"title", "Home"}, {"isPresentingView", "true"}}},
            {viewId(*presented), {{"title", "Settings"}}},
            {viewId(*child), {{"title", "Rail"}}},
        }));
}

TEST_F(ControllerInformationTest, ALaterEntryForTheSameViewReplacesTheEarlierWhole)
{
    const auto root = titled("Home");
    showWithRoot(root);
    root->presentViewController(titled("Settings"));
    // A child that shows its parent's own view.
    const auto child = titled("Overlay");
    child->setView(root->view());
    root->addChildViewController(child);

    const auto information = controllerViewAttrsWithManaged(*root, nullptr);
    EXPECT_EQ(information.at(viewId(*root)), (ControllerAttributes {{"title", "Overlay"}}));
}

TEST_F(ControllerInformationTest, ANavigationControllerGivesOnlyItsStack)
{
    const auto navigation = std::make_shared<UINavigationController>();
    const auto bottom = titled("Bottom");
    const auto middle = std::make_shared<UIViewController>();
    const auto top = titled("Top");
    navigation->setViewControllers({bottom, middle, top});
    navigation->setTitle("Navigation");

    EXPECT_EQ(controllerViewAttrsWithManaged(*navigation, nullptr),
        (ControllerInformation {
            {viewId(*bottom), {{"title", "Bottom"}}},
            {viewId(*middle), {}},
            {viewId(*top), {{"title", "Top"}}},
        }));
}

TEST_F(ControllerInformationTest, APlayersContentOverlayIsMarked)
{
    const auto player = std::make_shared<AVPlayerViewController>();
    player->setTitle("Movie");

    EXPECT_EQ(controllerViewAttrsWithManaged(*player, nullptr),
        (ControllerInformation {
            {viewId(*player), {{"title", "Movie"}}},
            {velmoraIdentifier(*player->contentOverlayView()), {{"name", "CustomVideoOverlay"}}},
        }));
}
