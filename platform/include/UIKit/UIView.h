#pragma once

#include "Foundation/NSTimeInterval.h"
#include "ObjC/NSObject.h"
#include "QuartzCore/CGRect.h"
#include "UIKit/NSLayoutAnchor.h"
#include "UIKit/UIEdgeInsets.h"
#include "UIKit/UIViewContentMode.h"
#include "UIKit/UIViewImplementation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CALayer;
class NSLayoutConstraint;
class UIColor;
class UILayoutGuide;
class UIViewMethodTable;
class UIWindow;

/// The width or height of an intrinsic content size that asks for nothing.
inline constexpr double UIViewNoIntrinsicMetric = -1;

/// A rectangle of the screen with its subviews: the node of the view tree. Views live in
/// std::shared_ptr; subviews are held strongly, the superview weakly. Every view has a
/// backing CALayer that mirrors its frame, alpha, hidden state, background colour and
/// subview order, so that drawing a window's layer draws the window.
///
/// Method exchange: setFrame(), setBounds(), didMoveToWindow() and valueForUndefinedKey()
/// run through UIView's method table ("setFrame:", "setBounds:", "didMoveToWindow",
/// "valueForUndefinedKey:"), where a category may add methods and exchange or replace
/// implementations for every view of the app. A subclass override that calls the base
/// reaches whatever the table holds; one that does not is not seen by an exchanged hook.
/// Only explicit setFrame()/setBounds() calls (and the frames the layout engine applies)
/// go through the table: setCenter(), setAlpha() and the rest do not.
///
/// Views have no transforms. Layout: see NSLayoutConstraint for what the engine solves.
/// A view joins a tree only once it is in its shared_ptr: a subclass constructor may set
/// properties but builds its subviews afterwards (in a factory, or awakeFromNib()), and
/// gives its first frame to the UIView(frame) constructor, which no hook sees.
/// Main thread only, except the static method-table members (any thread).
class UIView : public NSObject {
public:
    UIView();
    /// The frame is set directly, not through setFrame().
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    // Geometry. The frame is in the superview's coordinates, the bounds in the view's own;
    // a bounds origin other than zero scrolls the subviews.
    CGRect frame() const;
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const;
    /// A new size keeps the centre.
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const;
    void setCenter(CGPoint center);

    // Appearance.
    double alpha() const;
    void setAlpha(double alpha);
    bool isHidden() const;
    void setHidden(bool hidden);
    /// None by default.
    const std::shared_ptr<UIColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::shared_ptr<UIColor> color);
    /// Never none: the view's own tint when set, else its superview's, else the system blue.
    std::shared_ptr<UIColor> tintColor() const;
    /// None makes the view inherit again.
    void setTintColor(std::shared_ptr<UIColor> color);
    /// True by default.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode);

    // Identity. An empty accessibility identifier is an identifier; none is not.
    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    int tag() const { return tag_; }
    void setTag(int tag);

    // Interaction and focus. There is no focus engine: the host or a test sets the state.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled);
    bool isFocused() const { return focused_; }
    void setFocused(bool focused);
    /// False for a plain view.
    virtual bool canBecomeFocused() const;
    /// False for a plain view.
    virtual bool canBecomeFirstResponder() const;
    /// The deepest visible, interactive descendant (or the view itself) whose bounds hold
    /// point, given in the view's own coordinates; none when the point is outside, or the
    /// view is hidden, transparent (alpha below 0.01) or not interactive.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);

    /// The backing layer: its sublayers hold the subviews' layers, in subview order, and
    /// may hold other layers above them.
    const std::shared_ptr<CALayer>& layer() const { return layer_; }

    // Hierarchy.
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    /// Back to front: the last one is on top.
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    /// The top of the superview chain when it is a UIWindow (a window is its own), else none.
    std::shared_ptr<UIWindow> window() const;
    /// Appends view on top. A current subview only moves to the top; a view with another
    /// superview leaves it first (dropping its constraints that cross its subtree's
    /// boundary). A null view, the view itself or one of its ancestors is ignored.
    void addSubview(std::shared_ptr<UIView> view);
    /// As addSubview(), at index (clamped to the number of subviews).
    void insertSubview(std::shared_ptr<UIView> view, std::size_t index);
    /// Leaves the superview, dropping the constraints that cross the subtree's boundary.
    /// Does nothing without a superview.
    void removeFromSuperview();
    /// Moves a subview to the top; does nothing for a view that is not a subview.
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    /// Whether this view is view or lies somewhere inside it.
    bool isDescendantOfView(const UIView& view) const;
    /// Sent just before subview leaves this view (removed, or moved to another superview).
    virtual void willRemoveSubview(UIView& subview);
    /// Sent to every view of a subtree whose window changed, parents before children, and
    /// only then. Runs through the method table; subclasses that override it call the base.
    virtual void didMoveToWindow();

    /// point or rect, given in this view's coordinates, in view's coordinates; a null view
    /// means the window's coordinates (for a view outside any window: its top ancestor's).
    /// Frames and bounds origins count along both superview chains.
    CGPoint convertPoint(CGPoint point, const std::shared_ptr<const UIView>& view) const;
    CGRect convertRect(const CGRect& rect, const std::shared_ptr<const UIView>& view) const;

    // Layout. Constraints position a view only when translatesAutoresizingMaskIntoConstraints
    // is false; otherwise its frame is left as set.
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    /// The bounds inset by layoutMargins().
    const std::shared_ptr<UILayoutGuide>& layoutMarginsGuide();
    /// 8 on every side by default.
    UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(UIEdgeInsets margins);
    /// True by default.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    /// The size the content asks for; UIViewNoIntrinsicMetric in a dimension that asks for
    /// nothing (both, for a plain view). Used when constraints leave a size open.
    virtual CGSize intrinsicContentSize() const;
    /// Tells the layout engine that intrinsicContentSize() changed.
    void invalidateIntrinsicContentSize();
    /// Asks for layoutSubviews() in the next layout pass.
    void setNeedsLayout();
    /// Runs a layout pass over the view's whole tree now when anything in it needs one.
    void layoutIfNeeded();
    /// Lays out the subviews; called by the layout pass after constraints are solved, parents
    /// before children, for views that need it (a new view, a change of size or subviews,
    /// setNeedsLayout()). The base does nothing.
    virtual void layoutSubviews();
    /// Asks for updateConstraints() in the next layout pass. A new view starts out asking.
    void setNeedsUpdateConstraints();
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    /// Called by the layout pass before constraints are solved, children before parents.
    /// The base does nothing.
    virtual void updateConstraints();

    /// Runs animations at once, so model values are final when it returns, and records what
    /// they changed (UIViewAnimation::running()). completion runs on the main run loop
    /// duration seconds later, always, with finished true: also for a detached view, for
    /// animations that changed nothing, and when a later animation changes the same view.
    /// Animations may nest; each keeps its own duration and completion.
    static void animate(NSTimeInterval duration, const std::function<void()>& animations,
        std::function<void(bool finished)> completion = {});

    // Method table. The static members may be called on any thread: each exchange or
    // replacement is atomic per slot, and a call racing it runs one implementation or the
    // other (the first exchange of a selector with a hook that calls the other selector is
    // safe; undoing it while calls run is not).
    /// Adds a selector with its implementation; false when the selector exists, the
    /// implementation is null or the table is full.
    static bool addMethod(std::string_view selector, UIViewImplementation implementation);
    static bool hasInstanceMethod(std::string_view selector);
    /// Swaps the implementations of two selectors; only when both exist and have the same
    /// kind. Exchanging twice restores them.
    static bool exchangeImplementations(std::string_view first, std::string_view second);
    /// Gives an existing selector a new implementation of the same kind.
    static bool replaceMethod(std::string_view selector, UIViewImplementation implementation);
    /// Calls selector on this view, on the thread the implementation allows; false (and
    /// nothing runs) when the table has no such selector of that kind.
    bool performVoidMethod(std::string_view selector);
    bool performRectMethod(std::string_view selector, CGRect rect);

    /// Runs through the method table's "valueForUndefinedKey:"; the base gives none.
    ObjCValue valueForUndefinedKey(std::string_view key) const override;

protected:
    /// For a class whose backing layer is of a layer class of its own: every view of the class
    /// passes a layer of that one class. layer must not be null.
    UIView(const CGRect& frame, std::shared_ptr<CALayer> layer);

    /// The keys of every view: "accessibilityIdentifier" (text or none), "alpha" (double),
    /// "backgroundColor" (object or none), "contentMode" (signed), "isFocused" (bool),
    /// "isOpaque" (bool), "tag" (signed), "tintColor" (object).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

    /// This view as a shared pointer; views always live in one.
    std::shared_ptr<UIView> sharedView() const;

private:
    friend class NSLayoutConstraint;
    friend class UILayoutEngine;

    static UIViewMethodTable& methods();
    static void baseDidMoveToWindow(UIView& view);
    static void baseSetFrame(UIView& view, CGRect frame);
    static void baseSetBounds(UIView& view, CGRect bounds);
    static ObjCValue baseValueForUndefinedKey(const UIView& view, std::string_view key);

    void applyFrame(const CGRect& frame);
    void applyBounds(const CGRect& bounds);
    void placeSubview(std::shared_ptr<UIView> view, std::size_t index);
    void reorderSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void syncSublayerOrder(const UIView& subview);
    void detachSubview(UIView& subview);
    void dropConstraintsCrossingSubtree();
    void deliverDidMoveToWindow();
    std::shared_ptr<UIView> topAncestor() const;
    CGPoint offsetInTopAncestor(std::shared_ptr<const UIView>& top) const;
    void markLayoutDirty();

    std::shared_ptr<CALayer> layer_;
    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::shared_ptr<UIColor> backgroundColor_;
    std::shared_ptr<UIColor> tintColor_;
    std::optional<std::string> accessibilityIdentifier_;
    int tag_ = 0;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    bool opaque_ = true;
    bool userInteractionEnabled_ = true;
    bool focused_ = false;

    // Layout state, read and written by the layout engine.
    bool translatesAutoresizingMask_ = true;
    UIEdgeInsets layoutMargins_ {8, 8, 8, 8};
    std::shared_ptr<UILayoutGuide> layoutMarginsGuide_;
    // The active constraints that name this view or one of its guides; they live as long
    // as they are active.
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    bool needsLayout_ = true;
    bool needsUpdateConstraints_ = true;
    // On the top view of a tree: something in the tree needs a layout pass.
    bool treeNeedsLayout_ = false;
};
