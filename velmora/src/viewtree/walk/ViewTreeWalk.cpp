#include "viewtree/walk/ViewTreeWalk.h"

#include "core/RunOnMainThread.h"
#include "core/presenter/OverlayView.h"
#include "viewtree/UIView+ElementChildren.h"
#include "viewtree/UIView+Identifier.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"
#include "viewtree/walk/ViewTreeOutput.h"

#include <Foundation/NSString.h>
#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

namespace {

bool isOverlay(const UIView& view)
{
    return view.isKindOfClass<OverlayView>();
}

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
        if (!open(nullptr, start))
            return depth();
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (!level.children || level.next == level.children->size()) {
                close();
                continue;
            }
            // Held while it is read: a read is not expected to change a view's subviews, but one
            // that did could not free the view under the walk. The list itself is read in place,
            // by index, for the same reason.
            auto child = (*level.children)[level.next++];
            if (rules_.leavesOutOverlay && isOverlay(*child))
                continue;
            if (rules_.depthLimit && levels_.size() >= *rules_.depthLimit) {
                leftDeeperOut_ = true;
                continue;
            }
            UIView& view = *child;
            if (!open(std::move(child), view))
                return depth();
        }
        return depth();
    }

private:
    struct Level {
        std::shared_ptr<UIView> view; // none for the start view, which the caller holds
        ViewReading reading;
        // The element children, once the walk goes into them.
        const std::vector<std::shared_ptr<UIView>>* children = nullptr;
        std::size_t next = 0;
    };

    // False when the output stops the walk.
    bool open(std::shared_ptr<UIView> holder, UIView& view)
    {
        levels_.push_back({std::move(holder), ViewReading(view)});
        Level& level = levels_.back();
        deepest_ = std::max(deepest_, levels_.size());
        attributes_.clear();
        if (reader_)
            reader_->readAttributes(level.reading, attributes_);
        const auto on = output_.openElement(level.reading, attributes_);
        if (on == WalkOn::stop)
            return false;
        if (on == WalkOn::intoChildren && !rules_.startViewOnly) {
            level.children = &elementChildrenInPlace(view);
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
    if (isPresentingView(start, rules.controllerInfo) || (rules.leavesOutOverlay && isOverlay(start)))
        return std::nullopt;
    return Walk(rules, reader, output).run(start);
}

} // namespace velmora
