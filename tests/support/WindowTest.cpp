#include "support/WindowTest.h"

#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

void WindowTest::SetUp()
{
    RunLoopTest::SetUp();
    window_ = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
}

void WindowTest::TearDown()
{
    window_.reset();
    RunLoopTest::TearDown();
}

void WindowTest::showWithRoot(std::shared_ptr<UIViewController> root)
{
    window_->setRootViewController(std::move(root));
    window_->makeKeyAndVisible();
}
