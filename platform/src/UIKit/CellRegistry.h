#pragma once

#include "UIKit/NSIndexPath.h"
#include "UIKit/UIView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The cells of a table or collection view: which cell shows at which index path and, the other
// way, each cell's index path, so that either is found without a walk over the cells; the
// factories registered per reuse identifier; and the cells waiting to be reused. The holder view
// that place() names (a table's wrapper view, or the collection view itself) keeps its cells
// alive as subviews and calls subviewWillLeave() for every subview that leaves it, so a cell
// removed some other way stops counting at once. Main thread only.
template <typename Cell> class CellRegistry {
public:
    using Factory = std::function<std::shared_ptr<Cell>(const std::string& reuseIdentifier)>;
    using Entry = std::pair<NSIndexPath, std::shared_ptr<Cell>>;

    void registerFactory(std::string reuseIdentifier, Factory factory)
    {
        factories_[std::move(reuseIdentifier)] = std::move(factory);
    }

    // A waiting cell of reuseIdentifier, prepared for reuse, else a new one from its
    // factory; none when neither exists.
    std::shared_ptr<Cell> makeCell(const std::string& reuseIdentifier)
    {
        if (const auto waiting = reuseQueue_.find(reuseIdentifier);
            waiting != reuseQueue_.end() && !waiting->second.empty()) {
            auto cell = std::move(waiting->second.back());
            waiting->second.pop_back();
            waiting_.erase(cell.get());
            cell->prepareForReuse();
            return cell;
        }
        const auto found = factories_.find(reuseIdentifier);
        if (found == factories_.end() || !found->second)
            return nullptr;
        // A copy: the factory may register another one in its place while it runs.
        const Factory factory = found->second;
        return factory(reuseIdentifier);
    }

    // Shows cell at indexPath in the holder, moving it from any other index path. The cell
    // that showed there before leaves the holder and waits for reuse. True when the cell now
    // comes after every other one, as when a list is filled in order, and every other cell is
    // where the last arrangement put it: then no other cell has to move.
    bool place(UIView& holder, const std::shared_ptr<Cell>& cell, const NSIndexPath& indexPath)
    {
        forget(*cell);
        // A cell put back by hand no longer waits for reuse.
        if (waiting_.erase(cell.get()) != 0)
            std::erase(reuseQueue_[*cell->reuseIdentifier()], cell);
        auto replaced = cellAt(indexPath);
        if (replaced)
            indexPaths_.erase(replaced.get());
        const auto slot = cells_.insert_or_assign(indexPath, cell).first;
        indexPaths_.insert_or_assign(cell.get(), indexPath);
        bool isLast = std::next(slot) == cells_.end();
        if (cell->superview().get() != &holder)
            holder.addSubview(cell);
        if (cell->superview().get() != &holder) {
            forget(*cell); // refused: the cell is one of the holder's ancestors
            isLast = false;
        }
        if (replaced)
            retire(std::move(replaced));
        return isLast && !hasGap_;
    }

    // The cell at indexPath leaves the holder and waits for reuse.
    void remove(const NSIndexPath& indexPath)
    {
        if (auto cell = cellAt(indexPath)) {
            forget(*cell);
            retire(std::move(cell));
        }
    }

    // Called by the holder for each subview that leaves it, by whatever way.
    void subviewWillLeave(const UIView& subview)
    {
        if (forget(subview))
            hasGap_ = true;
    }
    // Called by the table or collection view when it has placed every cell.
    void didArrangeCells() { hasGap_ = false; }

    std::shared_ptr<Cell> cellAt(const NSIndexPath& indexPath) const
    {
        const auto found = cells_.find(indexPath);
        return found == cells_.end() ? nullptr : found->second.lock();
    }

    std::optional<NSIndexPath> indexPathOf(const Cell& cell) const
    {
        const auto found = indexPaths_.find(&cell);
        return found == indexPaths_.end() ? std::nullopt : std::optional<NSIndexPath>(found->second);
    }

    std::size_t count() const { return cells_.size(); }

    // In index-path order.
    std::vector<Entry> entries() const
    {
        std::vector<Entry> shown;
        shown.reserve(cells_.size());
        for (const auto& [indexPath, weak] : cells_) {
            if (auto cell = weak.lock())
                shown.emplace_back(indexPath, std::move(cell));
        }
        return shown;
    }

private:
    // Takes the cell off its index path; false when it had none.
    bool forget(const UIView& cell)
    {
        const auto found = indexPaths_.find(&cell);
        if (found == indexPaths_.end())
            return false;
        cells_.erase(found->second);
        indexPaths_.erase(found);
        return true;
    }

    void retire(std::shared_ptr<Cell> cell)
    {
        cell->removeFromSuperview();
        if (const auto& identifier = cell->reuseIdentifier()) {
            waiting_.insert(cell.get());
            reuseQueue_[*identifier].push_back(std::move(cell));
        }
    }

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> reuseQueue_;
    // The cells in reuseQueue_.
    std::unordered_set<const UIView*> waiting_;
    // The holder's subviews keep the cells alive: each entry here is one of them, and so is
    // each key of indexPaths_, its mirror.
    std::map<NSIndexPath, std::weak_ptr<Cell>> cells_;
    std::unordered_map<const UIView*, NSIndexPath> indexPaths_;
    // A cell left by some other way since the last arrangement: the cells after it have yet to
    // move up.
    bool hasGap_ = false;
};
