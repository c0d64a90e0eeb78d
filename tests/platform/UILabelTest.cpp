#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <gtest/gtest.h>

#include <cstddef>

TEST(UILabelTest, IntrinsicSizeIsTheSimpleMeasureOfTheText)
{
    struct Case {
        const char* name;
        std::optional<std::string> text;
        int numberOfLines;
        CGSize size;
    };
    // At 20 points a character is 10 wide and a line 24 high.
    const Case cases[] = {
        {"none", std::nullopt, 1, {0, 0}},
        {"empty", "", 1, {0, 0}},
        {"one line", "Play", 1, {40, 24}},
        {"code points, not bytes", "caf\xC3\xA9", 1, {40, 24}},
        {"lines beyond the limit do not count", "Play\nPause all", 1, {40, 24}},
        {"the widest line counts", "Play\nPause all", 2, {90, 48}},
        {"zero shows every line", "a\nb\nc", 0, {10, 72}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = std::make_shared<UILabel>();
        label->setFont(UIFont::systemFontOfSize(20));
        label->setNumberOfLines(c.numberOfLines);
        label->setText(c.text);
        EXPECT_EQ(label->intrinsicContentSize(), c.size);
    }
    const auto label = std::make_shared<UILabel>();
    label->setText("abc");
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(26, 21)) << "17 points: 25.5 by 20.4, rounded up";
}

TEST(UILabelTest, AStackSizesALabelByItsText)
{
    const auto stack = std::make_shared<UIStackView>(CGRectMake(0, 0, 400, 400));
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setAlignment(UIStackViewAlignment::leading);
    const auto label = std::make_shared<UILabel>();
    label->setFont(UIFont::systemFontOfSize(20));
    label->setText("Play");
    stack->addArrangedSubview(label);
    stack->layoutIfNeeded();
    EXPECT_EQ(label->frame().size, CGSizeMake(40, 24));

    label->setText("Play again");
    stack->layoutIfNeeded();
    EXPECT_EQ(label->frame().size, CGSizeMake(100, 24)) << "a new text asks for a new layout";
}

TEST(UILabelTest, FontAndColourAreNeverNone)
{
    const auto label = std::make_shared<UILabel>();
    EXPECT_EQ(*label->font(), *UIFont::systemFontOfSize(17));
    EXPECT_EQ(label->textColor()->CGColor(), (CGColor {0, 0, 0, 1}));
    label->setFont(UIFont::boldSystemFontOfSize(30));
    label->setTextColor(UIColor::whiteColor());
    label->setFont(nullptr);
    label->setTextColor(nullptr);
    EXPECT_EQ(*label->font(), *UIFont::systemFontOfSize(17));
    EXPECT_EQ(label->textColor()->CGColor(), (CGColor {0, 0, 0, 1}));
    EXPECT_FALSE(label->canBecomeFirstResponder());
}

// Draws label over black and counts the pixels the text lit, inside and outside box.
static std::pair<std::size_t, std::size_t> litPixels(const std::shared_ptr<UILabel>& label, const CGRect& box)
{
    const auto backdrop = std::make_shared<CALayer>();
    backdrop->setFrame(CGRectMake(0, 0, 120, 60));
    backdrop->setBackgroundColor(CGColor {0, 0, 0, 1});
    backdrop->addSublayer(label->layer());
    const auto image = renderLayer(*backdrop);
    std::pair<std::size_t, std::size_t> lit;
    for (std::size_t y = 0; y < 60; ++y) {
        for (std::size_t x = 0; x < 120; ++x) {
            const auto pixel = image->CGImage()->pixelAt(x, y);
            if (pixel && pixel->red > 0) {
                const bool inside = CGRectContainsPoint(box, CGPointMake(double(x), double(y)));
                ++(inside ? lit.first : lit.second);
            }
        }
    }
    return lit;
}

TEST(UILabelTest, DrawsItsTextWithinItsBounds)
{
    const auto label = std::make_shared<UILabel>(CGRectMake(10, 10, 100, 40));
    EXPECT_EQ(label->layer()->className(), "_UILabelLayer");
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::boldSystemFontOfSize(30));
    label->setText("WWWWWWWWWWWW"); // wider than the label
    const auto [inside, outside] = litPixels(label, label->frame());
    EXPECT_GT(inside, 50u);
    EXPECT_EQ(outside, 0u) << "the text is clipped to the bounds";

    label->setText(std::nullopt);
    EXPECT_EQ(litPixels(label, label->frame()).first, 0u);
}

TEST(UILabelTest, BytesThatAreNotUTF8DoNotStopTheDrawing)
{
    const auto label = std::make_shared<UILabel>(CGRectMake(0, 0, 60, 60));
    label->setTextColor(UIColor::whiteColor());
    label->setText("a\xFF\xC3");
    const auto after = std::make_shared<CALayer>();
    after->setFrame(CGRectMake(100, 50, 10, 10));
    after->setBackgroundColor(CGColor {1, 0, 0, 1});
    label->layer()->addSublayer(after); // drawn after the text
    const auto [inside, outside] = litPixels(label, CGRectMake(0, 0, 60, 60));
    EXPECT_GT(inside, 0u);
    EXPECT_EQ(outside, 100u) << "the layer drawn after the text still shows";
}

TEST(UILabelTest, ALabelOfSeveralLinesWrapsAtSpacesToItsWidth)
{
    // 20 points a character at 40 points: "aaa bbb ccc" is 220 wide on one line.
    const auto label = std::make_shared<UILabel>(CGRectMake(0, 0, 160, 200));
    label->setFont(UIFont::systemFontOfSize(40));
    label->setText("aaa bbb ccc");
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(220, 48)) << "measured unwrapped by default";
    label->setNumberOfLines(2);
    label->setPreferredMaxLayoutWidth(160);
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(140, 96)) << "\"aaa bbb\" and \"ccc\"";
    label->setPreferredMaxLayoutWidth(70);
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(60, 96)) << "two lines at most";
    label->setNumberOfLines(0);
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(60, 144));
    label->setText("aaaaaaaaaa b");
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(200, 96)) << "a long word keeps a line of its own";
    label->setNumberOfLines(1);
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(240, 48)) << "one line never wraps";

    // Drawn: the wrapped second line lies in the bottom third, which one line leaves empty.
    label->setTextColor(UIColor::whiteColor());
    label->setText("aaa bbb ccc");
    label->setFrame(CGRectMake(0, 0, 160, 96));
    const auto litInBottomThird = [&] {
        const auto image = renderLayer(*label->layer());
        std::size_t lit = 0;
        for (std::size_t y = 66; y < 96; ++y)
            for (std::size_t x = 0; x < 160; ++x)
                lit += image->CGImage()->pixelAt(x, y).value_or(CGImage::Pixel {}).alpha > 0 ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(litInBottomThird(), 0u);
    label->setNumberOfLines(2);
    EXPECT_GT(litInBottomThird(), 20u);
}
