#include "UIKit/UITableView.h"

#include "CellRegistry.h"
#include "UITableViewWrapperView.h"

#include "Foundation/NSThread.h"
#include "UIKit/UITableViewCell.h"

#include <algorithm>

UITableView::UITableView()
    : UITableView(CGRectZero)
{
}

// What the wrapper view reports of a subview that leaves it, for as long as the registry lives.
static std::function<void(UIView&)> reportingTo(const std::shared_ptr<CellRegistry<UITableViewCell>>& cells)
{
    return [weakCells = std::weak_ptr(cells)](UIView& subview) {
        if (const auto cells = weakCells.lock())
            cells->subviewWillLeave(subview);
    };
}

UITableView::UITableView(const CGRect& frame, UITableViewCellParent cellParent)
    : UIScrollView(frame)
    , cells_(std::make_shared<CellRegistry<UITableViewCell>>())
    , wrapper_(cellParent == UITableViewCellParent::wrapperView
              ? std::make_shared<UITableViewWrapperView>(reportingTo(cells_))
              : nullptr)
{
}

UITableView::~UITableView() = default;

UIView& UITableView::cellHolder()
{
    return wrapper_ ? static_cast<UIView&>(*wrapper_) : *this;
}

void UITableView::setRowHeight(double height)
{
    assertMainThread();
    rowHeight_ = height > 0 ? height : 0; // also catches NaN
    arrangeCells();
}

void UITableView::registerCell(std::string reuseIdentifier, CellFactory factory)
{
    assertMainThread();
    cells_->registerFactory(std::move(reuseIdentifier), std::move(factory));
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(
    const std::string& reuseIdentifier, const NSIndexPath& indexPath)
{
    assertMainThread();
    auto cell = cells_->makeCell(reuseIdentifier);
    addCell(cell, indexPath);
    return cell;
}

void UITableView::addCell(const std::shared_ptr<UITableViewCell>& cell, const NSIndexPath& indexPath)
{
    assertMainThread();
    // A table still in its constructor cannot take subviews.
    if (!cell || weak_from_this().expired())
        return;
    if (!cells_->place(cellHolder(), cell, indexPath) || !arrangeLastCell(*cell))
        arrangeCells();
    cell->contentView(); // sized by the cell's frame, now placed
}

void UITableView::removeCellAtIndexPath(const NSIndexPath& indexPath)
{
    assertMainThread();
    cells_->remove(indexPath);
    arrangeCells();
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const
{
    return cells_->cellAt(indexPath);
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const
{
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (auto& [indexPath, cell] : cells_->entries())
        cells.push_back(std::move(cell));
    return cells;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const
{
    return cells_->indexPathOf(cell);
}

void UITableView::arrangeCells()
{
    // A table still in its constructor cannot take subviews: its first layout pass does this.
    if (weak_from_this().expired())
        return;
    if (wrapper_ && wrapper_->superview().get() != this)
        insertSubview(wrapper_, 0);

    const double width = bounds().size.width;
    const auto entries = cells_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CGRect frame = CGRectMake(0, static_cast<double>(i) * rowHeight_, width, rowHeight_);
        if (entries[i].second->frame() != frame)
            entries[i].second->setFrame(frame);
    }
    arrangedWidth_ = width;
    cells_->didArrangeCells();
    fitToRows(entries.size());
}

bool UITableView::arrangeLastCell(UITableViewCell& cell)
{
    const double width = bounds().size.width;
    if (arrangedWidth_ != width || (wrapper_ && wrapper_->superview().get() != this))
        return false;
    const std::size_t count = cells_->count();
    const CGRect frame = CGRectMake(0, static_cast<double>(count - 1) * rowHeight_, width, rowHeight_);
    if (cell.frame() != frame)
        cell.setFrame(frame);
    fitToRows(count);
    return true;
}

void UITableView::fitToRows(std::size_t count)
{
    const double width = bounds().size.width;
    const double height = static_cast<double>(count) * rowHeight_;
    const CGRect wrapperFrame = CGRectMake(0, 0, width, std::max(height, bounds().size.height));
    if (wrapper_ && wrapper_->frame() != wrapperFrame)
        wrapper_->setFrame(wrapperFrame);
    setContentSize({width, height});
}

void UITableView::willRemoveSubview(UIView& subview)
{
    UIScrollView::willRemoveSubview(subview);
    if (!wrapper_)
        cells_->subviewWillLeave(subview);
}

void UITableView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    arrangeCells();
}
