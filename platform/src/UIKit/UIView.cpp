/*
 * Holds a view's state and answers hit tests and key reads. Geometry, opacity and visibility live
 * in the backing layer, other properties in fields. setFrame() and setBounds() arrive at
 * applyFrame() and applyBounds() through the method table. A change that can be animated is
 * reported to UIViewAnimator with its old and new value, then written to the layer; geometry
 * changes also mark the layout dirty.
 */
#include "UIKit/UIView.h"

#include "UIViewAnimator.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIWindow.h"

#include <cassert>

// Below this alpha a view takes no touches, as on the platform.
constexpr double hitTestMinimumAlpha = 0.01;

UIView::UIView()
    : UIView(CGRectZero)
{
}

UIView::UIView(const CGRect& frame)
    : UIView(frame, std::make_shared<CALayer>())
{
}

UIView::UIView(const CGRect& frame, std::shared_ptr<CALayer> layer)
    : layer_(std::move(layer))
{
    assert(layer_ && "a view needs a backing layer");
    // Written straight to the layer: the initial frame is neither booked as an animated change nor
    // sent through the method table.
    layer_->setFrame(frame);
}

UIView::~UIView() = default;

// Needs a shared_ptr that already owns the view; otherwise shared_from_this() throws
// std::bad_weak_ptr. The const cast lets const methods hand out a mutable view.
std::shared_ptr<UIView> UIView::sharedView() const
{
    return std::const_pointer_cast<UIView>(std::static_pointer_cast<const UIView>(shared_from_this()));
}

CGRect UIView::frame() const
{
    return layer_->frame();
}

CGRect UIView::bounds() const
{
    return layer_->bounds();
}

CGPoint UIView::center() const
{
    return layer_->position();
}

void UIView::applyFrame(const CGRect& frame)
{
    assertMainThread();
    const CGRect old = layer_->frame();
    // An unchanged frame stops here, so setting it again neither books an animation nor triggers a
    // layout pass.
    if (old == frame)
        return;
    UIViewAnimator::recordChange(*this, "frame", old, frame);
    layer_->setFrame(frame);
    // Moving a view leaves its subviews' places inside it valid. Going from (0, 0, 100, 50) to
    // (10, 0, 100, 50) does not set needsLayout_; going to a width of 120 does.
    if (old.size != frame.size)
        needsLayout_ = true;
    markLayoutDirty();
}

void UIView::applyBounds(const CGRect& bounds)
{
    assertMainThread();
    const CGRect old = layer_->bounds();
    if (old == bounds)
        return;
    UIViewAnimator::recordChange(*this, "bounds", old, bounds);
    layer_->setBounds(bounds);
    // A new origin alone scrolls the content, which needs no new layout of the subviews.
    if (old.size != bounds.size)
        needsLayout_ = true;
    markLayoutDirty();
}

void UIView::setCenter(CGPoint center)
{
    assertMainThread();
    const CGPoint old = layer_->position();
    if (old == center)
        return;
    UIViewAnimator::recordChange(*this, "center", old, center);
    layer_->setPosition(center);
    // The size cannot change here, so needsLayout_ is left alone and just the tree is marked.
    markLayoutDirty();
}

double UIView::alpha() const
{
    return layer_->opacity();
}

void UIView::setAlpha(double alpha)
{
    assertMainThread();
    const double old = layer_->opacity();
    if (old == alpha)
        return;
    UIViewAnimator::recordChange(*this, "alpha", old, alpha);
    // Opacity moves nothing, so no layout is requested.
    layer_->setOpacity(alpha);
}

bool UIView::isHidden() const
{
    return layer_->isHidden();
}

void UIView::setHidden(bool hidden)
{
    assertMainThread();
    if (layer_->isHidden() == hidden)
        return;
    layer_->setHidden(hidden);
    // A hidden arranged subview takes no space in its stack.
    if (auto parent = superview())
        parent->setNeedsLayout();
    markLayoutDirty();
}

void UIView::setBackgroundColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    // Colours are compared by pointer: an equal colour in another object still counts as a change.
    // The old value has to be recorded before the field is overwritten.
    if (color != backgroundColor_)
        UIViewAnimator::recordChange(*this, "backgroundColor", backgroundColor_, color);
    backgroundColor_ = std::move(color);
    // A null color clears the layer's background.
    layer_->setBackgroundColor(backgroundColor_ ? std::optional(backgroundColor_->CGColor()) : std::nullopt);
}

// The nearest view with a tint of its own wins, starting with this one, and system blue is the
// fallback. Setting null therefore returns a view to its inherited tint.
std::shared_ptr<UIColor> UIView::tintColor() const
{
    if (tintColor_)
        return tintColor_;
    for (auto view = superview(); view; view = view->superview()) {
        if (view->tintColor_)
            return view->tintColor_;
    }
    return UIColor::systemBlueColor();
}

void UIView::setTintColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    tintColor_ = std::move(color);
}

void UIView::setOpaque(bool opaque)
{
    assertMainThread();
    opaque_ = opaque;
}

void UIView::setContentMode(UIViewContentMode mode)
{
    assertMainThread();
    contentMode_ = mode;
}

void UIView::setAccessibilityIdentifier(std::optional<std::string> identifier)
{
    assertMainThread();
    accessibilityIdentifier_ = std::move(identifier);
}

void UIView::setTag(int tag)
{
    assertMainThread();
    tag_ = tag;
}

void UIView::setUserInteractionEnabled(bool enabled)
{
    assertMainThread();
    userInteractionEnabled_ = enabled;
}

void UIView::setFocused(bool focused)
{
    assertMainThread();
    focused_ = focused;
}

bool UIView::canBecomeFocused() const
{
    return false;
}

bool UIView::canBecomeFirstResponder() const
{
    return false;
}

// The point is in this view's own coordinates, scroll offset included. The result is the deepest
// view that accepts it, or null.
std::shared_ptr<UIView> UIView::hitTest(CGPoint point)
{
    assertMainThread();
    // Failing here rules out the whole subtree. An alpha of exactly 0.01 still takes touches.
    if (isHidden() || !userInteractionEnabled_ || alpha() < hitTestMinimumAlpha)
        return nullptr;
    // Subviews are asked only after this, so the part of a subview that sticks out of these bounds
    // gets no touches.
    if (!CGRectContainsPoint(bounds(), point))
        return nullptr;
    // A snapshot: a subclass's hitTest() may change the tree.
    const auto subviews = subviews_;
    // Keeps this view alive even if a subclass's hitTest() below drops the last other reference.
    const auto self = sharedView();
    // Later subviews lie on top, so the list is walked backwards and the first hit wins.
    for (auto child = subviews.rbegin(); child != subviews.rend(); ++child) {
        const CGPoint origin = (*child)->frame().origin;
        const CGPoint scroll = (*child)->bounds().origin;
        // Moves the point into the child's coordinates: (50, 60) with a child at (40, 20) scrolled
        // by (0, 100) becomes (10, 140).
        if (auto hit = (*child)->hitTest({point.x - origin.x + scroll.x, point.y - origin.y + scroll.y}))
            return hit;
    }
    return self;
}

static const ObjCPropertyTable<UIView>& viewProperties()
{
    static const ObjCPropertyTable<UIView> table {
        {"accessibilityIdentifier",
            [](const UIView& view) {
                const auto& identifier = view.accessibilityIdentifier();
                return identifier ? ObjCValue::text(*identifier) : ObjCValue();
            }},
        {"alpha",
            [](const UIView& view) {
                return ObjCValue::doubleNumber(view.alpha());
            }},
        {"backgroundColor",
            [](const UIView& view) {
                return ObjCValue::object(view.backgroundColor());
            }},
        {"contentMode",
            [](const UIView& view) {
                return ObjCValue::signedInteger(static_cast<int>(view.contentMode()));
            }},
        {"isFocused",
            [](const UIView& view) {
                return ObjCValue::boolean(view.isFocused());
            }},
        {"isOpaque",
            [](const UIView& view) {
                return ObjCValue::boolean(view.isOpaque());
            }},
        {"tag",
            [](const UIView& view) {
                return ObjCValue::signedInteger(view.tag());
            }},
        {"tintColor",
            [](const UIView& view) {
                // Reads the resolved tint, so an inherited or default colour shows up here too.
                return ObjCValue::object(view.tintColor());
            }},
    };
    return table;
}

// A key in this table is answered before NSObject is asked. Subclasses chain to this method in the
// same way.
std::optional<ObjCValue> UIView::readDeclaredKey(std::string_view key) const
{
    if (auto value = viewProperties().read(*this, key))
        return value;
    return NSObject::readDeclaredKey(key);
}

bool UIView::declaresSelector(std::string_view selector) const
{
    // Covers the methods in the shared table too, so a selector added with addMethod() counts as
    // declared.
    return viewProperties().declares(selector) || hasInstanceMethod(selector)
        || NSObject::declaresSelector(selector);
}
