/*
 * Checks that each colour factory gives the expected red, green, blue and alpha, read both through
 * the support helper and through CGColor. A subclass without components covers the failing read.
 */
#include "support/ColorComponents.h"

#include <UIKit/UIColor.h>

#include <gtest/gtest.h>

namespace {

// Stands for a colour the platform cannot express as components, such as a pattern.
class ComponentlessColor final : public UIColor {
public:
    ComponentlessColor() = default;
};

} // namespace

TEST(UIColorTest, FactoriesGiveTheirComponents)
{
    struct Case {
        const char* name;
        std::shared_ptr<UIColor> color;
        CGColor components;
    };
    // White sets the three colour channels alike and leaves alpha apart. The last row has
    // components outside 0 to 1, which must come back unclamped.
    const Case cases[] = {
        {"rgba", UIColor::colorWithRed(0.25, 0.5, 0.75, 0.9), {0.25, 0.5, 0.75, 0.9}},
        {"white with alpha", UIColor::colorWithWhite(0, 0.88), {0, 0, 0, 0.88}},
        {"clear", UIColor::clearColor(), {0, 0, 0, 0}},
        {"white", UIColor::whiteColor(), {1, 1, 1, 1}},
        {"black", UIColor::blackColor(), {0, 0, 0, 1}},
        {"system blue", UIColor::systemBlueColor(), {0, 122.0 / 255, 1, 1}},
        {"extended", UIColor::colorWithRed(1.2, -0.1, 0.5, 1), {1.2, -0.1, 0.5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(componentsOf(c.color), c.components);
        EXPECT_EQ(c.color->CGColor(), c.components);
    }
}

TEST(UIColorTest, AColorWithoutComponentsFailsAndReadsZeros)
{
    const ComponentlessColor color;
    // Starting at 1 proves that the failing call writes the zeros itself instead of leaving the
    // arguments alone.
    double red = 1, green = 1, blue = 1, alpha = 1;
    EXPECT_FALSE(color.getRed(red, green, blue, alpha));
    EXPECT_EQ(red, 0);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 0);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(color.CGColor(), CGColor {});
}
