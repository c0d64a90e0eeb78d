#pragma once

#include "UIKit/NSIndexPath.h"
#include "UIKit/UIScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <typename Cell> class CellRegistry;
class UITableViewCell;
class UITableViewWrapperView;

/// Where a table view keeps its cells, as the platform's versions differ: in a
/// "UITableViewWrapperView" between the table and them, or as the table's own subviews.
enum class UITableViewCellParent { wrapperView, tableView };

/// A scrolling column of rows, each a cell at an index path. There is no data source: code
/// puts cells in, either directly (addCell()) or through a cell factory registered for a
/// reuse identifier (dequeueReusableCellWithIdentifier()). The cells are subviews of the
/// cell parent chosen at construction (a wrapper view by default) and are stacked
/// rowHeight() apart in index-path order, as wide as the table; the content size follows.
/// A cell that leaves the table (removeCellAtIndexPath(), or another cell put at its index
/// path) waits in the reuse queue of its reuse identifier. Main thread only.
class UITableView : public UIScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>(const std::string& reuseIdentifier)>;

    UITableView();
    explicit UITableView(
        const CGRect& frame, UITableViewCellParent cellParent = UITableViewCellParent::wrapperView);
    ~UITableView() override;

    UITableViewCellParent cellParent() const
    {
        return wrapper_ ? UITableViewCellParent::wrapperView : UITableViewCellParent::tableView;
    }

    /// 66 by default; a height below 0, or not a number, is taken as 0.
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);

    /// Makes factory the maker of new cells for reuseIdentifier; it should give cells of
    /// that reuse identifier.
    void registerCell(std::string reuseIdentifier, CellFactory factory);
    /// A cell of reuseIdentifier shown at indexPath: one from the reuse queue (after its
    /// prepareForReuse()), else one from the factory; none when neither has one.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(
        const std::string& reuseIdentifier, const NSIndexPath& indexPath);
    /// Shows cell at indexPath, moving it from its place in this table or in any other view.
    /// A null cell is ignored.
    void addCell(const std::shared_ptr<UITableViewCell>& cell, const NSIndexPath& indexPath);
    /// Does nothing when no cell shows at indexPath.
    void removeCellAtIndexPath(const NSIndexPath& indexPath);

    /// None when no cell shows there.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath) const;
    /// In index-path order.
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    /// None for a cell that is not one of this table's.
    std::optional<NSIndexPath> indexPathForCell(const UITableViewCell& cell) const;

    /// Places the wrapper view, if any, and the cells.
    void layoutSubviews() override;
    /// A cell taken out by whatever means is no longer one of this table's.
    void willRemoveSubview(UIView& subview) override;

private:
    // The cells' superview: the wrapper view, or the table itself.
    UIView& cellHolder();
    void arrangeCells();
    // Places only the last cell, which nothing else moved for; false when the others must move
    // too, because the width changed since they were placed.
    bool arrangeLastCell(UITableViewCell& cell);
    // Sizes the wrapper, if any, and the content for count rows.
    void fitToRows(std::size_t count);

    // Shared with the wrapper view, which reports what leaves it and may outlive the table.
    std::shared_ptr<CellRegistry<UITableViewCell>> cells_;
    // None when the table holds its cells itself.
    std::shared_ptr<UITableViewWrapperView> wrapper_;
    double rowHeight_ = 66;
    // The width the cells were last all placed for.
    std::optional<double> arrangedWidth_;
};
