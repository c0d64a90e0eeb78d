#include "DependencyContainer.h"
#include "core/KeyWindow.h"
#include "core/commands/DataGrabber.h"

#include "integration/AgentOnLoopbackTest.h"
#include "scene/HomeViewController.h"
#include "scene/PosterCell.h"
#include "scene/SearchViewController.h"
#include "scene/TVDemoScene.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/CMTime.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIWindow.h>

class SampleSceneTest : public AgentOnLoopbackTest {
protected:
    void SetUp() override
    {
        AgentOnLoopbackTest::SetUp();
        scene = tvdemo::makeTVDemoScene();
    }
    void TearDown() override
    {
        AgentOnLoopbackTest::TearDown();
        tvdemo::disconnectTVDemoScene(scene);
    }

    tvdemo::TVDemoScene scene;
};

TEST_F(SampleSceneTest, IsTheKeyWindowTheAgentSearchesFrom)
{
    EXPECT_EQ(velmora::keyWindow(), scene.window);
    launcher().start();
    EXPECT_EQ(launcher().dependecyContainer()->dataGrabber()->view(), scene.window);
}

TEST_F(SampleSceneTest, HasThreeTabsWithAPosterGridUnderNavigation)
{
    const auto& tabs = scene.tabs->viewControllers();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(scene.tabs->view()->className(), "UILayoutContainerView");
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs[0]);
    ASSERT_TRUE(navigation);
    const auto home = std::dynamic_pointer_cast<tvdemo::HomeViewController>(navigation->topViewController());
    ASSERT_TRUE(home);
    const auto cells = home->posters()->visibleCells();
    ASSERT_GE(cells.size(), 8u);
    EXPECT_EQ(cells[3]->reuseIdentifier(), "PosterCell");
    EXPECT_EQ(home->posters()->indexPathForCell(*cells[3]), NSIndexPath::indexPathForItem(3, 0));
    EXPECT_EQ(cells[3]->window(), scene.window);
}

TEST_F(SampleSceneTest, SearchControlsHaveDelegatesThatImplementSomeMethods)
{
    scene.tabs->setSelectedIndex(1);
    const auto bar = scene.search->searchBar();
    ASSERT_TRUE(bar);
    const auto barDelegate = bar->delegate();
    ASSERT_TRUE(barDelegate);
    EXPECT_TRUE(barDelegate->respondsToSelector("searchBar:textDidChange:"));
    EXPECT_FALSE(barDelegate->respondsToSelector("searchBar:shouldChangeTextInRange:replacementText:"));
    const auto fieldDelegate = scene.search->codeField()->delegate();
    ASSERT_TRUE(fieldDelegate);
    EXPECT_TRUE(
        fieldDelegate->respondsToSelector("textField:shouldChangeCharactersInRange:replacementString:"));
    EXPECT_FALSE(fieldDelegate->respondsToSelector("textFieldShouldClear:"));
    EXPECT_FALSE(fieldDelegate->textField(*scene.search->codeField(), {0, 1}, "a"));
    EXPECT_TRUE(fieldDelegate->textField(*scene.search->codeField(), {0, 1}, "A7"));
}

TEST_F(SampleSceneTest, ThePlayerPlaysWithTheRunLoopsClock)
{
    ASSERT_TRUE(scene.player->currentItem());
    EXPECT_EQ(scene.player->rate(), 1.0f);
    const double start = CMTimeGetSeconds(scene.player->currentItem()->currentTime());
    advance(2.5);
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(scene.player->currentItem()->currentTime()) - start, 2.5);
}
