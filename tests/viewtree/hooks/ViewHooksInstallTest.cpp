// The hooks last for the process once installed, so each case here runs in a child process of
// a test program that never installs them itself.
#include "DependencyContainer.h"
#include "core/ViewsDispatcher.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include "support/ChildProcessCheck.h"
#include "support/RunLoopTest.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/RecordingPresenter.h"

#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <velmora/Velmora.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

bool anyHookInstalled()
{
    return UIView::hasInstanceMethod("velmora_didMoveToWindow")
        || UIView::hasInstanceMethod("velmora_setFrame:") || UIView::hasInstanceMethod("velmora_setBounds:");
}

class ViewHooksInstallTest : public RunLoopTest {
protected:
    // A launcher of the test's own, its container holding presenter.
    std::shared_ptr<VelmoraLauncher> makeLauncher()
    {
        AgentCollaborators collaborators;
        collaborators.makeOverlayPresenter = [this](std::shared_ptr<ConfigurationProvider>) {
            return presenter;
        };
        return std::make_shared<VelmoraLauncher>(
            VelmoraLauncher::PrivateToken(), DependencyContainer::create(std::move(collaborators)));
    }

    // Moves, resizes, scrolls and takes a view out of a window; fails when the view's own
    // methods did not do their part.
    static std::optional<std::string> changeAView(const std::shared_ptr<UIView>& view, UIWindow& window)
    {
        window.addSubview(view);
        view->setFrame(CGRectMake(10, 20, 300, 200));
        view->setBounds(CGRectMake(5, 0, 300, 200));
        view->removeFromSuperview();
        if (view->frame().origin.y != 20 || view->bounds().origin.x != 5 || view->superview())
            return "the view's own setters did not run";
        return std::nullopt;
    }

    TemporaryDirectory caches_;
    ScopedEnvironmentVariable cacheHome_ {"XDG_CACHE_HOME", caches_.path()};
    ScopedEnvironmentVariable domain_ {"domain", ""};
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
};

ChildOutcome checkNothingReported(RecordingPresenter& presenter, const UIView& view)
{
    if (!presenter.hookRequests().empty())
        return ChildOutcome::failed("the presenter heard of a view change");
    if (hasVelmoraIdentifier(view))
        return ChildOutcome::failed("the view was given an identifier");
    return ChildOutcome::passed();
}

} // namespace

TEST_F(ViewHooksInstallTest, UntilSwizzledOrAGatedStartViewsReportNothing)
{
    const auto outcome = runInChildProcess([this]() -> ChildOutcome {
        if (anyHookInstalled())
            return ChildOutcome::failed("the hooks were in before the check");
        const auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
        const auto beforeTheLauncher = std::make_shared<UIView>();
        if (const auto fault = changeAView(beforeTheLauncher, *window))
            return ChildOutcome::failed(*fault);

        const auto launcher = makeLauncher();
        const std::optional<std::string> closedGates[] = {std::nullopt, "TRUE"};
        for (const auto& gate : closedGates) {
            ScopedEnvironmentVariable velmora("velmora", gate);
            launcher->start();
        }
        if (launcher->isRunning() || anyHookInstalled())
            return ChildOutcome::failed("a start without the gate installed the hooks");
        const auto afterTheStarts = std::make_shared<UIView>();
        if (const auto fault = changeAView(afterTheStarts, *window))
            return ChildOutcome::failed(*fault);
        if (const auto outcome = checkNothingReported(*presenter, *beforeTheLauncher);
            outcome.kind != ChildOutcome::Kind::passed)
            return outcome;
        return checkNothingReported(*presenter, *afterTheStarts);
    });
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::passed) << outcome.message;
}

TEST_F(ViewHooksInstallTest, SwizzlingAgainOrStartingAfterwardsExchangesOnce)
{
    const auto outcome = runInChildProcess([this]() -> ChildOutcome {
        if (anyHookInstalled())
            return ChildOutcome::failed("the hooks were in before the check");
        const auto launcher = makeLauncher();
        // After each step every change of a new view is heard exactly once.
        const auto checkOneRequestPerChange = [this](const char* step) -> std::optional<std::string> {
            presenter->clearHookRequests();
            const auto view = std::make_shared<UIView>();
            view->setFrame(CGRectMake(1, 2, 3, 4));
            view->setBounds(CGRectMake(0, 0, 3, 4));
            if (view->frame() != CGRectMake(1, 2, 3, 4) || view->bounds() != CGRectMake(0, 0, 3, 4))
                return std::string(step) + ": the view's own setter did not run";
            const std::vector<ViewHookRequest> expected {
                ViewHookRequest::change(false, velmoraIdentifier(*view), CGRectMake(1, 2, 3, 4)),
                ViewHookRequest::change(true, velmoraIdentifier(*view), CGRectMake(0, 0, 3, 4))};
            if (presenter->hookRequests() != expected)
                return std::string(step) + ": " + std::to_string(presenter->hookRequests().size())
                    + " requests for two changes";
            return std::nullopt;
        };
        swizzle();
        swizzle();
        if (const auto fault = checkOneRequestPerChange("swizzled twice"))
            return ChildOutcome::failed(*fault);
        {
            // No server: the start writes to a socket that was never made.
            ScopedEnvironmentVariable velmora("velmora", "true");
            launcher->start();
        }
        if (const auto fault = checkOneRequestPerChange("then started"))
            return ChildOutcome::failed(*fault);
        launcher->stop();
        return ChildOutcome::passed();
    });
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::passed) << outcome.message;
}
