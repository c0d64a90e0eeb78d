#pragma once

#include "UIKit/NSIndexPath.h"
#include "UIKit/UIView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The cells of a table or collection view: which cell shows at which index path, the
// factories registered per reuse identifier, and the cells waiting to be reused. The holder
// view that every call names (a table's wrapper view, or the collection view itself) keeps
// its cells alive as subviews; this keeps them weakly and counts a cell only while it is
// still the holder's subview, so a cell removed some other way simply stops counting.
// Main thread only.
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
    // that showed there before leaves the holder and waits for reuse.
    void place(UIView& holder, const std::shared_ptr<Cell>& cell, const NSIndexPath& indexPath)
    {
        std::erase_if(cells_,
            [&](const auto& entry) { return entry.second.lock() == cell || !counted(holder, entry.second); });
        // A cell put back by hand no longer waits for reuse.
        if (const auto& identifier = cell->reuseIdentifier())
            std::erase(reuseQueue_[*identifier], cell);
        auto replaced = cellAt(holder, indexPath);
        cells_[indexPath] = cell;
        if (cell->superview().get() != &holder)
            holder.addSubview(cell);
        if (replaced)
            retire(std::move(replaced));
    }

    // The cell at indexPath leaves the holder and waits for reuse.
    void remove(const UIView& holder, const NSIndexPath& indexPath)
    {
        auto cell = cellAt(holder, indexPath);
        cells_.erase(indexPath);
        if (cell)
            retire(std::move(cell));
    }

    std::shared_ptr<Cell> cellAt(const UIView& holder, const NSIndexPath& indexPath) const
    {
        const auto found = cells_.find(indexPath);
        return found == cells_.end() ? nullptr : counted(holder, found->second);
    }

    std::optional<NSIndexPath> indexPathOf(const UIView& holder, const Cell& cell) const
    {
        for (const auto& [indexPath, weak] : cells_) {
            if (const auto shown = counted(holder, weak); shown.get() == &cell)
                return indexPath;
        }
        return std::nullopt;
    }

    // In index-path order.
    std::vector<Entry> entries(const UIView& holder) const
    {
        std::vector<Entry> shown;
        for (const auto& [indexPath, weak] : cells_) {
            if (auto cell = counted(holder, weak))
                shown.emplace_back(indexPath, std::move(cell));
        }
        return shown;
    }

private:
    static std::shared_ptr<Cell> counted(const UIView& holder, const std::weak_ptr<Cell>& weak)
    {
        auto cell = weak.lock();
        return cell && cell->superview().get() == &holder ? cell : nullptr;
    }

    void retire(std::shared_ptr<Cell> cell)
    {
        cell->removeFromSuperview();
        if (const auto& identifier = cell->reuseIdentifier())
            reuseQueue_[*identifier].push_back(std::move(cell));
    }

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> reuseQueue_;
    std::map<NSIndexPath, std::weak_ptr<Cell>> cells_;
};
