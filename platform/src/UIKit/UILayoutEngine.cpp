/*
 * Lays out a view tree by relaxation: views take their frames from constraints again and again
 * until nothing moves. layOut() runs rounds of three steps: constraint updates from the leaves up,
 * a solve that sets frames, and layoutSubviews() from the top down. A solve sweeps over the
 * constrained views and then the stack views, each working from the frames the others have at that
 * moment. For each view and axis, facts() gathers what the constraints say, and resolvedSize() and
 * resolvedPosition() turn that into numbers; fittingSize() reuses the sizing half for stacks.
 */
#include "UILayoutEngine.h"

#include "Foundation/NSThread.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UILayoutGuide.h"
#include "UIKit/UIStackView.h"
#include "UIKit/UIView.h"

#include <algorithm>
#include <optional>
#include <vector>

// A tree that still asks for layout after this many rounds of one pass waits for the next
// run-loop pass: a layoutSubviews() that always asks again cannot hang the loop.
constexpr int maximumRounds = 8;
// Relaxation rounds of one solve: far more than the longest chain of dependent views in a
// real layout, and a bound for constraints that conflict and never settle.
constexpr int maximumSolveIterations = 32;

namespace {

enum class Axis { horizontal, vertical };

// What the constraints that position one view say about one axis, in the coordinates of the
// tree's top view.
struct AxisFacts {
    // The left or top edge, with maxEdge the right or bottom one. An empty field means that no
    // constraint settles it.
    std::optional<double> minEdge;
    std::optional<double> maxEdge;
    std::optional<double> centre;
    std::optional<double> size;
    // An upper bound, not a size: it can only cut down the size found by other means.
    std::optional<double> sizeLimit;
};

} // namespace

static Axis axisOf(NSLayoutAttribute attribute)
{
    switch (attribute) {
    case NSLayoutAttribute::leading:
    case NSLayoutAttribute::trailing:
    case NSLayoutAttribute::width:
    case NSLayoutAttribute::centerX:
        return Axis::horizontal;
    // Takes in top, bottom, height and centerY, and notAnAttribute as well.
    default:
        return Axis::vertical;
    }
}

// Leading is read as the left edge and trailing as the right one, whatever the writing direction.
static double valueOf(const CGRect& rect, NSLayoutAttribute attribute)
{
    switch (attribute) {
    case NSLayoutAttribute::top:
        return CGRectGetMinY(rect);
    case NSLayoutAttribute::bottom:
        return CGRectGetMaxY(rect);
    case NSLayoutAttribute::leading:
        return CGRectGetMinX(rect);
    case NSLayoutAttribute::trailing:
        return CGRectGetMaxX(rect);
    case NSLayoutAttribute::width:
        return CGRectGetWidth(rect);
    case NSLayoutAttribute::height:
        return CGRectGetHeight(rect);
    case NSLayoutAttribute::centerX:
        return CGRectGetMidX(rect);
    case NSLayoutAttribute::centerY:
        return CGRectGetMidY(rect);
    case NSLayoutAttribute::notAnAttribute:
        break;
    }
    return 0;
}

static double along(Axis axis, CGSize size)
{
    return axis == Axis::horizontal ? size.width : size.height;
}

struct UILayoutEngine::Pass {
    // Which item of a constraint is moved to satisfy it; the other item is only read.
    enum class Side { none, first, second };

    // Calls a view after its subviews, so a parent's updateConstraints() finds those of its
    // subviews already done.
    static void updateConstraintsBelow(const std::shared_ptr<UIView>& view)
    {
        const auto subviews = view->subviews_; // updateConstraints() may change the tree
        for (const auto& subview : subviews)
            updateConstraintsBelow(subview);
        if (view->needsUpdateConstraints_) {
            // Cleared before the call, so that a request made inside updateConstraints() stays set
            // for a later round.
            view->needsUpdateConstraints_ = false;
            view->updateConstraints();
        }
    }

    // Calls a view before its subviews, the reverse of the constraint step, since a parent's
    // layoutSubviews() may set the frames its subviews then lay themselves out in. The flag is
    // again cleared before the call.
    static void layOutSubviewsBelow(const std::shared_ptr<UIView>& view)
    {
        if (view->needsLayout_) {
            view->needsLayout_ = false;
            view->layoutSubviews();
        }
        // Read after the call above, so subviews that layoutSubviews() has just added are visited
        // in the same round.
        const auto subviews = view->subviews_; // layoutSubviews() may change the tree
        for (const auto& subview : subviews)
            layOutSubviewsBelow(subview);
    }

    // A view may be moved when it does not translate its autoresizing mask and is not the top of
    // the tree. A guide or a null item fails the cast, so it serves only as a reference.
    static bool isMovable(const std::shared_ptr<NSObject>& item, const UIView& top)
    {
        const auto view = std::dynamic_pointer_cast<UIView>(item);
        return view && view.get() != &top && !view->translatesAutoresizingMask_;
    }

    // The first item is preferred. In "a.leading = b.trailing + 8" with both movable, a follows b
    // and this constraint leaves b alone. The second item moves only when the first cannot.
    static Side positionedSide(const NSLayoutConstraint& constraint, const UIView& top)
    {
        if (isMovable(constraint.firstItem(), top))
            return Side::first;
        if (constraint.secondAttribute() != NSLayoutAttribute::notAnAttribute
            && isMovable(constraint.secondItem(), top))
            return Side::second;
        return Side::none;
    }

    // At most one view gets true for a given constraint, so one listed by both of its views still
    // moves just one of them.
    static bool positions(const NSLayoutConstraint& constraint, const UIView& view, const UIView& top)
    {
        switch (positionedSide(constraint, top)) {
        case Side::first:
            return constraint.firstItem().get() == &view;
        case Side::second:
            return constraint.secondItem().get() == &view;
        case Side::none:
            break;
        }
        return false;
    }

    static bool isArranged(const UIView& view)
    {
        // Being a subview of a stack is not enough: one missing from arrangedSubviews() is still
        // placed by its own constraints.
        const auto stack = std::dynamic_pointer_cast<UIStackView>(view.superview());
        if (!stack)
            return false;
        const auto& arranged = stack->arrangedSubviews();
        return std::any_of(arranged.begin(), arranged.end(),
            [&](const auto& candidate) { return candidate.get() == &view; });
    }

    // Constraints whose views died stay in the survivors' lists until a pass drops them.
    static void pruneInactive(UIView& view)
    {
        // Collected first, because erasing during the walk would invalidate the loop's iterators.
        // The list also keeps each constraint alive until it is detached.
        std::vector<std::shared_ptr<NSLayoutConstraint>> dead;
        for (const auto& constraint : view.constraints_) {
            if (!constraint->isActive())
                dead.push_back(constraint);
        }
        for (const auto& constraint : dead) {
            std::erase(view.constraints_, constraint);
            constraint->detachFromOwners();
        }
    }

    // A view's or a guide's rectangle in the top view's coordinates.
    static std::optional<CGRect> itemRect(
        const std::shared_ptr<NSObject>& item, const std::shared_ptr<UIView>& top)
    {
        if (const auto view = std::dynamic_pointer_cast<UIView>(item)) {
            // The top view's edges are those of its bounds; its frame is in its superview's
            // coordinates, not its own.
            if (view == top)
                return view->bounds();
            const auto parent = view->superview();
            // Without a superview there is nothing to convert from, and facts() then skips the
            // constraint.
            if (!parent)
                return std::nullopt;
            return parent->convertRect(view->frame(), top);
        }
        if (const auto guide = std::dynamic_pointer_cast<UILayoutGuide>(item)) {
            const auto owner = guide->owningView();
            if (!owner)
                return std::nullopt;
            return owner->convertRect(guide->layoutFrame(), top);
        }
        return std::nullopt;
    }

    // Reads the constraints that move this view along one axis, using the present frames of the
    // other items. If two equations settle the same field the later one in the list wins, whereas
    // several limits combine to the smallest.
    static AxisFacts facts(const UIView& view, Axis axis, const std::shared_ptr<UIView>& top)
    {
        AxisFacts facts;
        for (const auto& constraint : view.constraints_) {
            if (!constraint->isActive() || !positions(*constraint, view, *top))
                continue;
            const bool isFirst = constraint->firstItem().get() == &view;
            const NSLayoutAttribute attribute
                = isFirst ? constraint->firstAttribute() : constraint->secondAttribute();
            if (axisOf(attribute) != axis)
                continue;
            const NSLayoutAttribute otherAttribute
                = isFirst ? constraint->secondAttribute() : constraint->firstAttribute();
            const bool isDimension
                = attribute == NSLayoutAttribute::width || attribute == NSLayoutAttribute::height;
            if (constraint->relation() == NSLayoutRelation::lessThanOrEqual) {
                // Only "dimension <= constant" is supported.
                if (isDimension && otherAttribute == NSLayoutAttribute::notAnAttribute)
                    facts.sizeLimit
                        = std::min(facts.sizeLimit.value_or(constraint->constant()), constraint->constant());
                continue;
            }
            double value = 0;
            if (otherAttribute == NSLayoutAttribute::notAnAttribute) {
                // An edge or a centre means nothing without another item to refer to; a bare
                // constant can only be a size.
                if (!isDimension)
                    continue;
                value = constraint->constant();
            } else {
                // Take "label.leading = icon.trailing + 8" with the icon ending at 40: the label
                // gets minEdge 48. If only the icon can move and the label starts at 48, the icon
                // gets maxEdge 48 - 8 = 40.
                const auto rect = itemRect(isFirst ? constraint->secondItem() : constraint->firstItem(), top);
                if (!rect)
                    continue;
                // first = second + constant, solved for whichever side this view is.
                value = valueOf(*rect, otherAttribute)
                    + (isFirst ? constraint->constant() : -constraint->constant());
            }
            switch (attribute) {
            case NSLayoutAttribute::top:
            case NSLayoutAttribute::leading:
                facts.minEdge = value;
                break;
            case NSLayoutAttribute::bottom:
            case NSLayoutAttribute::trailing:
                facts.maxEdge = value;
                break;
            case NSLayoutAttribute::centerX:
            case NSLayoutAttribute::centerY:
                facts.centre = value;
                break;
            case NSLayoutAttribute::width:
            case NSLayoutAttribute::height:
                facts.size = value;
                break;
            case NSLayoutAttribute::notAnAttribute:
                break;
            }
        }
        return facts;
    }

    // Takes the first source that settles the size: a size constraint, both edges, one edge and
    // the centre, the intrinsic size, and last the present size. The limit is applied to whichever
    // was taken. With minEdge 20 and centre 100 the size is 2 * (100 - 20) = 160.
    static double resolvedSize(const UIView& view, Axis axis, const AxisFacts& facts)
    {
        double size = along(axis, view.frame().size);
        if (facts.size) {
            size = *facts.size;
        } else if (facts.minEdge && facts.maxEdge) {
            size = *facts.maxEdge - *facts.minEdge;
        } else if (facts.minEdge && facts.centre) {
            size = 2 * (*facts.centre - *facts.minEdge);
        } else if (facts.maxEdge && facts.centre) {
            size = 2 * (*facts.maxEdge - *facts.centre);
        } else if (const double intrinsic = along(axis, view.intrinsicContentSize()); intrinsic >= 0) {
            // Reached only for an intrinsic length of 0 or more; a negative one means there is
            // none, and the present size stays.
            size = intrinsic;
        }
        if (facts.sizeLimit)
            size = std::min(size, *facts.sizeLimit);
        return size;
    }

    // The near edge decides when it is known. If a limit has cut down a size taken from both
    // edges, the view therefore keeps its near edge and falls short of the far one. With only
    // maxEdge 300 and a size of 80 it starts at 220.
    static double resolvedPosition(double current, double size, const AxisFacts& facts)
    {
        if (facts.minEdge)
            return *facts.minEdge;
        if (facts.maxEdge)
            return *facts.maxEdge - size;
        if (facts.centre)
            return *facts.centre - size / 2;
        return current;
    }

    // The view's frame, in its superview's coordinates, as its constraints place it.
    static CGRect solvedFrame(const UIView& view, const std::shared_ptr<UIView>& top)
    {
        // Must not be null: solve() checks for a superview before each call.
        const auto parent = view.superview();
        // The sums are done in top's coordinates, where items with different superviews can be
        // compared. The result is converted back at the end, as setFrame() takes the superview's
        // coordinates.
        const CGRect current = parent->convertRect(view.frame(), top);
        const AxisFacts horizontal = facts(view, Axis::horizontal, top);
        const AxisFacts vertical = facts(view, Axis::vertical, top);
        const double width = resolvedSize(view, Axis::horizontal, horizontal);
        const double height = resolvedSize(view, Axis::vertical, vertical);
        const CGRect solved {{resolvedPosition(current.origin.x, width, horizontal),
                                 resolvedPosition(current.origin.y, height, vertical)},
            {width, height}};
        return top->convertRect(solved, parent);
    }

    // Gathers the views that constraints place and the stack views, each parent before its
    // subviews. Arranged subviews are left out because arrange() sets their frames; if both did,
    // they could overwrite each other in every sweep and not settle.
    static void collect(const std::shared_ptr<UIView>& view, const UIView& top,
        std::vector<std::shared_ptr<UIView>>& constrained, std::vector<std::shared_ptr<UIStackView>>& stacks)
    {
        // Done before the constraints are looked at, so that inactive ones cannot make a view
        // count as positioned.
        pruneInactive(*view);
        if (view.get() != &top && !view->translatesAutoresizingMask_ && !isArranged(*view)) {
            const bool positioned = std::any_of(view->constraints_.begin(), view->constraints_.end(),
                [&](const auto& constraint) { return positions(*constraint, *view, top); });
            if (positioned)
                constrained.push_back(view);
        }
        if (auto stack = std::dynamic_pointer_cast<UIStackView>(view))
            stacks.push_back(std::move(stack));
        for (const auto& subview : view->subviews_)
            collect(subview, top, constrained, stacks);
    }

    // Tells whether the frame changed, which is how solve() knows when to stop. An equal frame is
    // not set again.
    static bool apply(UIView& view, const CGRect& frame)
    {
        if (frame == view.frame())
            return false;
        view.setFrame(frame);
        return true;
    }

    // Places the visible arranged subviews one after another along the stack's axis. Heights of 20
    // and 30 with spacing 8, in a tall enough stack, start at 0 and 28. Returns whether any frame
    // changed.
    static bool arrange(UIStackView& stack)
    {
        const bool vertical = stack.axis() == UILayoutConstraintAxis::vertical;
        const Axis mainAxis = vertical ? Axis::vertical : Axis::horizontal;
        const Axis crossAxis = vertical ? Axis::horizontal : Axis::vertical;
        const CGRect bounds = stack.bounds();
        const double crossStart = vertical ? bounds.origin.x : bounds.origin.y;
        const double crossLength = along(crossAxis, bounds.size);
        double cursor = vertical ? bounds.origin.y : bounds.origin.x;
        const double mainEnd = cursor + along(mainAxis, bounds.size);
        bool placedAny = false;
        bool changed = false;
        const auto arranged = stack.arrangedSubviews(); // setFrame() may change the list
        for (const auto& view : arranged) {
            if (view->isHidden() || view->superview().get() != &stack)
                continue; // takes no space, or left the stack in a hook
            const CGSize fitting = fittingSize(*view);
            // Spacing goes only between views that are placed, so a hidden first view leaves no
            // gap at the start.
            if (placedAny)
                cursor += stack.spacing();
            // No view reaches past the stack's bounds: the one that would, and those after it,
            // give way, as a label then truncates its text.
            const double main = std::clamp(along(mainAxis, fitting), 0.0, std::max(0.0, mainEnd - cursor));
            double cross = std::min(along(crossAxis, fitting), crossLength);
            double crossOffset = 0;
            switch (stack.alignment()) {
            case UIStackViewAlignment::fill:
                cross = crossLength;
                // Filling stretches a view past its fitting size but still honours its limit: in a
                // stack 300 across, a view limited to 200 gets 200, at the start of the cross
                // axis.
                if (const auto limit = facts(*view, crossAxis, view->topAncestor()).sizeLimit)
                    cross = std::min(cross, *limit);
                break;
            case UIStackViewAlignment::leading:
                break;
            case UIStackViewAlignment::center:
                crossOffset = (crossLength - cross) / 2;
                break;
            case UIStackViewAlignment::trailing:
                crossOffset = crossLength - cross;
                break;
            }
            placedAny = true;
            const CGRect frame = vertical ? CGRectMake(crossStart + crossOffset, cursor, cross, main)
                                          : CGRectMake(cursor, crossStart + crossOffset, main, cross);
            // Advances by the length given, not the one wished for. With the end at 100 and the
            // cursor at 80, a view wanting 50 gets 20 and the cursor stops at 100; views after it
            // get 0.
            cursor += main;
            // apply() stands first because || would otherwise skip it, and leave the view
            // unplaced, once an earlier view had changed.
            changed = apply(*view, frame) || changed;
        }
        return changed;
    }

    // The lists are gathered once and only frames change between sweeps. A chain of views that
    // comes in order of dependence settles in one sweep, while one in reverse order needs about a
    // sweep for each link. A last sweep without changes ends the loop.
    static void solve(const std::shared_ptr<UIView>& top)
    {
        std::vector<std::shared_ptr<UIView>> constrained;
        std::vector<std::shared_ptr<UIStackView>> stacks;
        collect(top, *top, constrained, stacks);
        for (int iteration = 0; iteration < maximumSolveIterations; ++iteration) {
            bool changed = false;
            for (const auto& view : constrained) {
                // A hook run by an earlier setFrame() may have taken the view out of the tree
                // since collect().
                if (view->superview())
                    changed = apply(*view, solvedFrame(*view, top)) || changed;
            }
            // Stacks follow the constrained views, so they divide up bounds that this sweep has
            // already set. A view tied to something inside a stack catches up in the next sweep.
            for (const auto& stack : stacks)
                changed = arrange(*stack) || changed;
            if (!changed)
                break;
        }
    }
};

void UILayoutEngine::layOut(UIView& top)
{
    assertMainThread();
    // Holds a reference throughout, as the hooks called below could otherwise release the last one
    // to top.
    const auto keptAlive = top.sharedView();
    for (int round = 0; round < maximumRounds && top.treeNeedsLayout_; ++round) {
        // Cleared before the steps, so that a request made during them starts another round. One
        // made in the last permitted round leaves the flag set.
        top.treeNeedsLayout_ = false;
        Pass::updateConstraintsBelow(keptAlive);
        Pass::solve(keptAlive);
        Pass::layOutSubviewsBelow(keptAlive);
    }
}

// Finds the size a view asks for from its size constraints and limits, or else its intrinsic size.
// With neither a size constraint nor an intrinsic size, the present frame's size is used.
CGSize UILayoutEngine::fittingSize(const UIView& view)
{
    const auto top = view.topAncestor();
    CGSize size;
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        // Only the size counts here: the stack decides where the view goes.
        const AxisFacts all = Pass::facts(view, axis, top);
        // With edges and centre left empty, resolvedSize() cannot derive a size from them. A view
        // with a width constraint of 120 and a limit of 100 comes out 100 wide.
        AxisFacts sizeFacts;
        sizeFacts.size = all.size;
        sizeFacts.sizeLimit = all.sizeLimit;
        const double resolved = Pass::resolvedSize(view, axis, sizeFacts);
        (axis == Axis::horizontal ? size.width : size.height) = resolved;
    }
    return size;
}
