#pragma once

#include "ObjC/NSObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UILayoutGuide;
class UIView;

/// The light or dark appearance a controller asks for, with the platform's values.
enum class UIUserInterfaceStyle : int { unspecified = 0, light = 1, dark = 2 };

/// Manages one root view, loaded lazily on the first read of view(), and its place among
/// other controllers: child controllers (held strongly; the parent weakly) and presentation
/// (the presenting controller holds the presented one; the presented controller's view goes
/// into the window above everything else, inside a "UITransitionView"). Main thread only.
class UIViewController : public NSObject {
public:
    UIViewController() = default;
    ~UIViewController() override;

    /// The root view. The first read loads it: loadView(), then viewDidLoad(). None only
    /// when loadView() gave no view.
    const std::shared_ptr<UIView>& view();
    /// The root view without loading it.
    const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    /// Replaces the root view; viewDidLoad() is not sent.
    void setView(std::shared_ptr<UIView> view);
    /// Makes the root view: the base makes a plain view as large as the main screen.
    /// Overrides set the view with setView().
    virtual void loadView();
    /// Sent once the view has been loaded. The base does nothing.
    virtual void viewDidLoad();

    /// None by default.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);

    /// In the order they were added.
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const { return children_; }
    /// Appends child; a child of another controller leaves it first. Views are not moved.
    void addChildViewController(std::shared_ptr<UIViewController> child);
    /// Does nothing without a parent.
    void removeFromParentViewController();
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }

    /// Presents controller over everything in this controller's window: its view fills a
    /// "UITransitionView" added on top of the window. Does nothing when this controller's view
    /// is not in a window, when it already presents one, or when controller is presented
    /// already (or is this controller).
    void presentViewController(std::shared_ptr<UIViewController> controller);
    /// On the presenting controller: takes the presented controller (and whatever it
    /// presents) off the screen. On the presented one: asks its presenting controller.
    void dismiss();
    const std::shared_ptr<UIViewController>& presentedViewController() const { return presented_; }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    /// False unless a host or a fixture says otherwise: there are no transitions.
    bool isBeingPresented() const { return beingPresented_; }
    void setBeingPresented(bool beingPresented);

    /// A guide of zero height along the top of the root view (loading it).
    const std::shared_ptr<UILayoutGuide>& topLayoutGuide();

    /// Unspecified by default.
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideUserInterfaceStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);

protected:
    /// This controller as a shared pointer; controllers always live in one.
    std::shared_ptr<UIViewController> sharedController();

private:
    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::weak_ptr<UIViewController> parent_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    // On a presented controller: the container its view was put in.
    std::shared_ptr<UIView> presentationContainer_;
    bool beingPresented_ = false;
    std::shared_ptr<UILayoutGuide> topLayoutGuide_;
    UIUserInterfaceStyle overrideUserInterfaceStyle_ = UIUserInterfaceStyle::unspecified;
};
