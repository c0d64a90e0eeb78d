#include "UIKit/UIWindow.h"

#include "Foundation/NSThread.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIViewController.h"
#include "UIKit/UIWindowScene.h"

#include <algorithm>

UIWindow::UIWindow()
    : UIWindow(UIScreen::mainScreen().bounds())
{
}

UIWindow::UIWindow(const CGRect& frame)
    : UIView(frame)
{
    setHidden(true);
}

void UIWindow::makeKeyAndVisible()
{
    assertMainThread();
    setHidden(false);
    auto& application = UIApplication::sharedApplication();
    const auto scene = windowScene();
    if (scene) {
        for (const auto& window : scene->windows()) {
            if (window.get() != this)
                window->resignKey();
        }
    }
    // Windows without a scene share one key window, the application's.
    if (auto previous = application.keyWindow_.lock();
        previous && previous.get() != this && !previous->windowScene() && !scene)
        previous->resignKey();
    key_ = true;
    application.keyWindow_ = std::static_pointer_cast<UIWindow>(sharedView());
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller)
{
    assertMainThread();
    if (controller == rootViewController_)
        return;
    if (rootViewController_) {
        if (const auto& oldView = rootViewController_->viewIfLoaded();
            oldView && oldView->superview().get() == this)
            oldView->removeFromSuperview();
    }
    rootViewController_ = std::move(controller);
    if (!rootViewController_)
        return;
    if (const auto view = rootViewController_->view()) {
        view->setFrame(bounds());
        insertSubview(view, 0);
    }
}

void UIWindow::setWindowScene(const std::shared_ptr<UIWindowScene>& scene)
{
    assertMainThread();
    if (auto previous = windowScene()) {
        std::erase_if(previous->windows_, [this](const auto& weakWindow) {
            const auto window = weakWindow.lock();
            return !window || window.get() == this;
        });
    }
    windowScene_ = scene;
    if (scene)
        scene->windows_.push_back(std::static_pointer_cast<UIWindow>(sharedView()));
}

void UIWindow::layoutSubviews()
{
    UIView::layoutSubviews();
    if (!rootViewController_)
        return;
    if (const auto& view = rootViewController_->viewIfLoaded(); view && view->superview().get() == this)
        view->setFrame(bounds());
}
