#include "DependencyContainer.h"
#include "core/KeyWindow.h"
#include "core/commands/DataGrabber.h"

#include "integration/AgentOnLoopbackTest.h"
#include "scene/DetailsViewController.h"
#include "scene/HomeViewController.h"
#include "scene/PosterArtLibrary.h"
#include "scene/PosterCell.h"
#include "scene/SearchViewController.h"
#include "scene/SettingsViewController.h"
#include "scene/TVDemoIdentifiers.h"
#include "scene/TVDemoScene.h"
#include "support/RunLoopTest.h"
#include "support/ViewTreeReading.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/CMTime.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/UIActivityIndicatorView.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UIPageControl.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UISegmentedControl.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>
#include <UIKit/UIWindow.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::map<std::string, std::shared_ptr<UIView>> viewsByIdentifier(const std::shared_ptr<UIView>& root)
{
    std::map<std::string, std::shared_ptr<UIView>> views;
    forEachView(root, [&](const std::shared_ptr<UIView>& view) {
        if (const auto& identifier = view->accessibilityIdentifier()) {
            EXPECT_TRUE(views.emplace(*identifier, view).second) << "two views are " << *identifier;
        }
    });
    return views;
}

// What building and laying out the big grid may add to the resident memory. Sanitizers keep
// freed blocks in quarantine and pad every allocation: there it grows some 330 MB.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t bigGridMemoryBound = 768u << 20;
#else
constexpr std::size_t bigGridMemoryBound = 200u << 20;
#endif

// The process's resident memory now, from the kernel's count of resident pages.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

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

TEST_F(SampleSceneTest, HasFourTabsWithAPosterGridUnderNavigation)
{
    const auto& tabs = scene.tabs->viewControllers();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(scene.tabs->view()->className(), "UILayoutContainerView");
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs[0]);
    ASSERT_TRUE(navigation);
    const auto home = std::dynamic_pointer_cast<tvdemo::HomeViewController>(navigation->topViewController());
    ASSERT_TRUE(home);
    EXPECT_EQ(home, scene.home);
    EXPECT_EQ(tabs[3], scene.settings);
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

TEST_F(SampleSceneTest, ShowsEveryKindOfViewTheAgentReads)
{
    namespace ids = tvdemo::identifiers;
    const auto home = viewsByIdentifier(scene.window);
    for (const char* identifier :
        {ids::homeFeatured, ids::homeFeaturedPages, ids::homePosters, ids::homeButtons, ids::homePlay,
            ids::homeTrailer, ids::homeAddToList, ids::homeNewBadge, ids::homeOfflineNotice}) {
        SCOPED_TRACE(identifier);
        ASSERT_TRUE(home.contains(identifier));
        EXPECT_EQ(home.at(identifier)->window(), scene.window);
    }
    const auto pages = std::dynamic_pointer_cast<UIPageControl>(home.at(ids::homeFeaturedPages));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->numberOfPages(), 3);
    const auto play = std::dynamic_pointer_cast<UIButton>(home.at(ids::homePlay));
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->isFocused());
    EXPECT_EQ(play->tag(), 1);
    EXPECT_EQ(home.at(ids::homeAddToList)->tag(), 3);
    EXPECT_TRUE(home.at(ids::homeOfflineNotice)->isHidden());
    const auto& buttons = scene.home->buttons();
    const auto badge = home.at(ids::homeNewBadge);
    EXPECT_EQ(badge->superview(), buttons);
    EXPECT_EQ(std::count(buttons->arrangedSubviews().begin(), buttons->arrangedSubviews().end(), badge), 0)
        << "a subview of the stack that is not arranged";
    EXPECT_EQ(buttons->arrangedSubviews().size(), 3u);
    EXPECT_EQ(scene.tabs->tabBar()->valueForKey("tintColor").objectAs<UIColor>(),
        scene.tabs->tabBar()->tintColor());

    scene.tabs->setSelectedIndex(3);
    scene.window->layoutIfNeeded();
    const auto settings = viewsByIdentifier(scene.window);
    const auto table = std::dynamic_pointer_cast<UITableView>(settings.at(ids::settingsTable));
    ASSERT_TRUE(table);
    const auto rows = table->visibleCells();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row->isFocused(); }), 1);
    EXPECT_TRUE(rows[2]->isFocused());
    EXPECT_EQ(rows[2]->reuseIdentifier(), "SettingsCell");
    EXPECT_EQ(rows[2]->window(), scene.window);
    const auto quality = std::dynamic_pointer_cast<UISegmentedControl>(settings.at(ids::settingsQuality));
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->numberOfSegments(), 3);
    EXPECT_EQ(quality->selectedSegmentIndex(), 0);
    const auto indicator
        = std::dynamic_pointer_cast<UIActivityIndicatorView>(settings.at(ids::settingsUpdateIndicator));
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_FALSE(indicator->isHidden());
    EXPECT_TRUE(settings.contains(ids::settingsUpdateStatus));

    EXPECT_FALSE(scene.home->presentedViewController()) << "details only on request";
}

class SampleSceneOptionsTest : public RunLoopTest {
protected:
    void TearDown() override
    {
        if (scene.windowScene)
            tvdemo::disconnectTVDemoScene(scene);
        RunLoopTest::TearDown();
    }

    void show(const tvdemo::TVDemoSceneOptions& options)
    {
        scene = tvdemo::makeTVDemoScene(options);
        runOnce();
    }

    tvdemo::TVDemoScene scene;
};

TEST_F(SampleSceneOptionsTest, StartsOnTheNamedTab)
{
    struct Case {
        const char* name;
        std::size_t index;
        const char* shownIdentifier;
    };
    const Case cases[] = {
        {"home", 0, tvdemo::identifiers::homePlay},
        {"search", 1, tvdemo::identifiers::searchBar},
        {"player", 2, tvdemo::identifiers::playerCaption},
        {"settings", 3, tvdemo::identifiers::settingsTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tab = tvdemo::tvDemoTabNamed(c.name);
        ASSERT_TRUE(tab);
        show({.tab = *tab});
        EXPECT_EQ(scene.tabs->selectedIndex(), c.index);
        EXPECT_TRUE(viewsByIdentifier(scene.window).contains(c.shownIdentifier));
        tvdemo::disconnectTVDemoScene(scene);
    }
    scene = {};
    for (const char* name : {"", "Home", "details", "home "})
        EXPECT_EQ(tvdemo::tvDemoTabNamed(name), std::nullopt) << name;
}

TEST_F(SampleSceneOptionsTest, PresentsTheDetailsScreenOverHome)
{
    show({.tab = tvdemo::TVDemoTab::search, .presentsDetails = true});
    EXPECT_EQ(scene.tabs->selectedIndex(), 0u) << "details show over Home";
    EXPECT_EQ(scene.home->presentedViewController(), scene.details);
    EXPECT_EQ(scene.window->subviews().back()->className(), "UITransitionView");
    const auto views = viewsByIdentifier(scene.window->subviews().back());
    namespace ids = tvdemo::identifiers;
    for (const char* identifier :
        {ids::detailsTitle, ids::detailsSynopsis, ids::detailsWatch, ids::detailsMoreLikeThis})
        EXPECT_TRUE(views.contains(identifier)) << identifier;
    const auto synopsis = std::dynamic_pointer_cast<UITextView>(views.at(ids::detailsSynopsis));
    ASSERT_TRUE(synopsis);
    EXPECT_GT(synopsis->text().size(), 300u) << "a long description";
    EXPECT_EQ(synopsis->frame().origin.x, 110);
    EXPECT_TRUE(scene.details->watchButton()->isFocused());
}

TEST_F(SampleSceneOptionsTest, ABigGridSharesItsArtAndLaysOutInBoundedMemory)
{
    constexpr std::size_t posters = 2500;
    const std::size_t before = residentBytes();
    show({.posterCount = posters});
    const std::size_t after = residentBytes();
    const std::size_t growth = after > before ? after - before : 0;

    const auto& grid = scene.home->posters();
    const auto cells = grid->visibleCells();
    ASSERT_EQ(cells.size(), posters);
    std::size_t views = 0;
    forEachView(scene.window, [&](const auto&) { ++views; });
    EXPECT_GE(views, 10'000u);

    std::set<const UIImage*> art;
    for (const auto& cell : cells) {
        const auto poster = std::dynamic_pointer_cast<tvdemo::PosterCell>(cell);
        ASSERT_TRUE(poster);
        art.insert(poster->artView()->image().get());
    }
    EXPECT_EQ(art.size(), tvdemo::PosterArtLibrary::paletteCount) << "one bitmap a palette, not one a poster";
    const auto last = std::dynamic_pointer_cast<tvdemo::PosterCell>(cells.back());
    EXPECT_EQ(last->titleLabel()->text(), "Last Train 250");
    EXPECT_EQ(last->artView()->frame().size, CGSizeMake(190, 285)) << "laid out";
    const CGSize item = grid->itemSize();
    const double spacing = grid->itemSpacing();
    const auto perRow
        = static_cast<std::size_t>((grid->bounds().size.width + spacing) / (item.width + spacing));
    ASSERT_GT(perRow, 1u);
    const double lastRow = static_cast<double>((posters - 1) / perRow);
    EXPECT_EQ(last->frame().origin.y, lastRow * (item.height + spacing));
    EXPECT_EQ(grid->contentSize().height, (lastRow + 1) * (item.height + spacing) - spacing);

    // Drawn per poster, the art alone would take over 500 MB.
    EXPECT_LT(growth, bigGridMemoryBound) << "grew by " << (growth >> 20) << " MB";
}
