#include "UIKit/UIViewController.h"

#include "UIContainerView.h"

#include "Foundation/NSThread.h"
#include "UIKit/UILayoutGuide.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"
#include "UIKit/UIWindow.h"

#include <algorithm>

UIViewController::~UIViewController() = default;

std::shared_ptr<UIViewController> UIViewController::sharedController()
{
    return std::static_pointer_cast<UIViewController>(shared_from_this());
}

const std::shared_ptr<UIView>& UIViewController::view()
{
    assertMainThread();
    if (!view_) {
        loadView();
        if (view_)
            viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view)
{
    assertMainThread();
    view_ = std::move(view);
    if (topLayoutGuide_)
        topLayoutGuide_->setOwningView(view_);
}

void UIViewController::loadView()
{
    setView(std::make_shared<UIView>(UIScreen::mainScreen().bounds()));
}

void UIViewController::viewDidLoad()
{
}

void UIViewController::setTitle(std::optional<std::string> title)
{
    assertMainThread();
    title_ = std::move(title);
}

void UIViewController::addChildViewController(std::shared_ptr<UIViewController> child)
{
    assertMainThread();
    if (!child || child.get() == this || child->parentViewController().get() == this)
        return;
    child->removeFromParentViewController();
    child->parent_ = sharedController();
    children_.push_back(std::move(child));
}

void UIViewController::removeFromParentViewController()
{
    assertMainThread();
    const auto parent = parentViewController();
    if (!parent)
        return;
    // The parent may hold the last reference to this controller.
    const auto self = sharedController();
    parent_.reset();
    std::erase(parent->children_, self);
}

void UIViewController::presentViewController(std::shared_ptr<UIViewController> controller)
{
    assertMainThread();
    if (!controller || controller.get() == this || presented_ || controller->presentingViewController())
        return;
    const auto window = view_ ? view_->window() : nullptr;
    if (!window)
        return;
    auto container = std::make_shared<UITransitionView>(window->bounds());
    window->addSubview(container);
    if (const auto& presentedView = controller->view()) {
        presentedView->setFrame(container->bounds());
        container->addSubview(presentedView);
    }
    controller->presenting_ = sharedController();
    controller->presentationContainer_ = std::move(container);
    presented_ = std::move(controller);
}

void UIViewController::dismiss()
{
    assertMainThread();
    if (!presented_) {
        if (auto presenting = presentingViewController())
            presenting->dismiss();
        return;
    }
    const auto presented = std::move(presented_);
    presented_.reset();
    if (presented->presented_)
        presented->dismiss();
    if (presented->view_)
        presented->view_->removeFromSuperview();
    if (presented->presentationContainer_) {
        presented->presentationContainer_->removeFromSuperview();
        presented->presentationContainer_.reset();
    }
    presented->presenting_.reset();
}

void UIViewController::setBeingPresented(bool beingPresented)
{
    assertMainThread();
    beingPresented_ = beingPresented;
}

const std::shared_ptr<UILayoutGuide>& UIViewController::topLayoutGuide()
{
    assertMainThread();
    if (!topLayoutGuide_)
        topLayoutGuide_ = std::make_shared<UILayoutGuide>(view(), UILayoutGuide::Kind::topLayout);
    return topLayoutGuide_;
}

void UIViewController::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style)
{
    assertMainThread();
    overrideUserInterfaceStyle_ = style;
}
