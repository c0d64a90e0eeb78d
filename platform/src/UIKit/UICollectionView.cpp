/*
 * Lays out its cells as a grid, filling rows from the left in the order the cell registry lists
 * them, and sizes the scrollable content to fit. Adding a cell tries to place just that one at the
 * end; other changes go through arrangeCells(), which recomputes every frame. Both ways take their
 * geometry from frameForCell() and contentHeight(), which share moreItemsAcross() and so agree on
 * the columns.
 */
#include "UIKit/UICollectionView.h"

#include "CellRegistry.h"

#include "Foundation/NSThread.h"
#include "UIKit/UICollectionViewCell.h"

#include <algorithm>
#include <cmath>

static double nonNegative(double value)
{
    return value > 0 ? value : 0; // also catches NaN
}

UICollectionView::UICollectionView()
    : UICollectionView(CGRectZero)
{
}

UICollectionView::UICollectionView(const CGRect& frame)
    : UIScrollView(frame)
    , cells_(std::make_unique<CellRegistry<UICollectionViewCell>>())
{
}

// Defined here, where CellRegistry is a complete type, as the unique_ptr needs to delete it.
UICollectionView::~UICollectionView() = default;

void UICollectionView::setItemSize(CGSize size)
{
    assertMainThread();
    itemSize_ = {nonNegative(size.width), nonNegative(size.height)};
    arrangeCells();
}

void UICollectionView::setItemSpacing(double spacing)
{
    assertMainThread();
    itemSpacing_ = nonNegative(spacing);
    arrangeCells();
}

void UICollectionView::registerCell(std::string reuseIdentifier, CellFactory factory)
{
    assertMainThread();
    cells_->registerFactory(std::move(reuseIdentifier), std::move(factory));
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string& reuseIdentifier, const NSIndexPath& indexPath)
{
    assertMainThread();
    // The cell is already placed at indexPath when it is returned, so the caller need not add it.
    auto cell = cells_->makeCell(reuseIdentifier);
    addCell(cell, indexPath);
    return cell;
}

void UICollectionView::addCell(
    const std::shared_ptr<UICollectionViewCell>& cell, const NSIndexPath& indexPath)
{
    assertMainThread();
    // A collection view still in its constructor cannot take subviews.
    if (!cell || weak_from_this().expired())
        return;
    // The short way serves only when place() returns true and the width is still the one last
    // arranged for; otherwise every cell is arranged again.
    if (!cells_->place(*this, cell, indexPath) || !arrangeLastCell(*cell))
        arrangeCells();
    cell->contentView(); // sized by the cell's frame, now placed
}

void UICollectionView::removeCellAtIndexPath(const NSIndexPath& indexPath)
{
    assertMainThread();
    cells_->remove(indexPath);
    arrangeCells();
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(
    const NSIndexPath& indexPath) const
{
    return cells_->cellAt(indexPath);
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const
{
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (auto& [indexPath, cell] : cells_->entries())
        cells.push_back(std::move(cell));
    return cells;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const
{
    return cells_->indexPathOf(cell);
}

// How many items fit in a row beside the first. Width 320, items of 100 and spacing 10 give (320 -
// 100) / 110 = 2, so three columns. It stays a double because a tiny step can make it too large
// for an integer; a step of 0 gives one column.
double UICollectionView::moreItemsAcross() const
{
    const double width = bounds().size.width;
    const double stepAcross = itemSize_.width + itemSpacing_;
    return stepAcross > 0 && width > itemSize_.width ? std::floor((width - itemSize_.width) / stepAcross) : 0;
}

CGRect UICollectionView::frameForCell(std::size_t position) const
{
    const double more = moreItemsAcross();
    std::size_t column = position;
    std::size_t row = 0;
    // When this is false, the position fits in the first row. When true, more is below position
    // and so can be converted. With more at 2, position 7 goes to column 1 of row 2.
    if (more < static_cast<double>(position)) {
        const std::size_t perRow = 1 + static_cast<std::size_t>(more);
        column = position % perRow;
        row = position / perRow;
    }
    return {{static_cast<double>(column) * (itemSize_.width + itemSpacing_),
                static_cast<double>(row) * (itemSize_.height + itemSpacing_)},
        itemSize_};
}

double UICollectionView::contentHeight(std::size_t count) const
{
    if (count == 0)
        return 0;
    const double more = moreItemsAcross();
    // The division rounds up so that a part-filled row counts: 7 cells in rows of 3 give (7 + 2) /
    // 3 = 3 rows.
    const std::size_t rows = more >= static_cast<double>(count)
        ? 1
        : (count + static_cast<std::size_t>(more)) / (1 + static_cast<std::size_t>(more));
    // No spacing follows the last row: 3 rows of height 50 with spacing 10 take 170.
    return static_cast<double>(rows) * (itemSize_.height + itemSpacing_) - itemSpacing_;
}

void UICollectionView::arrangeCells()
{
    const auto entries = cells_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CGRect frame = frameForCell(i);
        // Cells already in place are not given their frame again.
        if (entries[i].second->frame() != frame)
            entries[i].second->setFrame(frame);
    }
    // Remembers the width these frames were computed for; arrangeLastCell() compares against it.
    arrangedWidth_ = bounds().size.width;
    cells_->didArrangeCells();
    setContentSize({bounds().size.width, contentHeight(entries.size())});
}

bool UICollectionView::arrangeLastCell(UICollectionViewCell& cell)
{
    // At another width the number of columns may differ, so the frames of the earlier cells may no
    // longer hold.
    if (arrangedWidth_ != bounds().size.width)
        return false;
    const std::size_t count = cells_->count();
    // Needs at least one cell in the registry, since count is unsigned; addCell() calls this only
    // after place().
    const CGRect frame = frameForCell(count - 1);
    if (cell.frame() != frame)
        cell.setFrame(frame);
    setContentSize({bounds().size.width, contentHeight(count)});
    return true;
}

void UICollectionView::willRemoveSubview(UIView& subview)
{
    UIScrollView::willRemoveSubview(subview);
    // Lets the registry know of a cell that leaves by any route, not just through
    // removeCellAtIndexPath().
    cells_->subviewWillLeave(subview);
}

void UICollectionView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    // The bounds may have a new width, which changes the columns and the content size.
    arrangeCells();
}
