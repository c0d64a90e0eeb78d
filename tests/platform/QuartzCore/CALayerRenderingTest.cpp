#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CAShapeLayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIImage.h>

#include <gtest/gtest.h>

#include <limits>

using Pixel = CGImage::Pixel;

constexpr Pixel clear {};
constexpr Pixel red {255, 0, 0, 255};
constexpr Pixel green {0, 255, 0, 255};
constexpr Pixel blue {0, 0, 255, 255};
constexpr Pixel white {255, 255, 255, 255};

static std::shared_ptr<CALayer> layer(const CGRect& frame, std::optional<CGColor> background = std::nullopt)
{
    auto made = std::make_shared<CALayer>();
    made->setFrame(frame);
    made->setBackgroundColor(background);
    return made;
}

static std::optional<Pixel> at(const std::shared_ptr<UIImage>& image, std::size_t x, std::size_t y)
{
    return image ? image->CGImage()->pixelAt(x, y) : std::nullopt;
}

TEST(CALayerRenderingTest, SublayersDrawInOrderAtTheirFramesAndHiddenOnesNot)
{
    const auto root = layer(CGRectMake(100, 100, 40, 40), CGColor {1, 0, 0, 1});
    root->addSublayer(layer(CGRectMake(10, 10, 20, 20), CGColor {0, 0, 1, 1}));
    root->addSublayer(layer(CGRectMake(20, 20, 20, 20), CGColor {0, 1, 0, 1})); // above the blue one
    const auto hidden = layer(CGRectMake(0, 0, 10, 10), CGColor {1, 1, 1, 1});
    hidden->setHidden(true);
    root->addSublayer(hidden);
    const auto transparent = layer(CGRectMake(30, 0, 10, 10), CGColor {1, 1, 1, 1});
    transparent->setOpacity(0);
    root->addSublayer(transparent);

    const auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 0, 0), red) << "the root's own position does not count; hidden layers draw nothing";
    EXPECT_EQ(at(image, 35, 5), red) << "neither do transparent ones";
    EXPECT_EQ(at(image, 15, 15), blue);
    EXPECT_EQ(at(image, 25, 25), green);
    EXPECT_EQ(at(image, 39, 39), green);
    EXPECT_EQ(at(image, 35, 15), red);
}

TEST(CALayerRenderingTest, TheBoundsOriginMovesTheSublayers)
{
    const auto root = layer(CGRectMake(0, 0, 20, 20), CGColor {1, 0, 0, 1});
    root->addSublayer(layer(CGRectMake(10, 10, 5, 5), CGColor {0, 0, 1, 1}));
    root->setBounds(CGRectMake(10, 10, 20, 20)); // scrolled to the blue square
    const auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 2, 2), blue);
    EXPECT_EQ(at(image, 12, 12), red);
}

TEST(CALayerRenderingTest, OpacityBlendsTheLayerWithItsSublayersAsOne)
{
    const auto root = layer(CGRectMake(0, 0, 20, 20), CGColor {1, 1, 1, 1});
    root->addSublayer(layer(CGRectMake(0, 0, 10, 10), CGColor {0, 0, 0, 1}));
    root->setOpacity(0.5);
    const auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 15, 15), (Pixel {255, 255, 255, 128}));
    EXPECT_EQ(at(image, 5, 5), (Pixel {0, 0, 0, 128})) << "not the white showing through the black";
}

TEST(CALayerRenderingTest, CornersBordersAndMasksShapeTheLayer)
{
    const auto root = layer(CGRectMake(0, 0, 40, 40), CGColor {1, 0, 0, 1});
    root->setCornerRadius(10);
    root->setMaskedCorners(kCALayerMinXMinYCorner | kCALayerMinXMaxYCorner); // the left ones
    root->setBorderWidth(2);
    root->setBorderColor(CGColor {1, 1, 1, 1});
    root->addSublayer(layer(CGRectMake(30, 30, 20, 20), CGColor {0, 0, 1, 1}));

    auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 0, 0), clear) << "a rounded corner";
    EXPECT_EQ(at(image, 0, 39), clear);
    EXPECT_EQ(at(image, 39, 0), white) << "a square corner, with the border";
    EXPECT_EQ(at(image, 20, 0), white);
    EXPECT_EQ(at(image, 20, 1), white);
    EXPECT_EQ(at(image, 20, 2), red) << "the border is 2 wide, inside the bounds";
    EXPECT_EQ(at(image, 39, 35), white) << "the border lies above the sublayers";
    EXPECT_EQ(at(image, 35, 35), blue);

    root->setMasksToBounds(true);
    root->setMaskedCorners(kCALayerMaxXMaxYCorner);
    root->setCornerRadius(20);
    image = renderLayer(*root);
    EXPECT_EQ(at(image, 38, 38), clear) << "the sublayer is clipped to the rounded bounds";
    EXPECT_EQ(at(image, 31, 31), blue);
    EXPECT_EQ(at(image, 0, 0), white);
}

TEST(CALayerRenderingTest, ContentsImagesAreScaledToTheBounds)
{
    const auto picture = makeSolidImage({2, 2}, {0, 1, 0, 1});
    const auto root = layer(CGRectMake(0, 0, 10, 6));
    root->setContents(picture->CGImage());
    const auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 0, 0), green);
    EXPECT_EQ(at(image, 9, 5), green);

    root->setContents(picture); // an image object is not a bitmap: nothing shows
    EXPECT_EQ(at(renderLayer(*root), 5, 3), clear);
}

TEST(CALayerRenderingTest, ShapeLayersFillThenStrokeTheirPath)
{
    const auto root = layer(CGRectMake(0, 0, 40, 20));
    const auto shape = std::make_shared<CAShapeLayer>();
    shape->setFrame(CGRectMake(0, 0, 40, 20));
    shape->setPath(UIBezierPath::bezierPathWithRect(CGRectMake(5, 5, 30, 10))->CGPath());
    shape->setFillColor(CGColor {0, 0, 1, 1});
    shape->setStrokeColor(CGColor {1, 1, 1, 1});
    shape->setLineWidth(2);
    shape->setLineDashPattern({4, 4});
    root->addSublayer(shape);

    auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 20, 10), blue);
    EXPECT_EQ(at(image, 2, 2), clear);
    EXPECT_EQ(at(image, 6, 4), white) << "a dash of the top edge";
    EXPECT_EQ(at(image, 10, 4), clear) << "a gap";

    shape->setFillColor(std::nullopt);
    shape->setLineDashPattern({0, 0}); // unusable: the line is solid
    image = renderLayer(*root);
    EXPECT_EQ(at(image, 20, 10), clear);
    EXPECT_EQ(at(image, 10, 4), white);
}

TEST(CALayerRenderingTest, LayersWithNonFiniteGeometryAreLeftOutAlone)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto root = layer(CGRectMake(0, 0, 20, 20));
    root->addSublayer(layer(CGRectMake(nan, 0, 10, 10), CGColor {1, 0, 0, 1}));
    const auto shape = std::make_shared<CAShapeLayer>();
    shape->setFrame(CGRectMake(0, 0, 20, 20));
    CGPath path = CGPath::withRect(CGRectMake(0, 0, 5, 5));
    path.addLineTo(CGPointMake(std::numeric_limits<double>::infinity(), 0));
    shape->setPath(path);
    root->addSublayer(shape);
    root->addSublayer(layer(CGRectMake(10, 10, 10, 10), CGColor {0, 1, 0, 1}));
    const auto image = renderLayer(*root);
    EXPECT_EQ(at(image, 2, 2), clear);
    EXPECT_EQ(at(image, 15, 15), green) << "what comes after still draws";
}
