/*
 * Drives a table by hand, adding, dequeuing and removing cells, and checks the index paths, frames
 * and view hierarchy that result. Rows stack by index path whatever the order they were added in,
 * and close up when one goes. A cell taken out through the table, or replaced in its row, waits
 * for reuse and comes back before the factory is asked for a new one. The tests also cover cells
 * that leave without the table's own methods, and both kinds of cell parent.
 */
#include <UIKit/NSIndexPath.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Counts its reuses, which tells a recycled cell from a new one.
class PosterRow final : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void prepareForReuse() override { ++reuses; }
    int reuses = 0;
};

// Shorthand that takes the row first and the section second: row(1, 1) is row 1 of section 1, and
// row(5) lies in section 0.
NSIndexPath row(std::int64_t row, std::int64_t section = 0)
{
    return NSIndexPath::indexPathForRow(row, section);
}

} // namespace

TEST(UITableViewTest, CellsKnowTheirIndexPathsWhileTheyAreInTheTable)
{
    const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 600));
    const auto first = std::make_shared<UITableViewCell>("row");
    const auto second = std::make_shared<UITableViewCell>("row");
    // Shares its reuse identifier with the others, so the lookup below has to go by the cell
    // itself.
    const auto elsewhere = std::make_shared<UITableViewCell>("row");
    table->addCell(first, row(0));
    table->addCell(second, row(1, 1));
    EXPECT_EQ(table->indexPathForCell(*first), row(0));
    EXPECT_EQ(table->indexPathForCell(*second), row(1, 1));
    EXPECT_EQ(table->indexPathForCell(*second)->row(), 1);
    EXPECT_EQ(table->indexPathForCell(*second)->section(), 1);
    EXPECT_EQ(table->indexPathForCell(*elsewhere), std::nullopt) << "a cell that is not in the table";
    EXPECT_EQ(table->cellForRowAtIndexPath(row(1, 1)), second);
    EXPECT_EQ(table->cellForRowAtIndexPath(row(5)), nullptr);

    // Adding a cell that is already in the table gives it a new path and frees the old one; row 0
    // is empty afterwards.
    table->addCell(first, row(2, 1));
    EXPECT_EQ(table->indexPathForCell(*first), row(2, 1)) << "moved, not copied";
    EXPECT_EQ(table->cellForRowAtIndexPath(row(0)), nullptr);

    // Goes around the table's own removal, and the lookup must still notice that the cell has
    // left.
    second->removeFromSuperview();
    EXPECT_EQ(table->indexPathForCell(*second), std::nullopt) << "removed some other way";
    const auto other = std::make_shared<UITableView>();
    // Joining another table takes the cell out of the first one. With second gone as well, the
    // first table has no visible cells left.
    other->addCell(first, row(7));
    EXPECT_EQ(table->indexPathForCell(*first), std::nullopt);
    EXPECT_EQ(other->indexPathForCell(*first), row(7));
    EXPECT_TRUE(table->visibleCells().empty());
}

TEST(UITableViewTest, CellsSitInAWrapperViewAndHoldAContentView)
{
    const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 600));
    const auto cell = std::make_shared<UITableViewCell>("row");
    table->addCell(cell, row(0));
    ASSERT_EQ(table->subviews().size(), 1u);
    // The table's single direct subview is the wrapper, and the cell sits one level below it.
    const auto wrapper = table->subviews()[0];
    EXPECT_EQ(wrapper->className(), "UITableViewWrapperView");
    EXPECT_EQ(cell->superview(), wrapper);
    ASSERT_EQ(cell->subviews().size(), 1u) << "the table gives the cell its content view";
    EXPECT_EQ(cell->subviews()[0], cell->contentView());
    EXPECT_EQ(cell->contentView()->className(), "UITableViewCellContentView");
    EXPECT_EQ(cell->contentView()->frame(), cell->bounds());
    EXPECT_TRUE(cell->canBecomeFocused());

    // A cell outside a table starts without a content view in its subviews; asking for contentView
    // creates and attaches it.
    const auto loose = std::make_shared<UITableViewCell>();
    EXPECT_TRUE(loose->subviews().empty());
    EXPECT_EQ(loose->contentView()->superview(), loose) << "made a subview on first use";
    EXPECT_EQ(loose->reuseIdentifier(), std::nullopt);
}

TEST(UITableViewTest, CellsCanBeTheTablesOwnSubviews)
{
    const auto table
        = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 100), UITableViewCellParent::tableView);
    EXPECT_EQ(table->cellParent(), UITableViewCellParent::tableView);
    EXPECT_EQ(std::make_shared<UITableView>()->cellParent(), UITableViewCellParent::wrapperView);
    table->setRowHeight(40);
    table->registerCell(
        "row", [](const std::string& identifier) { return std::make_shared<PosterRow>(identifier); });
    // Dequeuing also puts the cell into the table at that path, with no addCell needed. Row 1 goes
    // in before row 0 on purpose, to tell insertion order from row order.
    const auto second = table->dequeueReusableCellWithIdentifier("row", row(1));
    const auto first = std::make_shared<UITableViewCell>("row");
    table->addCell(first, row(0));
    // Subviews keep the order of insertion, while visibleCells below goes by index path.
    EXPECT_EQ(table->subviews(), (std::vector<std::shared_ptr<UIView>> {second, first})) << "no wrapper view";
    EXPECT_EQ(table->visibleCells(), (std::vector<std::shared_ptr<UITableViewCell>> {first, second}));
    EXPECT_EQ(table->indexPathForCell(*second), row(1));
    // One row of 40 lies above it. The two rows together give the content height of 80.
    EXPECT_EQ(second->frame(), CGRectMake(0, 40, 300, 40));
    EXPECT_EQ(first->contentView()->frame(), CGRectMake(0, 0, 300, 40));
    EXPECT_EQ(table->contentSize(), CGSizeMake(300, 80));

    table->removeCellAtIndexPath(row(0));
    EXPECT_EQ(first->superview(), nullptr);
    // The remaining cell moves up to y 0 as soon as the row above it is removed.
    EXPECT_EQ(second->frame(), CGRectMake(0, 0, 300, 40));
    // The removed cell had been added by hand, not made by the factory, and still comes back: its
    // reuse identifier is what counts.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("row", row(2)), first) << "reused";
    table->setFrame(CGRectMake(0, 0, 500, 100));
    table->layoutIfNeeded();
    EXPECT_EQ(table->subviews().size(), 2u);
    EXPECT_EQ(second->frame().size.width, 500);
}

TEST(UITableViewTest, RowsStackInIndexPathOrder)
{
    const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 100));
    table->setRowHeight(50);
    const auto last = std::make_shared<UITableViewCell>();
    const auto first = std::make_shared<UITableViewCell>();
    const auto middle = std::make_shared<UITableViewCell>();
    // Added out of order on purpose. Sections are compared before rows, so row 3 of section 0
    // comes ahead of row 0 of section 1.
    table->addCell(last, row(0, 2));
    table->addCell(first, row(3, 0));
    table->addCell(middle, row(0, 1));
    EXPECT_EQ(table->visibleCells(), (std::vector<std::shared_ptr<UITableViewCell>> {first, middle, last}));
    // The y follows the position among the cells present, not the row number: row 3 sits at 0
    // because nothing comes before it.
    EXPECT_EQ(first->frame(), CGRectMake(0, 0, 300, 50));
    EXPECT_EQ(middle->frame(), CGRectMake(0, 50, 300, 50));
    EXPECT_EQ(last->frame(), CGRectMake(0, 100, 300, 50));
    EXPECT_EQ(table->contentSize(), CGSizeMake(300, 150));

    table->removeCellAtIndexPath(row(0, 1));
    EXPECT_EQ(middle->superview(), nullptr);
    EXPECT_EQ(last->frame(), CGRectMake(0, 50, 300, 50));
    // Removing at a path without a cell does nothing.
    table->removeCellAtIndexPath(row(9, 9)); // nothing there

    table->setFrame(CGRectMake(0, 0, 500, 100));
    // A single pass must reach both the cell and the content view inside it.
    table->layoutIfNeeded();
    EXPECT_EQ(first->frame().size.width, 500);
    EXPECT_EQ(first->contentView()->frame().size.width, 500) << "the content view follows in the same pass";
}

TEST(UITableViewTest, ARowTakenOutByHandLeavesNoGapForTheNextOne)
{
    // Both cell parents are run through the same steps, as the gap must close in either
    // arrangement.
    for (const auto parent : {UITableViewCellParent::wrapperView, UITableViewCellParent::tableView}) {
        SCOPED_TRACE(parent == UITableViewCellParent::wrapperView ? "wrapper view" : "table view");
        const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 100), parent);
        table->setRowHeight(50);
        std::vector<std::shared_ptr<UITableViewCell>> cells;
        for (int i = 0; i < 3; ++i) {
            cells.push_back(std::make_shared<UITableViewCell>());
            table->addCell(cells.back(), row(i));
        }
        // The table's own removal method is not used, so the frames are checked after the next
        // addCell. The cells left then sit at 0, 50 and 100, and the content height is 150 for
        // three rows, not 200 for four.
        cells[1]->removeFromSuperview();
        EXPECT_EQ(table->indexPathForCell(*cells[1]), std::nullopt);
        cells.push_back(std::make_shared<UITableViewCell>());
        table->addCell(cells.back(), row(3));
        EXPECT_EQ(table->visibleCells(), (std::vector {cells[0], cells[2], cells[3]}));
        EXPECT_EQ(cells[2]->frame(), CGRectMake(0, 50, 300, 50));
        EXPECT_EQ(cells[3]->frame(), CGRectMake(0, 100, 300, 50));
        EXPECT_EQ(table->contentSize(), CGSizeMake(300, 150));
    }
}

TEST(UITableViewTest, DequeuedCellsComeFromTheFactoryOrTheReuseQueue)
{
    const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 300, 600));
    // Captured by reference, so it must outlive the calls to the factory. It tells a new cell from
    // a reused one.
    int made = 0;
    table->registerCell("poster", [&made](const std::string& identifier) {
        ++made;
        return std::make_shared<PosterRow>(identifier);
    });
    const auto first = table->dequeueReusableCellWithIdentifier("poster", row(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reuseIdentifier(), "poster");
    EXPECT_EQ(table->indexPathForCell(*first), row(0));
    EXPECT_EQ(made, 1);

    // Row 0 is still occupied and nothing waits for reuse yet, so the factory makes a second cell.
    // The first one is pushed out of its row and into the queue.
    const auto replacing = table->dequeueReusableCellWithIdentifier("poster", row(0));
    EXPECT_NE(replacing, first);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(first->superview(), nullptr) << "the cell it replaced left";
    const auto reused = table->dequeueReusableCellWithIdentifier("poster", row(1));
    EXPECT_EQ(reused, first) << "and waited to be reused";
    // The cast holds because the factory for this identifier makes PosterRow cells. One reuse
    // means prepareForReuse ran when the cell was handed out again, and not when it was first
    // made.
    EXPECT_EQ(std::static_pointer_cast<PosterRow>(reused)->reuses, 1);
    EXPECT_EQ(made, 2);

    // Puts the cell in the reuse queue; adding it back by hand has to take it out again. Otherwise
    // the next dequeue would pull a showing cell from row 3 to row 4.
    table->removeCellAtIndexPath(row(0));
    table->addCell(replacing, row(3)); // put back by hand
    EXPECT_NE(table->dequeueReusableCellWithIdentifier("poster", row(4)), replacing)
        << "a cell that shows again no longer waits for reuse";
    EXPECT_EQ(table->indexPathForCell(*replacing), row(3));

    // With no factory and no waiting cell for the identifier the result is null, and row 2 stays
    // empty.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("unknown", row(2)), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath(row(2)), nullptr);
}
