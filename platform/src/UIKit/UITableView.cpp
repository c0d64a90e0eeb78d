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

UITableView::UITableView(const CGRect& frame, UITableViewCellParent cellParent)
    : UIScrollView(frame)
    , wrapper_(cellParent == UITableViewCellParent::wrapperView ? std::make_shared<UITableViewWrapperView>()
                                                                : nullptr)
    , cells_(std::make_unique<CellRegistry<UITableViewCell>>())
{
}

UITableView::~UITableView() = default;

UIView& UITableView::cellHolder()
{
    return wrapper_ ? static_cast<UIView&>(*wrapper_) : *this;
}

const UIView& UITableView::cellHolder() const
{
    return wrapper_ ? static_cast<const UIView&>(*wrapper_) : *this;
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
    cells_->place(cellHolder(), cell, indexPath);
    arrangeCells();
    cell->contentView(); // sized by the cell's frame, now placed
}

void UITableView::removeCellAtIndexPath(const NSIndexPath& indexPath)
{
    assertMainThread();
    cells_->remove(cellHolder(), indexPath);
    arrangeCells();
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const
{
    return cells_->cellAt(cellHolder(), indexPath);
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const
{
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (auto& [indexPath, cell] : cells_->entries(cellHolder()))
        cells.push_back(std::move(cell));
    return cells;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const
{
    return cells_->indexPathOf(cellHolder(), cell);
}

void UITableView::arrangeCells()
{
    // A table still in its constructor cannot take subviews: its first layout pass does this.
    if (weak_from_this().expired())
        return;
    if (wrapper_ && wrapper_->superview().get() != this)
        insertSubview(wrapper_, 0);

    const double width = bounds().size.width;
    double y = 0;
    for (const auto& [indexPath, cell] : cells_->entries(cellHolder())) {
        const CGRect frame = CGRectMake(0, y, width, rowHeight_);
        if (cell->frame() != frame)
            cell->setFrame(frame);
        y += rowHeight_;
    }
    const CGRect wrapperFrame = CGRectMake(0, 0, width, std::max(y, bounds().size.height));
    if (wrapper_ && wrapper_->frame() != wrapperFrame)
        wrapper_->setFrame(wrapperFrame);
    setContentSize({width, y});
}

void UITableView::layoutSubviews()
{
    UIScrollView::layoutSubviews();
    arrangeCells();
}
