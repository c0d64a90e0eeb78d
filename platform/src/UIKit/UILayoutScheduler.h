#pragma once

#include <memory>
#include <vector>

class UIWindow;

/// Runs the layout pass of every window that asked for one at the end of the current
/// main run-loop pass. Main thread only.
class UILayoutScheduler {
public:
    static void schedule(const std::shared_ptr<UIWindow>& window);

private:
    static UILayoutScheduler& shared();
    void runPendingPasses();

    std::vector<std::weak_ptr<UIWindow>> pending_;
    std::shared_ptr<void> observation_;
};
