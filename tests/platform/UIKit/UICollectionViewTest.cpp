/*
 * Checks how a collection view ties cells to index paths, lays them out in rows and reuses them. A
 * cell enters through addCell or through dequeueing, which also gives it its index path. Frames
 * depend on the cells present, the item size, the spacing and the grid's width. Taking a cell out,
 * through the grid or by hand, must also end its index path.
 */
#include <UIKit/NSIndexPath.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Item comes first and section second, the reverse of how index paths are usually read aloud.
static NSIndexPath item(std::int64_t item, std::int64_t section = 0)
{
    return NSIndexPath::indexPathForItem(item, section);
}

TEST(UICollectionViewTest, CellsAreSubviewsThatKnowTheirIndexPaths)
{
    const auto grid = std::make_shared<UICollectionView>(CGRectMake(0, 0, 400, 400));
    const auto cell = std::make_shared<UICollectionViewCell>("poster");
    grid->addCell(cell, item(1, 1));
    EXPECT_EQ(cell->superview(), grid);
    EXPECT_EQ(grid->indexPathForCell(*cell), item(1, 1));
    EXPECT_EQ(grid->indexPathForCell(*cell)->item(), 1);
    EXPECT_EQ(grid->cellForItemAtIndexPath(item(1, 1)), cell);
    ASSERT_EQ(cell->subviews().size(), 1u);
    EXPECT_EQ(cell->contentView()->className(), "UIView");
    EXPECT_TRUE(cell->canBecomeFocused());

    // Lookup goes by the cell object, not its reuse identifier: this temporary is also a "poster"
    // but was never added.
    EXPECT_EQ(grid->indexPathForCell(UICollectionViewCell("poster")), std::nullopt);
    grid->removeCellAtIndexPath(item(1, 1));
    EXPECT_EQ(grid->indexPathForCell(*cell), std::nullopt);
    grid->addCell(nullptr, item(0)); // ignored
    EXPECT_TRUE(grid->visibleCells().empty());
}

// A grid two items across with three cells, at items 0 to 2.
static std::shared_ptr<UICollectionView> gridOfThree(
    std::vector<std::shared_ptr<UICollectionViewCell>>& cells)
{
    // Two items need 100 + 20 + 100 = 220 points and fit in 250; a third would need 340. The cells
    // also go into the caller's vector, so that tests can still reach one after it leaves the
    // grid.
    const auto grid = std::make_shared<UICollectionView>(CGRectMake(0, 0, 250, 400));
    grid->setItemSize({100, 50});
    grid->setItemSpacing(20);
    for (int i = 0; i < 3; ++i) {
        cells.push_back(std::make_shared<UICollectionViewCell>());
        grid->addCell(cells.back(), item(i));
    }
    return grid;
}

TEST(UICollectionViewTest, ItemsFillRowsFromTheTopLeft)
{
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    const auto grid = gridOfThree(cells);
    EXPECT_EQ(cells[0]->frame(), CGRectMake(0, 0, 100, 50));
    EXPECT_EQ(cells[1]->frame(), CGRectMake(120, 0, 100, 50));
    EXPECT_EQ(cells[2]->frame(), CGRectMake(0, 70, 100, 50)) << "two fit across 250 points";
    // The second row starts at 50 + 20 = 70 and ends at 120. No spacing follows the last row, and
    // the width is the grid's 250, not the 220 in use.
    EXPECT_EQ(grid->contentSize(), CGSizeMake(250, 120));

    // The grid is now narrower than one item, so a plain division would give zero columns. One per
    // row puts the second cell at y 70.
    grid->setFrame(CGRectMake(0, 0, 50, 400));
    grid->layoutIfNeeded();
    EXPECT_EQ(cells[1]->frame(), CGRectMake(0, 70, 100, 50)) << "at least one to a row";
}

TEST(UICollectionViewTest, ACellTakenOutByHandLeavesNoGapForTheNextOne)
{
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    const auto grid = gridOfThree(cells);
    // This bypasses removeCellAtIndexPath, yet the grid must forget the index path as well.
    cells[0]->removeFromSuperview();
    EXPECT_EQ(grid->indexPathForCell(*cells[0]), std::nullopt);
    EXPECT_EQ(grid->cellForItemAtIndexPath(item(0)), nullptr);
    cells.push_back(std::make_shared<UICollectionViewCell>());
    grid->addCell(cells.back(), item(3));
    EXPECT_EQ(grid->visibleCells(), (std::vector {cells[1], cells[2], cells[3]}));
    // Places come from the order of the cells present, not from item numbers: items 1, 2 and 3
    // take the first, second and third place.
    EXPECT_EQ(cells[1]->frame(), CGRectMake(0, 0, 100, 50));
    EXPECT_EQ(cells[2]->frame(), CGRectMake(120, 0, 100, 50));
    EXPECT_EQ(cells[3]->frame(), CGRectMake(0, 70, 100, 50));
    EXPECT_EQ(grid->contentSize(), CGSizeMake(250, 120));
}

TEST(UICollectionViewTest, DequeuedCellsComeFromTheFactory)
{
    const auto grid = std::make_shared<UICollectionView>(CGRectMake(0, 0, 400, 400));
    grid->registerCell("poster",
        [](const std::string& identifier) { return std::make_shared<UICollectionViewCell>(identifier); });
    const auto cell = grid->dequeueReusableCellWithReuseIdentifier("poster", item(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "poster");
    EXPECT_EQ(grid->indexPathForCell(*cell), item(0));
    grid->removeCellAtIndexPath(item(0));
    // The cell removed above comes back as the same object under its new index path, without a
    // second one being made.
    EXPECT_EQ(grid->dequeueReusableCellWithReuseIdentifier("poster", item(3)), cell);
    // No factory was registered for "banner", so there is nothing to return.
    EXPECT_EQ(grid->dequeueReusableCellWithReuseIdentifier("banner", item(4)), nullptr);
}
