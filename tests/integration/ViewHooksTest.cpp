#include "core/ViewsDispatcher.h"
#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "core/presenter/OverlayView.h"
#include "overlay/OverlayPresenter.h"
#include "overlay/TvOsStyles.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include "integration/AgentOnLoopbackTest.h"
#include "scene/HomeViewController.h"
#include "scene/TVDemoScene.h"

#include "support/ViewTreeReading.h"

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <velmora/Velmora.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using velmora::velmoraIdentifier;

namespace {

// The whole agent with the hooks in: the container has put the recording presenter in the
// views dispatcher.
class ViewHooksTest : public AgentOnLoopbackTest {
protected:
    void SetUp() override
    {
        AgentOnLoopbackTest::SetUp();
        velmora::swizzle();
        window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    }

    std::shared_ptr<UIView> viewInWindow(std::optional<std::string> accessibilityIdentifier = std::nullopt)
    {
        auto view = std::make_shared<UIView>(CGRectMake(0, 0, 100, 100));
        view->setAccessibilityIdentifier(std::move(accessibilityIdentifier));
        window->addSubview(view);
        return view;
    }

    std::shared_ptr<UIWindow> window;
};

using Request = ViewHookRequest;

// Sets its frame without the base setter.
class FrameKeepingView final : public UIView {
public:
    void setFrame(const CGRect& frame) override { requested = frame; }
    CGRect requested;
};

// Sets its frame through the base setter.
class FrameForwardingView final : public UIView {
public:
    void setFrame(const CGRect& frame) override { UIView::setFrame(frame); }
};

} // namespace

TEST_F(ViewHooksTest, SwizzlingAgainOrStartingKeepsTheOneExchange)
{
    const std::pair<const char*, std::function<void()>> installs[] = {
        {"swizzle again",
            [] {
                velmora::swizzle();
            }},
        {"start",
            [this] {
                launcher().start();
            }},
        {"start after stop",
            [this] {
                launcher().stop();
                launcher().start();
            }},
    };
    for (const auto& [name, install] : installs) {
        SCOPED_TRACE(name);
        install();
        const auto view = viewInWindow();
        presenter().clearHookRequests();
        view->setFrame(CGRectMake(40, 50, 60, 70));
        EXPECT_EQ(view->frame(), CGRectMake(40, 50, 60, 70));
        EXPECT_EQ(presenter().hookRequests(),
            std::vector<Request> {
                Request::change(false, velmoraIdentifier(*view), CGRectMake(40, 50, 60, 70))});
    }
}

TEST_F(ViewHooksTest, AViewLeavingItsWindowIsReportedWithItsSubtreeParentsFirst)
{
    const auto parent = std::make_shared<UIView>();
    const auto child = std::make_shared<UIView>();
    const auto grandchild = std::make_shared<UIView>();
    const auto sibling = std::make_shared<UIView>();
    child->addSubview(grandchild);
    parent->addSubview(child);
    parent->addSubview(sibling);
    window->addSubview(parent);
    EXPECT_EQ(presenter().hookRequests(), std::vector<Request> {}) << "entering a window says nothing";

    parent->removeFromSuperview();
    EXPECT_EQ(presenter().hookRequests(),
        (std::vector<Request> {Request::removal(velmoraIdentifier(*parent)),
            Request::removal(velmoraIdentifier(*child)), Request::removal(velmoraIdentifier(*grandchild)),
            Request::removal(velmoraIdentifier(*sibling))}));

    presenter().clearHookRequests();
    const auto detached = std::make_shared<UIView>();
    detached->addSubview(std::make_shared<UIView>());
    detached->subviews().front()->removeFromSuperview();
    EXPECT_EQ(presenter().hookRequests(), std::vector<Request> {}) << "no window was left";
}

TEST_F(ViewHooksTest, TheOverlaysOwnViewsAreLeftAloneByTheirExactIdentifier)
{
    for (const auto identifier : velmora::overlayAccessibilityIdentifiers) {
        SCOPED_TRACE(identifier);
        const auto view = viewInWindow(std::string(identifier));
        view->setFrame(CGRectMake(1, 2, 3, 4));
        view->setBounds(CGRectMake(0, 0, 3, 4));
        view->removeFromSuperview();
        EXPECT_EQ(view->frame(), CGRectMake(1, 2, 3, 4));
        EXPECT_FALSE(velmora::hasVelmoraIdentifier(*view));
    }
    EXPECT_EQ(presenter().hookRequests(), std::vector<Request> {});

    // Near misses and a blank identifier are app views.
    for (const auto* identifier : {"velmora_notFoundShaped", "VelmoraBadgeStatus", "velmora_badge ", ""}) {
        SCOPED_TRACE(identifier);
        presenter().clearHookRequests();
        const auto view = viewInWindow(identifier);
        view->setFrame(CGRectMake(1, 2, 3, 4));
        view->removeFromSuperview();
        EXPECT_EQ(presenter().hookRequests(),
            (std::vector<Request> {Request::change(false, velmoraIdentifier(*view), CGRectMake(1, 2, 3, 4)),
                Request::removal(velmoraIdentifier(*view))}));
    }
}

TEST_F(ViewHooksTest, FramesAndBoundsArePassedOnExactlyAsSet)
{
    const auto inner = std::make_shared<UIView>();
    const auto view = viewInWindow();
    view->setFrame(CGRectMake(300, 200, 100, 100));
    view->addSubview(inner);
    presenter().clearHookRequests();

    // The superview's coordinates, not the window's: the overlay turns them into its own.
    inner->setFrame(CGRectMake(10.5, -4, 20, 30));
    view->setBounds(CGRectMake(0, 25, 100, 100));
    EXPECT_EQ(inner->frame(), CGRectMake(10.5, -4, 20, 30));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 25, 100, 100));
    EXPECT_EQ(presenter().hookRequests(),
        (std::vector<Request> {
            Request::change(false, velmoraIdentifier(*inner), CGRectMake(10.5, -4, 20, 30)),
            Request::change(true, velmoraIdentifier(*view), CGRectMake(0, 25, 100, 100))}));
}

TEST_F(ViewHooksTest, BeforeTheAgentExistsAChangeOnlyMovesTheView)
{
    const auto agentsDispatcher = velmora::ViewsDispatcher::shared();
    const auto view = viewInWindow();

    velmora::ViewsDispatcher::setShared(nullptr);
    view->setFrame(CGRectMake(5, 6, 7, 8));
    view->removeFromSuperview();
    EXPECT_EQ(view->frame(), CGRectMake(5, 6, 7, 8));
    EXPECT_FALSE(velmora::hasVelmoraIdentifier(*view));

    // A dispatcher without a presenter tells nobody, but the view is known from then on.
    velmora::ViewsDispatcher::setShared(std::make_shared<velmora::ViewsDispatcher>());
    view->setFrame(CGRectMake(9, 9, 9, 9));
    EXPECT_TRUE(velmora::hasVelmoraIdentifier(*view));

    velmora::ViewsDispatcher::setShared(agentsDispatcher);
    EXPECT_EQ(presenter().hookRequests(), std::vector<Request> {});
}

TEST_F(ViewHooksTest, ASubclassSeesTheHookOnlyThroughTheBaseSetter)
{
    const auto keeping = std::make_shared<FrameKeepingView>();
    const auto forwarding = std::make_shared<FrameForwardingView>();
    window->addSubview(keeping);
    window->addSubview(forwarding);
    keeping->setFrame(CGRectMake(1, 1, 1, 1));
    forwarding->setFrame(CGRectMake(2, 2, 2, 2));
    EXPECT_EQ(keeping->requested, CGRectMake(1, 1, 1, 1));
    EXPECT_EQ(presenter().hookRequests(),
        std::vector<Request> {
            Request::change(false, velmoraIdentifier(*forwarding), CGRectMake(2, 2, 2, 2))});
}

TEST_F(ViewHooksTest, FramesTheLayoutEngineAppliesAreSeen)
{
    const auto container = viewInWindow();
    container->setFrame(CGRectMake(0, 0, 400, 300));
    const auto pinned = std::make_shared<UIView>();
    pinned->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(pinned);
    NSLayoutConstraint::activateConstraints({
        pinned->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 20),
        pinned->topAnchor().constraintEqualToAnchor(container->topAnchor(), 10),
        pinned->widthAnchor().constraintEqualToConstant(100),
        pinned->heightAnchor().constraintEqualToConstant(50),
    });
    presenter().clearHookRequests();
    window->layoutIfNeeded();
    ASSERT_EQ(pinned->frame(), CGRectMake(20, 10, 100, 50));
    const auto requests = presenter().hookRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                  Request::change(false, velmoraIdentifier(*pinned), CGRectMake(20, 10, 100, 50))),
        requests.end());
}

class ViewHooksOnTheSampleSceneTest : public AgentOnLoopbackTest {
protected:
    void SetUp() override
    {
        AgentOnLoopbackTest::SetUp();
        launcher().start();
        scene = tvdemo::makeTVDemoScene();
        presenter().clearHookRequests();
    }
    void TearDown() override
    {
        AgentOnLoopbackTest::TearDown();
        tvdemo::disconnectTVDemoScene(scene);
    }

    tvdemo::TVDemoScene scene;
};

TEST_F(ViewHooksOnTheSampleSceneTest, APosterCellAndItsGridAreFollowedUntilTheyLeave)
{
    const auto grid = scene.home->posters();
    const auto cells = grid->visibleCells();
    ASSERT_GE(cells.size(), 4u);
    const auto cell = cells[3];
    const auto gridId = velmoraIdentifier(*grid);
    const auto cellId = velmoraIdentifier(*cell);

    const auto moved = CGRectMake(cell->frame().origin.x + 40, cell->frame().origin.y,
        cell->frame().size.width, cell->frame().size.height);
    cell->setFrame(moved);
    grid->setContentOffset({0, 120});
    const auto requests = presenter().hookRequests();
    EXPECT_NE(
        std::find(requests.begin(), requests.end(), Request::change(false, cellId, moved)), requests.end());
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                  Request::change(true, gridId,
                      CGRectMake(0, 120, grid->bounds().size.width, grid->bounds().size.height))),
        requests.end());

    // The grid leaves with everything on it: each view once, every parent before its children.
    std::vector<std::string> onTheGrid;
    forEachView(
        grid, [&](const std::shared_ptr<UIView>& view) { onTheGrid.push_back(velmoraIdentifier(*view)); });
    ASSERT_NE(std::find(onTheGrid.begin(), onTheGrid.end(), cellId), onTheGrid.end());
    presenter().clearHookRequests();
    grid->removeFromSuperview();
    std::vector<std::string> removed;
    for (const auto& request : presenter().hookRequests()) {
        if (request.kind == Request::Kind::removeOverlays)
            removed.push_back(request.viewId);
    }
    EXPECT_EQ(removed, onTheGrid);
}

TEST_F(ViewHooksOnTheSampleSceneTest, TheRealOverlaysOwnLayoutMovesNothingOfTheApp)
{
    // The real presenter, its overlay over the scene's window, in the dispatcher the hooks read.
    const auto agentsDispatcher = velmora::ViewsDispatcher::shared();
    const auto overlay = std::make_shared<velmora::OverlayPresenter>(
        std::make_shared<velmora::TvOsStyles>(), velmora::overlayBundle(), [this] { return scene.window; });
    velmora::ViewsDispatcher::setShared(std::make_shared<velmora::ViewsDispatcher>(overlay));

    const auto appFrames = [this] {
        std::vector<std::pair<UIView*, CGRect>> frames;
        forEachView(scene.window, [&](const std::shared_ptr<UIView>& view) {
            if (!std::dynamic_pointer_cast<velmora::OverlayView>(view))
                frames.emplace_back(view.get(), view->frame());
        });
        return frames;
    };
    const auto before = appFrames();
    overlay->presentOverlay();
    scene.window->layoutIfNeeded();
    overlay->movePointer({300, 300});
    overlay->removeOverlay();
    overlay->presentOverlay();
    scene.window->layoutIfNeeded();
    advance(5);
    EXPECT_TRUE(overlay->isPresented());
    overlay->removeOverlay();
    const auto after = appFrames();
    velmora::ViewsDispatcher::setShared(agentsDispatcher);
    EXPECT_EQ(after, before);
}
