#include <QuartzCore/CABasicAnimation.h>
#include <QuartzCore/CALayer.h>
#include <QuartzCore/CAMediaTimingFunctionName.h>
#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/UIBezierPath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

static std::vector<CALayer*> order(const CALayer& layer)
{
    std::vector<CALayer*> layers;
    for (const auto& sublayer : layer.sublayers())
        layers.push_back(sublayer.get());
    return layers;
}

TEST(CALayerTest, GeometryTurnsAroundTheCentre)
{
    auto layer = std::make_shared<CALayer>();
    layer->setFrame(CGRectMake(10, 20, 100, 40));
    EXPECT_EQ(layer->position(), CGPointMake(60, 40));
    EXPECT_EQ(layer->bounds(), CGRectMake(0, 0, 100, 40));
    layer->setBounds(CGRectMake(5, 5, 50, 20));
    EXPECT_EQ(layer->frame(), CGRectMake(35, 30, 50, 20)) << "a new size keeps the position";
    layer->setPosition({0, 0});
    EXPECT_EQ(layer->frame(), CGRectMake(-25, -10, 50, 20));
    layer->setFrame(CGRectMake(0.1, 0.7, 0.3, 1.1));
    EXPECT_EQ(layer->frame(), CGRectMake(0.1, 0.7, 0.3, 1.1)) << "a frame reads back exactly";
}

TEST(CALayerTest, SublayersKeepTheirOrderAndMoveBetweenSuperlayers)
{
    auto first = std::make_shared<CALayer>();
    auto second = std::make_shared<CALayer>();
    auto a = std::make_shared<CALayer>();
    auto b = std::make_shared<CALayer>();
    auto c = std::make_shared<CALayer>();
    first->addSublayer(a);
    first->addSublayer(b);
    first->insertSublayer(c, 0);
    EXPECT_EQ(order(*first), (std::vector<CALayer*> {c.get(), a.get(), b.get()}));
    first->addSublayer(c);
    EXPECT_EQ(order(*first), (std::vector<CALayer*> {a.get(), b.get(), c.get()}))
        << "re-adding moves to the top";
    first->insertSublayer(a, 99);
    EXPECT_EQ(order(*first), (std::vector<CALayer*> {b.get(), c.get(), a.get()}));

    second->addSublayer(b);
    EXPECT_EQ(order(*first), (std::vector<CALayer*> {c.get(), a.get()}));
    EXPECT_EQ(b->superlayer(), second);
    b->removeFromSuperlayer();
    EXPECT_EQ(b->superlayer(), nullptr);
    EXPECT_TRUE(second->sublayers().empty());
    b->removeFromSuperlayer(); // harmless at the top
}

TEST(CALayerTest, AddingALayerToItselfOrADescendantIsIgnored)
{
    auto parent = std::make_shared<CALayer>();
    auto child = std::make_shared<CALayer>();
    parent->addSublayer(child);
    parent->addSublayer(parent);
    child->addSublayer(parent);
    EXPECT_EQ(parent->superlayer(), nullptr);
    EXPECT_EQ(order(*parent), std::vector<CALayer*> {child.get()});
    EXPECT_TRUE(child->sublayers().empty());
}

TEST(CALayerTest, DefaultsFollowThePlatform)
{
    const CAShapeLayer shape;
    EXPECT_EQ(shape.opacity(), 1);
    EXPECT_FALSE(shape.backgroundColor().has_value());
    EXPECT_EQ(shape.borderColor(), (CGColor {0, 0, 0, 1}));
    EXPECT_EQ(shape.borderWidth(), 0);
    EXPECT_EQ(shape.maskedCorners(), 15u);
    EXPECT_EQ(shape.fillColor(), (CGColor {0, 0, 0, 1})) << "no fill has to be asked for";
    EXPECT_FALSE(shape.strokeColor().has_value());
    EXPECT_EQ(shape.lineWidth(), 1);
    EXPECT_TRUE(shape.lineDashPattern().empty());
    EXPECT_EQ(shape.className(), "CAShapeLayer");
    EXPECT_EQ(CALayer().className(), "CALayer");
}

TEST(CALayerTest, AnimationsAreKeptByKeyAndLeaveTheModelValueAlone)
{
    auto dot = std::make_shared<CAShapeLayer>();
    dot->setOpacity(1);
    const auto blink = [] {
        auto animation = CABasicAnimation::animationWithKeyPath("opacity");
        animation->setToValue(ObjCValue::doubleNumber(0));
        animation->setDuration(0.7);
        animation->setAutoreverses(true);
        animation->setRepeatCount(std::numeric_limits<float>::infinity());
        animation->setTimingFunctionName(std::string(kCAMediaTimingFunctionEaseIn));
        return animation;
    };
    const auto first = blink();
    const auto second = blink();
    dot->addAnimation(first, "flashing animation");
    dot->addAnimation(second, "flashing animation");
    EXPECT_EQ(dot->animationKeys(), std::vector<std::string> {"flashing animation"});
    EXPECT_EQ(dot->animationForKey("flashing animation"), second);
    EXPECT_EQ(dot->opacity(), 1);
    const auto held = std::dynamic_pointer_cast<CABasicAnimation>(dot->animationForKey("flashing animation"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->keyPath(), "opacity");
    EXPECT_EQ(held->toValue(), ObjCValue::doubleNumber(0));
    EXPECT_TRUE(std::isinf(held->repeatCount()));
    EXPECT_EQ(held->timingFunctionName(), "easeIn");

    dot->removeAnimationForKey("absent"); // harmless
    dot->removeAnimationForKey("flashing animation");
    EXPECT_EQ(dot->animationForKey("flashing animation"), nullptr);
    EXPECT_TRUE(dot->animationKeys().empty());
}

TEST(CALayerTest, BezierPathsGiveTheirShapes)
{
    const CGRect square = CGRectMake(0, 0, 19, 19);
    EXPECT_EQ(UIBezierPath::bezierPathWithRect(square)->CGPath(), CGPath::withRect(square));
    EXPECT_EQ(UIBezierPath::bezierPathWithOvalInRect(square)->bounds(), square);
    EXPECT_EQ(CGPath::withRect(CGRectMake(1, 2, 3, 4)).elements().size(), 5u);

    const CGRect card = CGRectMake(0, 0, 200, 100);
    const auto left = UIBezierPath::bezierPathWithRoundedRect(
        card, UIRectCornerTopLeft | UIRectCornerBottomLeft, CGSizeMake(10, 10));
    EXPECT_EQ(left->bounds(), card);
    std::size_t curves = 0;
    bool reachesTopRightCorner = false;
    for (const auto& element : left->CGPath().elements()) {
        curves += element.kind == CGPath::Element::Kind::curveTo;
        reachesTopRightCorner
            |= element.kind == CGPath::Element::Kind::lineTo && element.points[0] == CGPointMake(200, 0);
    }
    EXPECT_EQ(curves, 2u);
    EXPECT_TRUE(reachesTopRightCorner) << "the right corners stay square";
    const auto all
        = UIBezierPath::bezierPathWithRoundedRect(card, UIRectCornerAllCorners, CGSizeMake(80, 80));
    EXPECT_EQ(all->bounds(), card) << "radii are limited to half a side";
}
