#pragma once

#include "UIKit/NSIndexPath.h"
#include "UIKit/UIScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <typename Cell> class CellRegistry;
class UICollectionViewCell;

/// A scrolling grid of items, each a cell at an index path. There is no data source: code
/// puts cells in, either directly (addCell()) or through a cell factory registered for a
/// reuse identifier (dequeueReusableCellWithReuseIdentifier()). The cells are its own
/// subviews, as on the platform, laid out in index-path order in rows from the top-left:
/// itemSize() each, itemSpacing() apart across and down, as many to a row as fit its width
/// (at least one); the content size follows. A cell that leaves (removeCellAtIndexPath(),
/// or another cell put at its index path) waits in the reuse queue of its reuse identifier.
/// Main thread only.
class UICollectionView : public UIScrollView {
public:
    using CellFactory
        = std::function<std::shared_ptr<UICollectionViewCell>(const std::string& reuseIdentifier)>;

    UICollectionView();
    explicit UICollectionView(const CGRect& frame);
    ~UICollectionView() override;

    /// 50 by 50 by default; sides below 0, or not numbers, are taken as 0.
    CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    /// 10 by default; below 0, or not a number, is taken as 0.
    double itemSpacing() const { return itemSpacing_; }
    void setItemSpacing(double spacing);

    /// Makes factory the maker of new cells for reuseIdentifier; it should give cells of
    /// that reuse identifier.
    void registerCell(std::string reuseIdentifier, CellFactory factory);
    /// A cell of reuseIdentifier shown at indexPath: one from the reuse queue (after its
    /// prepareForReuse()), else one from the factory; none when neither has one.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(
        const std::string& reuseIdentifier, const NSIndexPath& indexPath);
    /// Shows cell at indexPath, moving it from its place in this view or in any other view.
    /// A null cell is ignored.
    void addCell(const std::shared_ptr<UICollectionViewCell>& cell, const NSIndexPath& indexPath);
    /// Does nothing when no cell shows at indexPath.
    void removeCellAtIndexPath(const NSIndexPath& indexPath);

    /// None when no cell shows there.
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath) const;
    /// In index-path order.
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    /// None for a cell that is not one of this view's.
    std::optional<NSIndexPath> indexPathForCell(const UICollectionViewCell& cell) const;

    /// Places the cells.
    void layoutSubviews() override;
    /// A cell taken out by whatever means is no longer one of this view's.
    void willRemoveSubview(UIView& subview) override;

private:
    void arrangeCells();
    // Places only the last cell, which nothing else moved for; false when the others must move
    // too, because the width changed since they were placed.
    bool arrangeLastCell(UICollectionViewCell& cell);
    // The frame of the cell at position (0 for the first); the content's height for count cells.
    CGRect frameForCell(std::size_t position) const;
    double contentHeight(std::size_t count) const;
    // How many more items fit across after the first (floor, not converted: a huge width would
    // overflow an integer).
    double moreItemsAcross() const;

    std::unique_ptr<CellRegistry<UICollectionViewCell>> cells_;
    CGSize itemSize_ {50, 50};
    double itemSpacing_ = 10;
    // The width the cells were last all placed for.
    std::optional<double> arrangedWidth_;
};
