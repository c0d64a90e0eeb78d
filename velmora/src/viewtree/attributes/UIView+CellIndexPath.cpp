/*
 * Finds a cell's place in its table or collection view and writes such a place as text. The cell's
 * own type decides which kind of container is looked for up the superview chain. Nothing is
 * stored, so a cell that has moved gives its new place on the next read.
 */
#include "viewtree/attributes/UIView+CellIndexPath.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>

namespace velmora {

namespace {

// The nearest container of the type settles the answer: if it does not know the cell, containers
// further out are not asked.
template <typename Container, typename Cell> std::optional<NSIndexPath> indexPathInEnclosing(const Cell& cell)
{
    for (auto ancestor = cell.superview(); ancestor; ancestor = ancestor->superview()) {
        if (const auto* container = dynamic_cast<const Container*>(ancestor.get()))
            return container->indexPathForCell(cell);
    }
    return std::nullopt;
}

} // namespace

std::optional<NSIndexPath> cellIndexPath(UIView& cell)
{
    return runOnMainThread([&]() -> std::optional<NSIndexPath> {
        if (const auto* tableCell = dynamic_cast<const UITableViewCell*>(&cell))
            return indexPathInEnclosing<UITableView>(*tableCell);
        if (const auto* collectionCell = dynamic_cast<const UICollectionViewCell*>(&cell))
            return indexPathInEnclosing<UICollectionView>(*collectionCell);
        return std::nullopt;
    });
}

std::string indexPathText(const NSIndexPath& indexPath)
{
    // The row comes first, although index paths order section before row: section 2, row 5 is
    // "{5;2}".
    return "{" + std::to_string(indexPath.row()) + ";" + std::to_string(indexPath.section()) + "}";
}

} // namespace velmora
