#include "viewtree/attributes/UIView+AbsoluteFrame.h"
#include "viewtree/attributes/UIView+Frame.h"

#include "support/WindowTest.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace velmora;

class FrameTest : public WindowTest { };

TEST_F(FrameTest, AnImageViewReportsItsFocusedFrameOnlyWhenItGrowsWithAFocusedAncestor)
{
    const auto cell = std::make_shared<UIView>(CGRectMake(0, 0, 600, 400));
    const auto holder = std::make_shared<UIView>(CGRectMake(0, 0, 600, 400));
    const auto poster = std::make_shared<UIImageView>(CGRectMake(100, 100, 200, 100));
    cell->addSubview(holder);
    holder->addSubview(poster);

    EXPECT_EQ(velmoraFrame(*poster), CGRectMake(100, 100, 200, 100)) << "no ancestor focused";
    cell->setFocused(true);
    EXPECT_EQ(velmoraFrame(*poster), CGRectMake(100, 100, 200, 100)) << "not adjusting";
    poster->setAdjustsImageWhenAncestorFocused(true);
    // The guide is the frame grown by a tenth around its centre: (-10, -5, 220, 110).
    EXPECT_EQ(velmoraFrame(*poster), CGRectMake(90, 95, 220, 110)) << "a focused grandparent counts";
    cell->setFocused(false);
    poster->setFocused(true);
    EXPECT_EQ(velmoraFrame(*poster), CGRectMake(100, 100, 200, 100)) << "its own focus is not an ancestor's";
}

TEST_F(FrameTest, AbsoluteFramesAreInWindowCoordinates)
{
    const auto panel = std::make_shared<UIView>(CGRectMake(100, 50, 800, 600));
    const auto row = std::make_shared<UIView>(CGRectMake(10, 20, 300, 100));
    window_->addSubview(panel);
    panel->addSubview(row);
    panel->setBounds(CGRectMake(0, 30, 800, 600)); // scrolled by 30

    EXPECT_EQ(absoluteFrame(*row, velmoraFrame(*row)), CGRectMake(110, 40, 300, 100));
    EXPECT_EQ(absoluteFrame(*window_, CGRectMake(5, 6, 7, 8)), CGRectMake(5, 6, 7, 8)) << "no superview";
}

TEST_F(FrameTest, AWorkerThreadReadsThroughTheMainThread)
{
    const auto view = std::make_shared<UIView>(CGRectMake(40, 30, 20, 10));
    window_->addSubview(view);
    CGRect absolute {};
    std::atomic<bool> done {false};
    std::jthread worker([&] {
        absolute = absoluteFrame(*view, velmoraFrame(*view));
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(absolute, CGRectMake(40, 30, 20, 10));
}
