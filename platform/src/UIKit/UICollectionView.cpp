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
    cells_->place(*this, cell, indexPath);
    arrangeCells();
    cell->contentView(); // sized by the cell's frame, now placed
}

void UICollectionView::removeCellAtIndexPath(const NSIndexPath& indexPath)
{
    assertMainThread();
    cells_->remove(*this, indexPath);
    arrangeCells();
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(
    const NSIndexPath& indexPath) const
{
    return cells_->cellAt(*this, indexPath);
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const
{
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (auto& [indexPath, cell] : cells_->entries(*this))
        cells.push_back(std::move(cell));
    return cells;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const
{
    return cells_->indexPathOf(*this, cell);
}

void UICollectionView::arrangeCells()
{
    const double width = bounds().size.width;
    const double stepAcross = itemSize_.width + itemSpacing_;
    const double stepDown = itemSize_.height + itemSpacing_;
    const auto entries = cells_->entries(*this);
    std::size_t perRow = 1;
    if (stepAcross > 0 && width > itemSize_.width) {
        // Counted in doubles first: a huge width must not overflow the conversion.
        const double more = std::floor((width - itemSize_.width) / stepAcross);
        perRow = more >= static_cast<double>(entries.size()) ? std::max<std::size_t>(entries.size(), 1)
                                                             : 1 + static_cast<std::size_t>(more);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double column = static_cast<double>(i % perRow);
        const double row = static_cast<double>(i / perRow);
        const CGRect frame {{column * stepAcross, row * stepDown}, itemSize_};
        if (entries[i].second->frame() != frame)
            entries[i].second->setFrame(frame);
    }
    const std::size_t rows = (entries.size() + perRow - 1) / perRow;
    const double height = rows == 0 ? 0 : static_cast<double>(rows) * stepDown - itemSpacing_;
    setContentSize({width, height});
}

void UICollectionView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    arrangeCells();
}
