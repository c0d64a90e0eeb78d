/*
 * Keeps the view tree, the matching layer tree and the window notices in step. Inserting and
 * removing go through placeSubview() and detachSubview(), which change superview_, subviews_ and
 * the sublayers together and mark the layout dirty. didMoveToWindow() is delivered last, once the
 * tree is settled, and only if the view's window differs from the one before. Point conversion
 * walks the same superview links to add up offsets.
 */
#include "UIKit/UIView.h"

#include "Foundation/NSThread.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIWindow.h"

#include <algorithm>

// Depth first, with a view ahead of its subviews. The shared pointers keep the collected views
// alive while the caller works through them.
static void collectSubtree(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& views)
{
    views.push_back(view);
    for (const auto& subview : view->subviews())
        collectSubtree(subview, views);
}

std::shared_ptr<UIView> UIView::topAncestor() const
{
    auto top = sharedView();
    while (auto parent = top->superview())
        top = std::move(parent);
    return top;
}

// Null when the topmost view is not a window; a window without a superview finds itself.
std::shared_ptr<UIWindow> UIView::window() const
{
    return std::dynamic_pointer_cast<UIWindow>(topAncestor());
}

// A view counts as its own descendant, and the cycle check in insertSubview() depends on that.
bool UIView::isDescendantOfView(const UIView& view) const
{
    if (this == &view)
        return true;
    for (auto ancestor = superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor.get() == &view)
            return true;
    }
    return false;
}

void UIView::addSubview(std::shared_ptr<UIView> view)
{
    // The index is clamped once the view has left its old place, so this is always the top.
    insertSubview(std::move(view), subviews_.size());
}

void UIView::insertSubview(std::shared_ptr<UIView> view, std::size_t index)
{
    assertMainThread();
    // The view itself or an ancestor would make the tree a cycle.
    if (!view || isDescendantOfView(*view))
        return;
    // A view that is already a child just changes places: no constraints are dropped, and no
    // removal or window notice is sent.
    if (view->superview().get() == this) {
        reorderSubview(view, index);
        return;
    }
    // Must be read before the detach, which cuts the path to the window. Comparing after the
    // placement means that a move within one window sends no notice.
    const auto oldWindow = view->window();
    if (auto previous = view->superview())
        previous->detachSubview(*view);
    placeSubview(view, index);
    if (view->window() != oldWindow)
        view->deliverDidMoveToWindow();
}

void UIView::removeFromSuperview()
{
    assertMainThread();
    const auto parent = superview();
    if (!parent)
        return;
    // The superview may hold the last reference to this view.
    const auto self = sharedView();
    const auto oldWindow = window();
    parent->detachSubview(*this);
    if (window() != oldWindow)
        deliverDidMoveToWindow();
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view)
{
    assertMainThread();
    if (view && view->superview().get() == this)
        reorderSubview(view, subviews_.size());
}

void UIView::willRemoveSubview(UIView&)
{
}

// The index counts positions after the view is taken out: with A, B, C, moving A to 2 leaves B, C
// and then gives B, C, A. An index of 3, the old size, is clamped to 2 and gives the same.
void UIView::reorderSubview(const std::shared_ptr<UIView>& view, std::size_t index)
{
    std::erase(subviews_, view);
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    syncSublayerOrder(*view);
    needsLayout_ = true;
    markLayoutDirty();
}

// The view must have left its old superview by now. It has to be in subviews_ before
// syncSublayerOrder(), which looks up its neighbour there.
void UIView::placeSubview(std::shared_ptr<UIView> view, std::size_t index)
{
    index = std::min(index, subviews_.size());
    view->superview_ = sharedView();
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    syncSublayerOrder(*view);
    needsLayout_ = true;
    // Whatever layout the moved tree was waiting for now happens in this tree's passes.
    markLayoutDirty();
}

void UIView::syncSublayerOrder(const UIView& subview)
{
    // The subview's layer goes right below the layer of the next subview up, or on top: the
    // layers of subviews keep the subviews' order, and other sublayers keep their places.
    subview.layer_->removeFromSuperlayer();
    const auto position = std::find_if(subviews_.begin(), subviews_.end(),
        [&](const auto& candidate) { return candidate.get() == &subview; });
    // Read after the layer was taken out, so the index fits the shortened list. With subviews A,
    // B, C and remaining layers a, x, c, where x belongs to no subview, the layer of B goes in at
    // 2: a, x, b, c.
    const auto& sublayers = layer_->sublayers();
    std::size_t layerIndex = sublayers.size();
    if (position != subviews_.end() && std::next(position) != subviews_.end()) {
        const auto& nextLayer = (*std::next(position))->layer_;
        const auto found = std::find(sublayers.begin(), sublayers.end(), nextLayer);
        if (found != sublayers.end())
            layerIndex = static_cast<std::size_t>(found - sublayers.begin());
    }
    layer_->insertSublayer(subview.layer_, layerIndex);
}

void UIView::detachSubview(UIView& subview)
{
    // The erase below may drop the last other reference to the subview, which is still used after
    // it.
    const auto keptAlive = subview.sharedView();
    subview.dropConstraintsCrossingSubtree();
    // The hook runs while the subview is still in subviews_ and still has its superview.
    willRemoveSubview(subview);
    subview.layer_->removeFromSuperlayer();
    std::erase_if(subviews_, [&](const auto& candidate) { return candidate.get() == &subview; });
    subview.superview_.reset();
    needsLayout_ = true;
    // The link is cut, so there are two trees now, and each top has to be marked on its own.
    markLayoutDirty();
    subview.markLayoutDirty();
}

void UIView::dropConstraintsCrossingSubtree()
{
    std::vector<std::shared_ptr<UIView>> subtree;
    collectSubtree(sharedView(), subtree);
    std::vector<std::shared_ptr<NSLayoutConstraint>> crossing;
    for (const auto& view : subtree) {
        for (const auto& constraint : view->constraints_) {
            const auto first = constraint->firstOwner();
            const auto second = constraint->secondOwner();
            if (!first || !second)
                continue;
            // A constraint crosses when exactly one end lies in the subtree. One between two views
            // that move together is kept; one from a moved label to a sibling left behind is
            // dropped.
            if (first->isDescendantOfView(*this) != second->isDescendantOfView(*this))
                crossing.push_back(constraint);
        }
    }
    // Switched off only after the walk, so that no constraints_ list can change while it is being
    // iterated.
    for (const auto& constraint : crossing)
        constraint->setActive(false);
}

void UIView::deliverDidMoveToWindow()
{
    // A snapshot: a didMoveToWindow() override may change the tree.
    std::vector<std::shared_ptr<UIView>> subtree;
    collectSubtree(sharedView(), subtree);
    for (const auto& view : subtree)
        view->didMoveToWindow();
}

// Sums frame origin minus scroll offset for each step below the top. A view at (10, 20),
// unscrolled, in a parent at (5, 5) scrolled by (0, 100) gives (15, -75). The top's own frame and
// scroll are left out, and the top is handed back for comparison.
CGPoint UIView::offsetInTopAncestor(std::shared_ptr<const UIView>& top) const
{
    CGPoint offset;
    std::shared_ptr<const UIView> view = sharedView();
    while (auto parent = view->superview()) {
        const CGPoint origin = view->frame().origin;
        const CGPoint scroll = view->bounds().origin;
        offset.x += origin.x - scroll.x;
        offset.y += origin.y - scroll.y;
        view = std::move(parent);
    }
    top = std::move(view);
    return offset;
}

// Goes up to the top ancestor and down again. With offsets (15, 25) here and (10, 20) for the
// target in the same tree, (1, 2) becomes (16, 27) and then (6, 7). Without a target the result
// stays in the top ancestor's coordinates.
CGPoint UIView::convertPoint(CGPoint point, const std::shared_ptr<const UIView>& view) const
{
    std::shared_ptr<const UIView> top;
    const CGPoint offset = offsetInTopAncestor(top);
    CGPoint converted {point.x + offset.x, point.y + offset.y};
    if (!view)
        return converted;
    std::shared_ptr<const UIView> targetTop;
    CGPoint targetOffset = view->offsetInTopAncestor(targetTop);
    if (top != targetTop) {
        // Two trees meet in the space their top views' frames share (the screen, for windows).
        converted.x += top->frame().origin.x - top->bounds().origin.x;
        converted.y += top->frame().origin.y - top->bounds().origin.y;
        targetOffset.x += targetTop->frame().origin.x - targetTop->bounds().origin.x;
        targetOffset.y += targetTop->frame().origin.y - targetTop->bounds().origin.y;
    }
    return {converted.x - targetOffset.x, converted.y - targetOffset.y};
}

// Conversion only shifts, so the size carries over unchanged.
CGRect UIView::convertRect(const CGRect& rect, const std::shared_ptr<const UIView>& view) const
{
    return {convertPoint(rect.origin, view), rect.size};
}
