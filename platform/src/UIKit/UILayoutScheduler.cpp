#include "UILayoutScheduler.h"

#include "UILayoutEngine.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSThread.h"
#include "Foundation/NoDestructor.h"
#include "UIKit/UIWindow.h"

#include <algorithm>

UILayoutScheduler& UILayoutScheduler::shared()
{
    static NoDestructor<UILayoutScheduler> scheduler;
    return *scheduler;
}

void UILayoutScheduler::schedule(const std::shared_ptr<UIWindow>& window)
{
    assertMainThread();
    auto& scheduler = shared();
    if (!scheduler.observation_) {
        scheduler.observation_
            = NSRunLoop::mainRunLoop().addEndOfPassObserver([] { shared().runPendingPasses(); });
    }
    const bool pending = std::any_of(scheduler.pending_.begin(), scheduler.pending_.end(),
        [&](const auto& weakWindow) { return weakWindow.lock() == window; });
    if (!pending)
        scheduler.pending_.push_back(window);
}

void UILayoutScheduler::runPendingPasses()
{
    // Swapped out first: a pass may ask for another, which then runs at the end of the next
    // run-loop pass instead of looping here.
    std::vector<std::weak_ptr<UIWindow>> windows;
    windows.swap(pending_);
    for (const auto& weakWindow : windows) {
        if (auto window = weakWindow.lock())
            UILayoutEngine::layOut(*window);
    }
}
