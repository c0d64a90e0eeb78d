/*
 * Checks the stack of image contexts: beginning pushes, ending pops, and the current context is
 * the one on top. Images taken from it must be copies with the right pixel size, scale and
 * opacity, and equal drawings must encode to equal PNG bytes. The stack outlives a test, so the
 * fixture empties it afterwards.
 */
#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGContext.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UIImage.h>

#include <gtest/gtest.h>

#include <limits>

// Whatever a test leaves open is closed again, so that tests stay apart.
class UIGraphicsTest : public ::testing::Test {
protected:
    // Eight is more than any test here leaves open. The surplus calls are harmless because ending
    // on an empty stack does nothing.
    void TearDown() override
    {
        for (int i = 0; i < 8; ++i)
            UIGraphicsEndImageContext();
    }
};

TEST_F(UIGraphicsTest, AnEmptySizeGivesNoContextAndNoImage)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The sizes are refused for different reasons: zero, negative, not a number, infinite, and
    // finite but far too wide at a million points.
    const CGSize sizes[] = {{0, 0}, {10, 0}, {0, 10}, {-5, 10}, {nan, 10}, {infinity, 10}, {1e6, 10}};
    UIGraphicsBeginImageContextWithOptions({4, 4}, /*opaque=*/false, 1);
    const auto outer = UIGraphicsGetCurrentContext();
    ASSERT_NE(outer, nullptr);
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " by " << size.height);
        // A refused size must still take a place on the stack. Otherwise the drawing code would
        // paint into the outer context, and the matching end below would close that one by
        // mistake.
        UIGraphicsBeginImageContextWithOptions(size, /*opaque=*/false, 0);
        EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr) << "never the outer context";
        EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
        UIGraphicsEndImageContext();
        EXPECT_EQ(UIGraphicsGetCurrentContext(), outer) << "the begin and end still pair up";
    }
    UIGraphicsEndImageContext();
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
    UIGraphicsEndImageContext(); // harmless on an empty stack
}

TEST_F(UIGraphicsTest, ContextsHaveTheirSizeScaleAndOpacity)
{
    // At scale 1 a width of 10.5 points needs 11 pixels, while the context still reports 10.5.
    UIGraphicsBeginImageContextWithOptions({10.5, 4}, /*opaque=*/true, 0);
    const auto context = UIGraphicsGetCurrentContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->scale(), 1) << "0 is the main screen's scale";
    EXPECT_EQ(context->size(), CGSizeMake(10.5, 4));
    EXPECT_TRUE(context->isOpaque());
    const auto opaque = UIGraphicsGetImageFromCurrentImageContext();
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->CGImage()->width(), 11u) << "a partly covered pixel counts";
    EXPECT_TRUE(opaque->CGImage()->isOpaque());
    EXPECT_EQ(opaque->CGImage()->pixelAt(0, 0), (CGImage::Pixel {0, 0, 0, 255})) << "opaque starts black";

    // This context is nested in the opaque one, and both stay open until TearDown. At scale 10,
    // 0.3 points give exactly 3 pixels: rounding up must not make 4, nor cutting off make 2.
    UIGraphicsBeginImageContextWithOptions({0.3, 2}, /*opaque=*/false, 10);
    const auto transparent = UIGraphicsGetImageFromCurrentImageContext();
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(transparent->scale(), 10);
    EXPECT_EQ(transparent->CGImage()->width(), 3u) << "no pixel lost to rounding";
    EXPECT_EQ(transparent->CGImage()->height(), 20u);
    EXPECT_EQ(transparent->size(), CGSizeMake(0.3, 2));
    EXPECT_EQ(transparent->CGImage()->pixelAt(1, 1), CGImage::Pixel {}) << "others start transparent";
    // Columns run from 0 to 2, so 3 is the first one outside and gives no pixel rather than the
    // nearest one.
    EXPECT_EQ(transparent->CGImage()->pixelAt(3, 0), std::nullopt);
}

TEST_F(UIGraphicsTest, AnImageIsACopyOfTheContextAtThatMoment)
{
    const auto red = std::make_shared<CALayer>();
    red->setFrame(CGRectMake(0, 0, 4, 4));
    red->setBackgroundColor(CGColor {1, 0, 0, 1});
    UIGraphicsBeginImageContextWithOptions({4, 4}, /*opaque=*/false, 1);
    // Taken before anything is drawn. If the image shared its pixels with the context, the red
    // fill below would show up in it too.
    const auto before = UIGraphicsGetImageFromCurrentImageContext();
    red->renderInContext(*UIGraphicsGetCurrentContext());
    const auto after = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    EXPECT_EQ(before->CGImage()->pixelAt(2, 2), CGImage::Pixel {});
    EXPECT_EQ(after->CGImage()->pixelAt(2, 2), (CGImage::Pixel {255, 0, 0, 255}));
}

TEST_F(UIGraphicsTest, EqualDrawingsGiveEqualPNGBytesAndAChangedPixelChangesThem)
{
    // Builds a new layer tree on each call, so equal bytes cannot come from a shared object. The
    // dot covers only the last pixel, at 15, 15 of a 16 by 16 image.
    const auto drawing = [](CGColor corner) {
        const auto root = std::make_shared<CALayer>();
        root->setFrame(CGRectMake(0, 0, 16, 16));
        root->setBackgroundColor(CGColor {0.2, 0.4, 0.6, 1});
        const auto dot = std::make_shared<CALayer>();
        dot->setFrame(CGRectMake(15, 15, 1, 1));
        dot->setBackgroundColor(corner);
        root->addSublayer(dot);
        return UIImagePNGRepresentation(*renderLayer(*root));
    };
    const auto first = drawing({1, 1, 1, 1});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(drawing({1, 1, 1, 1}), first);
    EXPECT_NE(drawing({1, 1, 0.99, 1}), first) << "one pixel, one step of blue";
}
