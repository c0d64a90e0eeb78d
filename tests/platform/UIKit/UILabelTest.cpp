/*
 * Measures labels and renders them to pixels, to pin down how text turns into sizes and drawing.
 * Most size checks go through measure, which builds a throwaway label and asks for its intrinsic
 * size, so that one text can be compared with another. The drawing checks render layers into an
 * image and count lit pixels in chosen regions. Fixed sizes rely on the metrics of one known font,
 * so a change of font or rounding shows up here first.
 */
#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

// A label of text in the system font of pointSize.
static std::shared_ptr<UILabel> makeLabel(
    std::optional<std::string> text, double pointSize = 20, int lines = 1)
{
    // Made without a frame, so the sizes read from it depend on the text, the font and the line
    // limit alone.
    const auto label = std::make_shared<UILabel>();
    label->setFont(UIFont::systemFontOfSize(pointSize));
    label->setNumberOfLines(lines);
    label->setText(std::move(text));
    return label;
}

// The size a label asks for, with no preferred width to wrap at. Tests use it as the yardstick for
// other labels.
static CGSize measure(std::optional<std::string> text, double pointSize = 20, int lines = 1)
{
    return makeLabel(std::move(text), pointSize, lines)->intrinsicContentSize();
}

TEST(UILabelTest, IntrinsicSizeIsTheSizeOfTheTextLaidOutInItsFont)
{
    // The same on every machine: DejaVu Sans, whatever fonts the machine has, where a line of
    // 20 points is 23.28 high.
    EXPECT_EQ(measure("mmmmmmmmmm"), CGSizeMake(195, 24));
    // One line of 23.28 points is rounded up to 24.
    EXPECT_EQ(measure("Play").height, 24);

    // No text and an empty text both ask for nothing, not for the height of an empty line.
    EXPECT_EQ(measure(std::nullopt), CGSizeZero);
    EXPECT_EQ(measure(""), CGSizeZero);
    EXPECT_GT(measure("mmmmmmmmmm").width, 3 * measure("iiiiiiiiii").width) << "glyphs, not characters";
    // The first string is "e" followed by the combining acute accent U+0301, the second has the
    // single character U+00E9. Both must measure alike.
    EXPECT_EQ(measure("cafe\xCC\x81"), measure("caf\xC3\xA9")) << "a combining mark takes no room of its own";
    // The height is rounded up once, after the lines are added: 2 x 23.28 = 46.56 gives 47, where
    // rounding line by line would give 48.
    EXPECT_EQ(measure("Play\nPause all", 20, 2), CGSizeMake(measure("Pause all").width, 47))
        << "the widest line, every line";
    // Three lines make 69.84, rounded up to 70.
    EXPECT_EQ(measure("a\nb\nc", 20, 0).height, 70) << "0 shows every line";
    // With a limit of one line, the line break measures like a space instead of cutting the text
    // off.
    EXPECT_EQ(measure("Play\nPause all", 20, 1), measure("Play Pause all"))
        << "one line: the lines beyond it join the last";
    // The same rule with two lines: the first break is kept, and the third line joins the second.
    EXPECT_EQ(measure("a\nb\nc", 20, 2), measure("a\nb c", 20, 2));
    const CGSize big = measure("Play", 40);
    // One point of slack leaves room for rounding. A width of 10.4 rounds up to 11, yet its
    // double, 20.8, rounds up to 21 and not 22.
    EXPECT_NEAR(big.width, 2 * measure("Play").width, 1);
}

TEST(UILabelTest, AStackSizesALabelByItsText)
{
    const auto stack = std::make_shared<UIStackView>(CGRectMake(0, 0, 400, 400));
    stack->setAxis(UILayoutConstraintAxis::vertical);
    // Leading alignment lets the label keep its own width; with fill it would be stretched across
    // the stack and the comparison would say nothing about the text.
    stack->setAlignment(UIStackViewAlignment::leading);
    const auto label = makeLabel("Play");
    stack->addArrangedSubview(label);
    stack->layoutIfNeeded();
    EXPECT_EQ(label->frame().size, measure("Play"));

    // Nothing but the text changes before the next layoutIfNeeded, so setting it must be enough to
    // make the stack lay out again.
    label->setText("Play again");
    stack->layoutIfNeeded();
    EXPECT_EQ(label->frame().size, measure("Play again")) << "a new text asks for a new layout";
}

TEST(UILabelTest, FontAndColourAreNeverNone)
{
    const auto label = std::make_shared<UILabel>();
    // The pointers are dereferenced, so this compares fonts by value: the default is the system
    // font at 17 points.
    EXPECT_EQ(*label->font(), *UIFont::systemFontOfSize(17));
    EXPECT_EQ(label->textColor()->CGColor(), (CGColor {0, 0, 0, 1}));
    // Other values go in first, so that the null that follows has something to undo. It must
    // restore the defaults, not keep the bold font or the white.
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
    // An opaque black backdrop has no red, so red above 0 must come from what is drawn over it.
    // The text therefore needs a colour with some red in it.
    const auto backdrop = std::make_shared<CALayer>();
    backdrop->setFrame(CGRectMake(0, 0, 120, 60));
    backdrop->setBackgroundColor(CGColor {0, 0, 0, 1});
    // The label's layer sits directly in the backdrop, whose origin is 0, 0, so the label's frame
    // can serve as box without conversion.
    backdrop->addSublayer(label->layer());
    const auto image = renderLayer(*backdrop);
    std::pair<std::size_t, std::size_t> lit;
    // The bounds repeat the 120 x 60 backdrop; the two have to change together.
    for (std::size_t y = 0; y < 60; ++y) {
        for (std::size_t x = 0; x < 120; ++x) {
            const auto pixel = image->CGImage()->pixelAt(x, y);
            if (pixel && pixel->red > 0) {
                // CGRectContainsPoint leaves out the far edges, so a box 60 wide covers the
                // columns 0 to 59.
                const bool inside = CGRectContainsPoint(box, CGPointMake(double(x), double(y)));
                ++(inside ? lit.first : lit.second);
            }
        }
    }
    return lit;
}

TEST(UILabelTest, DrawsItsTextWithinItsBounds)
{
    // Leaves a margin of 10 pixels on each side of the 120 x 60 image, where text that escaped the
    // bounds would be counted as outside.
    const auto label = std::make_shared<UILabel>(CGRectMake(10, 10, 100, 40));
    EXPECT_EQ(label->layer()->className(), "_UILabelLayer");
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::boldSystemFontOfSize(30));
    label->setText("WWWWWWWWWWWW"); // wider than the label
    const auto [inside, outside] = litPixels(label, label->frame());
    EXPECT_GT(inside, 50u);
    EXPECT_EQ(outside, 0u) << "the text is clipped to the bounds";

    // Taking the text away must also clear what was drawn before.
    label->setText(std::nullopt);
    EXPECT_EQ(litPixels(label, label->frame()).first, 0u);
}

TEST(UILabelTest, BytesThatAreNotUTF8DoNotStopTheDrawing)
{
    const auto label = std::make_shared<UILabel>(CGRectMake(0, 0, 60, 60));
    label->setTextColor(UIColor::whiteColor());
    // The byte FF cannot occur in UTF-8, and C3 opens a two-byte character that is cut short here.
    // The valid "a" before them must still be drawn.
    label->setText("a\xFF\xC3");
    // A red square outside the label's box but inside the image. Its 10 x 10 pixels are the 100
    // expected outside; fewer would mean that drawing stopped at the bad bytes, more that text
    // spilled over.
    const auto after = std::make_shared<CALayer>();
    after->setFrame(CGRectMake(100, 50, 10, 10));
    after->setBackgroundColor(CGColor {1, 0, 0, 1});
    label->layer()->addSublayer(after); // drawn after the text
    const auto [inside, outside] = litPixels(label, CGRectMake(0, 0, 60, 60));
    EXPECT_GT(inside, 0u);
    EXPECT_EQ(outside, 100u) << "the layer drawn after the text still shows";
}

TEST(UILabelTest, ALabelOfSeveralLinesWrapsAtWordsToItsWidth)
{
    const CGSize oneLine = measure("aaa bbb ccc", 40);
    const double firstTwo = measure("aaa bbb", 40).width;
    // Unrounded, because the expected heights round the sum: two lines are 93.125 and give 94,
    // three are 139.6875 and give 140.
    const double lineHeight = 46.5625; // of DejaVu Sans at 40 points
    const auto label = std::make_shared<UILabel>(CGRectMake(0, 0, 160, 200));
    label->setFont(UIFont::systemFontOfSize(40));
    label->setText("aaa bbb ccc");
    EXPECT_EQ(label->intrinsicContentSize(), oneLine) << "measured unwrapped by default";
    label->setNumberOfLines(2);
    // One point more than "aaa bbb" needs, so the break falls after the second word and the width
    // asked for is that of the first line.
    label->setPreferredMaxLayoutWidth(firstTwo + 1);
    EXPECT_EQ(label->intrinsicContentSize(), CGSizeMake(firstTwo, std::ceil(2 * lineHeight)))
        << "\"aaa bbb\" and \"ccc\"";
    // One point too few for the first two words together. The limit of two lines still holds the
    // height at 94, and the width has to stay within the new limit.
    label->setPreferredMaxLayoutWidth(firstTwo - 1);
    EXPECT_EQ(label->intrinsicContentSize().height, std::ceil(2 * lineHeight)) << "two lines at most";
    EXPECT_LE(label->intrinsicContentSize().width, firstTwo - 1);
    // Room for one word but not for two. With the limit lifted below, the three words take three
    // lines.
    const double word = measure("bbb", 40).width + 10;
    label->setPreferredMaxLayoutWidth(word);
    label->setNumberOfLines(0);
    EXPECT_EQ(label->intrinsicContentSize().height, std::ceil(3 * lineHeight)) << "a word a line";
    // Ten letters do not fit in a width made for three, so the word itself is split. The height
    // passes that of three lines.
    label->setText("aaaaaaaaaa b");
    EXPECT_GT(label->intrinsicContentSize().height, 3 * lineHeight)
        << "a word wider than the line is broken where it must be";
    EXPECT_LE(label->intrinsicContentSize().width, word);
    // The preferred width is still set, but a single line ignores it and measures like a label
    // without one.
    label->setNumberOfLines(1);
    EXPECT_EQ(label->intrinsicContentSize(), measure("aaaaaaaaaa b", 40)) << "one line never wraps";

    // Drawn: the wrapped second line lies in the bottom third, which one line leaves empty.
    label->setTextColor(UIColor::whiteColor());
    label->setText("aaa bbb ccc");
    // The two wrapped lines need 93.125 points, so a height of 96 holds them both.
    label->setFrame(CGRectMake(0, 0, 160, 96));
    const auto litInBottomThird = [&] {
        // Renders the label's layer by itself, with no backdrop behind it, so a pixel counts by
        // its alpha instead of its red.
        const auto image = renderLayer(*label->layer());
        std::size_t lit = 0;
        for (std::size_t y = 66; y < 96; ++y)
            for (std::size_t x = 0; x < 160; ++x)
                lit += image->CGImage()->pixelAt(x, y).value_or(CGImage::Pixel {}).alpha > 0 ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(litInBottomThird(), 0u);
    // The text and the frame stay as they are, so the line limit alone must bring pixels into rows
    // that were empty a moment ago.
    label->setNumberOfLines(2);
    EXPECT_GT(litInBottomThird(), 20u);
}
