#pragma once

#include "UIKit/UIView.h"

#include <memory>

class UIViewController;
class UIWindowScene;

/// The top of a view tree on screen. A window starts hidden; makeKeyAndVisible() shows it
/// and makes it the key window of its scene (the other windows of the scene resign) and the
/// application's key window. Its root view controller's view is its bottom subview and fills
/// it. Main thread only.
class UIWindow : public UIView {
public:
    /// A window as large as the main screen.
    UIWindow();
    explicit UIWindow(const CGRect& frame);

    void makeKeyAndVisible();
    bool isKeyWindow() const { return key_; }

    /// Setting it puts the controller's view into the window, filling it, in place of the
    /// previous root controller's view; none removes the previous one only.
    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    /// None until set, or once the scene is gone.
    std::shared_ptr<UIWindowScene> windowScene() const { return windowScene_.lock(); }
    /// Leaves the previous scene's windows and joins the end of scene's; none leaves only.
    void setWindowScene(const std::shared_ptr<UIWindowScene>& scene);

    /// Keeps the root controller's view filling the window.
    void layoutSubviews() override;

private:
    void resignKey() { key_ = false; }

    bool key_ = false;
    std::shared_ptr<UIViewController> rootViewController_;
    std::weak_ptr<UIWindowScene> windowScene_;
};
