#include "viewtree/walk/ViewTreeWalk.h"

#include "core/RunOnMainThread.h"
#include "core/presenter/OverlayView.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/UIView+ElementChildren.h"
#include "viewtree/walk/ViewClasses.h"
#include "viewtree/walk/ViewReading.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include <Foundation/NSString.h>
#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using Children = std::vector<std::shared_ptr<UIView>>;

// Asks for the memory a walk reads next without waiting for it, so that the cache misses of
// views read one after another overlap instead of following one another. Hints only: nothing
// is read through them. Each hint is inlined where the walk asks for it: GCC takes a function
// whose only effect is a prefetch for a pure one, and drops every call to it.
class WalkAhead final {
public:
    // Before the walk visits children[index]: the lines of the sibling after next, the next
    // sibling's list of subviews, this child's first subview (a stack view's arranged subviews
    // are among its subviews). Each is asked once the step before has brought in what it needs.
    [[gnu::always_inline]] static void beforeVisiting(const Children& children, std::size_t index)
    {
        if (index == 0 && children.size() > 1)
            hintView(*children[1]);
        if (index + 2 < children.size())
            hintView(*children[index + 2]);
        if (index + 1 < children.size()) {
            if (const auto& next = children[index + 1]->subviews(); !next.empty())
                __builtin_prefetch(next.data());
        }
        if (const auto& grandchildren = children[index]->subviews(); !grandchildren.empty())
            hintView(*grandchildren.front());
    }

    // The first lines of a view, which its reads touch (its associations, subviews, layer), and
    // the line before it, where a view made by make_shared keeps its use count. Addresses, not
    // pointers: lines past a small view's end are only hinted at, never formed.
    [[gnu::always_inline]] static void hintView(const UIView& view)
    {
        const auto start = reinterpret_cast<std::uintptr_t>(&view);
        __builtin_prefetch(reinterpret_cast<const void*>(start - cacheLineBytes));
        for (std::uintptr_t line = 0; line < viewLinesHinted; ++line)
            __builtin_prefetch(reinterpret_cast<const void*>(start + cacheLineBytes * line));
    }

private:
    static constexpr std::uintptr_t cacheLineBytes = 64;
    static constexpr std::uintptr_t viewLinesHinted = 8;
};

// One walk, depth first with a stack of its own, so that no depth of tree can exhaust the
// thread's. Main thread only.
class Walk final {
public:
    Walk(const ViewTreeRules& rules, ElementReader* reader, ViewTreeOutput& output)
        : rules_(rules)
        , reader_(reader)
        , output_(output)
    {
    }

    std::size_t run(UIView& start)
    {
        WalkAhead::hintView(start);
        if (!open(nullptr, start, classes_.of(start)))
            return depth();
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (!level.children || level.next == level.children->size()) {
                close();
                continue;
            }
            WalkAhead::beforeVisiting(*level.children, level.next);
            // Held while it is read: a read is not expected to change a view's subviews, but one
            // that did could not free the view under the walk. The list itself is read in place,
            // by index, for the same reason.
            auto child = (*level.children)[level.next++];
            // All its lines at once: its reads touch members far apart.
            WalkAhead::hintView(*child);
            const ViewClass& viewClass = classes_.of(*child);
            if (rules_.leavesOutOverlay && viewClass.isOverlay)
                continue;
            if (rules_.depthLimit && levels_.size() >= *rules_.depthLimit) {
                leftDeeperOut_ = true;
                continue;
            }
            UIView& view = *child;
            if (!open(std::move(child), view, viewClass))
                return depth();
        }
        return depth();
    }

private:
    struct Level {
        std::shared_ptr<UIView> view; // none for the start view, which the caller holds
        ViewReading reading;
        // The element children, once the walk goes into them.
        const Children* children = nullptr;
        std::size_t next = 0;
    };

    // False when the output stops the walk.
    bool open(std::shared_ptr<UIView> holder, UIView& view, const ViewClass& viewClass)
    {
        levels_.push_back({std::move(holder), ViewReading(view, viewClass, classes_)});
        Level& level = levels_.back();
        deepest_ = std::max(deepest_, levels_.size());
        attributes_.clear();
        if (reader_)
            reader_->readAttributes(level.reading, attributes_);
        const auto on = output_.openElement(level.reading, attributes_);
        if (on == WalkOn::stop)
            return false;
        if (on == WalkOn::intoChildren && !rules_.startViewOnly) {
            level.children = &elementChildrenInPlace(view, viewClass.isStackView);
            if (reader_)
                reader_->enterChildren(level.reading);
        }
        return true;
    }

    void close()
    {
        Level& level = levels_.back();
        if (level.children && reader_)
            reader_->leaveChildren();
        output_.closeElement(level.reading);
        levels_.pop_back();
    }

    std::size_t depth() const { return leftDeeperOut_ ? *rules_.depthLimit + 1 : deepest_; }

    const ViewTreeRules& rules_;
    ElementReader* reader_;
    ViewTreeOutput& output_;
    ViewClasses classes_;
    std::vector<Level> levels_;
    // One element's attributes at a time: each goes to the output when its element opens.
    ElementAttributes attributes_;
    std::size_t deepest_ = 0;
    bool leftDeeperOut_ = false;
};

} // namespace

bool isPresentingView(UIView& view, const ControllerInformation* controllerInfo)
{
    if (!controllerInfo)
        return false;
    const auto entry = controllerInfo->find(velmoraIdentifier(view));
    if (entry == controllerInfo->end() || entry->second.empty())
        return false;
    const auto presenting = entry->second.find("isPresentingView");
    return presenting != entry->second.end() && NSString::boolValue(presenting->second);
}

std::optional<std::size_t> walkViewTree(
    UIView& start, const ViewTreeRules& rules, ElementReader* reader, ViewTreeOutput& output)
{
    // Every read below is a UIKit read: one hand-over for the whole walk instead of several per
    // view. The reads and their order are the same, so is what the outputs make.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return walkViewTree(start, rules, reader, output); });
    if (isPresentingView(start, rules.controllerInfo)
        || (rules.leavesOutOverlay && dynamic_cast<const OverlayView*>(&start)))
        return std::nullopt;
    return Walk(rules, reader, output).run(start);
}

} // namespace velmora
