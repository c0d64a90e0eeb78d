#pragma once

#include "support/RunLoopTest.h"

#include <memory>

class UIViewController;
class UIWindow;

/// Fixture for tests over views in a window the size of the screen, 1920 by 1080, on the main
/// run loop. The window goes before the loop's last pass, so that nothing it holds outlives the
/// test.
class WindowTest : public RunLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Gives the window root as its root view controller and makes it the key, visible window.
    void showWithRoot(std::shared_ptr<UIViewController> root);

    std::shared_ptr<UIWindow> window_;
};
