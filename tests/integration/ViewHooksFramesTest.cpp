#include "core/ViewsDispatcher.h"
#include "core/presenter/OverlayView.h"
#include "overlay/OverlayPresenter.h"
#include "overlay/OverlayViewController.h"
#include "overlay/Pictures.h"
#include "overlay/SelectionView.h"
#include "overlay/TvOsStyles.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include "integration/AgentOnLoopbackTest.h"
#include "scene/HomeViewController.h"
#include "scene/TVDemoScene.h"

#include "support/agent/ReflectedViewInfoOf.h"

#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIWindow.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace velmora;

namespace {

// The agent started on the sample scene, with the real presenter in the dispatcher the hooks
// report to: a selection on a poster cell and a suggestion on one of the cell's subviews.
class ViewHooksFramesTest : public AgentOnLoopbackTest {
protected:
    void SetUp() override
    {
        AgentOnLoopbackTest::SetUp();
        launcher().start();
        scene = tvdemo::makeTVDemoScene();
        agentsDispatcher = ViewsDispatcher::shared();
        overlay = std::make_shared<OverlayPresenter>(
            std::make_shared<TvOsStyles>(), overlayBundle(), [this] { return scene.window; });
        ViewsDispatcher::setShared(std::make_shared<ViewsDispatcher>(overlay));
        overlay->presentOverlay();
        scene.window->layoutIfNeeded();
        runOnce();

        grid = scene.home->posters();
        const auto cells = grid->visibleCells();
        ASSERT_GE(cells.size(), 4u);
        cell = cells[3];
        ASSERT_FALSE(cell->subviews().empty());
        part = cell->subviews().front();
        overlay->showSuggestions({reflectedViewInfoOf(*part, 1)});
        overlay->showSelection(reflectedViewInfoOf(*cell), false);
        selection = controller().selectionView();
        ASSERT_NE(selection, nullptr);
        ASSERT_EQ(controller().suggestionFrames().size(), 1u);
        suggestion = *controller().suggestionFrames().begin();
    }
    void TearDown() override
    {
        selection.reset();
        suggestion.reset();
        part.reset();
        cell.reset();
        grid.reset();
        overlay->removeOverlay();
        ViewsDispatcher::setShared(agentsDispatcher);
        overlay.reset();
        AgentOnLoopbackTest::TearDown();
        if (scene.windowScene)
            tvdemo::disconnectTVDemoScene(scene);
    }

    OverlayViewController& controller() const { return *overlay->controller(); }
    bool onScreen(const std::shared_ptr<SelectionView>& frame) const
    {
        return frame->superview() == controller().rootView() && frame->alpha() == 1;
    }
    std::shared_ptr<UIImage> picture(const std::string& name) const
    {
        return writePicture(*scene.window, "hooks-" + name);
    }
    // Whether the picture shows the overlay's tint at the centre of rect: differs from before.
    static bool changedAt(const UIImage& before, const UIImage& after, const CGRect& rect)
    {
        const double x = rect.origin.x + rect.size.width / 2;
        const double y = rect.origin.y + rect.size.height / 2;
        return !(pixelOf(before, x, y) == pixelOf(after, x, y));
    }

    tvdemo::TVDemoScene scene;
    std::shared_ptr<ViewsDispatcher> agentsDispatcher;
    std::shared_ptr<OverlayPresenter> overlay;
    std::shared_ptr<UICollectionView> grid;
    std::shared_ptr<UIView> cell;
    std::shared_ptr<UIView> part;
    std::shared_ptr<SelectionView> selection;
    std::shared_ptr<SelectionView> suggestion;
};

TEST_F(ViewHooksFramesTest, TheFramesFollowAMovingCellAndAScrollingGrid)
{
    const auto before = picture("follow-before");
    const CGRect shown = selection->frame();
    EXPECT_EQ(shown, windowFrame(*cell));

    cell->setFrame(CGRectMake(cell->frame().origin.x + 40, cell->frame().origin.y, cell->frame().size.width,
        cell->frame().size.height));
    EXPECT_EQ(selection->frame(), windowFrame(*cell));
    EXPECT_EQ(selection->frame().origin.x, shown.origin.x + 40);
    EXPECT_EQ(suggestion->frame(), windowFrame(*part));
    const auto moved = picture("follow-cell-moved");

    const CGRect beforeScroll = selection->frame();
    grid->setContentOffset({0, 120});
    EXPECT_EQ(selection->frame(), windowFrame(*cell));
    EXPECT_EQ(selection->frame().origin.y, beforeScroll.origin.y - 120);
    EXPECT_EQ(suggestion->frame(), windowFrame(*part));
    EXPECT_TRUE(onScreen(selection));
    EXPECT_TRUE(onScreen(suggestion));
    const auto scrolled = picture("follow-grid-scrolled");

    ASSERT_TRUE(before && moved && scrolled);
    EXPECT_TRUE(changedAt(*before, *moved,
        CGRectMake(shown.origin.x + shown.size.width, shown.origin.y, 40, shown.size.height)))
        << "the frame's new strip is tinted";
    EXPECT_TRUE(changedAt(*moved, *scrolled,
        CGRectMake(beforeScroll.origin.x, beforeScroll.origin.y + beforeScroll.size.height - 120,
            beforeScroll.size.width, 120)))
        << "the scrolled picture differs where the frame left";
}

TEST_F(ViewHooksFramesTest, TheFramesOfTheCellAndItsSubviewsGoWithIt)
{
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"off-screen",
            [this] {
                cell->setFrame(CGRectMake(
                    5000, cell->frame().origin.y, cell->frame().size.width, cell->frame().size.height));
            }},
        {"ancestor-removed",
            [this] {
                grid->removeFromSuperview();
            }},
    };
    const CGRect cellFrame = cell->frame();
    for (const auto& [name, leave] : leavings) {
        SCOPED_TRACE(name);
        cell->setFrame(cellFrame);
        overlay->showSuggestions({reflectedViewInfoOf(*part, 1)});
        overlay->showSelection(reflectedViewInfoOf(*cell), false);
        selection = controller().selectionView();
        suggestion = *controller().suggestionFrames().begin();
        picture(std::string(name) + "-before");
        leave();
        picture(std::string(name) + "-after");
        EXPECT_EQ(selection->superview(), nullptr);
        EXPECT_EQ(suggestion->superview(), nullptr);
        EXPECT_TRUE(controller().selectionFrames().empty());
        EXPECT_TRUE(controller().suggestionFrames().empty());
    }
}

TEST_F(ViewHooksFramesTest, RemovedViewsFreedWithTimersPendingAreNeverTouched)
{
    // An auto-hiding selection whose fade-in and timer are still to come.
    controller().showSelection(reflectedViewInfoOf(*cell), true, /*animated=*/true, /*autoHide=*/true);
    const auto cellId = velmoraIdentifier(*cell);
    const std::weak_ptr<UIView> watchedCell = cell;
    const std::weak_ptr<UIView> watchedGrid = grid;
    picture("freed-before");
    grid->removeFromSuperview();
    picture("freed-after");

    // Everything of the app goes: the scene, and with it the grid and its cells.
    selection.reset();
    suggestion.reset();
    part.reset();
    cell.reset();
    grid.reset();
    tvdemo::disconnectTVDemoScene(scene);
    scene = {};
    EXPECT_TRUE(watchedGrid.expired()) << "the overlay keeps no app view";
    EXPECT_TRUE(watchedCell.expired());

    advance(10);
    overlay->reflectViewChange(false, cellId, CGRectMake(0, 0, 10, 10));
    EXPECT_TRUE(controller().selectionFrames().empty());
    EXPECT_TRUE(controller().suggestionFrames().empty());
    EXPECT_EQ(controller().recordedTimerCount(), 0u);
}

} // namespace
