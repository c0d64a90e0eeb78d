/*
 * Checks the name, family, size, weight and bold trait of system fonts, their comparison by value,
 * and the handling of sizes that make no sense. Fonts are compared through the pointers because
 * two calls may return different objects for equal fonts.
 */
#include <UIKit/UIFont.h>

#include <gtest/gtest.h>

#include <limits>

TEST(UIFontTest, SystemFontsAreNamedAfterTheirWeightAndHeavyOnesAreBold)
{
    struct Case {
        UIFontWeight weight;
        const char* name;
        bool bold;
    };
    // Bold begins at semibold; medium is still not bold. The last weight, 0.1, lies just above
    // regular and matches no named weight: the font is called Regular, but weight() must still
    // return 0.1 and not the rounded value.
    const Case cases[] = {
        {UIFontWeightUltraLight, "System-UltraLight", false},
        {UIFontWeightThin, "System-Thin", false},
        {UIFontWeightLight, "System-Light", false},
        {UIFontWeightRegular, "System-Regular", false},
        {UIFontWeightMedium, "System-Medium", false},
        {UIFontWeightSemibold, "System-Semibold", true},
        {UIFontWeightBold, "System-Bold", true},
        {UIFontWeightHeavy, "System-Heavy", true},
        {UIFontWeightBlack, "System-Black", true},
        {0.1, "System-Regular", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto font = UIFont::systemFontOfSize(25, c.weight);
        EXPECT_EQ(font->fontName(), c.name);
        EXPECT_EQ(font->familyName(), "System");
        EXPECT_EQ(font->pointSize(), 25);
        EXPECT_EQ(font->weight(), c.weight);
        EXPECT_EQ((font->fontDescriptor().symbolicTraits() & UIFontDescriptorTraitBold) != 0, c.bold);
    }
    EXPECT_EQ(*UIFont::systemFontOfSize(20), *UIFont::systemFontOfSize(20, UIFontWeightRegular));
    EXPECT_EQ(*UIFont::boldSystemFontOfSize(20), *UIFont::systemFontOfSize(20, UIFontWeightBold));
}

TEST(UIFontTest, FontsAreEqualByValue)
{
    EXPECT_EQ(*UIFont::systemFontOfSize(29), *UIFont::systemFontOfSize(29));
    EXPECT_FALSE(*UIFont::systemFontOfSize(29) == *UIFont::systemFontOfSize(30));
    EXPECT_FALSE(*UIFont::systemFontOfSize(29) == *UIFont::boldSystemFontOfSize(29));
    // Size and weight match the regular system font here, so only the names can make the two
    // differ.
    EXPECT_FALSE(UIFont("Poster", "Poster", 29, 0) == *UIFont::systemFontOfSize(29));
    EXPECT_EQ(UIFont::systemFontOfSize(29)->description(), "<UIFont: System-Regular, System, 29.0 pt>");
}

TEST(UIFontTest, SizesBelowZeroOrNotNumbersAreZero)
{
    EXPECT_EQ(UIFont::systemFontOfSize(-3)->pointSize(), 0);
    // Not-a-number compares false with everything, so a test for "below zero" alone would let it
    // through.
    EXPECT_EQ(UIFont::systemFontOfSize(std::numeric_limits<double>::quiet_NaN())->pointSize(), 0);
}
