// What text fields, search bars and text views draw: their text set as a label of the same
// font, colour and alignment sets it, in the area the text takes.

#include "support/ImageSamples.h"
#include "support/LabelInk.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/NSTextAlignment.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UILabel.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

// The number of pixels in the top rows of two pictures that differ, each taken as fully
// transparent where the picture has none.
static std::size_t differingPixels(
    const UIImage& drawn, const UIImage& expected, std::size_t width, std::size_t rows)
{
    std::size_t differing = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const auto blank = CGImage::Pixel {};
            // A position outside a picture yields no pixel and counts as transparent, so pictures
            // of different sizes can be compared without a bounds check.
            if (drawn.CGImage()->pixelAt(x, y).value_or(blank)
                != expected.CGImage()->pixelAt(x, y).value_or(blank))
                ++differing;
        }
    }
    return differing;
}

// What a label shows of text in frame, drawn in a picture of size.
static std::shared_ptr<UIImage> labelPicture(const std::string& text, const CGRect& frame, CGSize size,
    const std::shared_ptr<UIFont>& font, const CGColor& color, NSTextAlignment alignment, int lines = 1)
{
    // The label sits inside an area of the full picture size, so a frame set in from the edge
    // leaves transparent pixels around it, at the same positions as in the control's picture.
    const auto area = std::make_shared<UIView>(CGRect {CGPointZero, size});
    const auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(UIColor::colorWithRed(color.red, color.green, color.blue, color.alpha));
    label->setTextAlignment(alignment);
    label->setNumberOfLines(lines);
    // A single line keeps the label's default mode, truncating at the tail, which the case of a
    // field with too long a text relies on. Several lines are set to wrap at words and get no
    // ellipsis.
    if (lines != 1)
        label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setText(text);
    area->addSubview(label);
    return renderLayer(*area->layer());
}

constexpr CGColor black {0, 0, 0, 1};
constexpr CGColor placeholderGrey {0.7, 0.7, 0.7, 1};
// Unlike both the default black and the placeholder grey, so a field that drew in the wrong one of
// the three would differ.
constexpr CGColor red {0.8, 0.1, 0.1, 1};

TEST(TextInputDrawingTest, AFieldDrawsItsTextInOneLineOrItsPlaceholderInGreyWhileTheTextIsEmpty)
{
    const CGSize size {260, 40};
    const auto font = UIFont::systemFontOfSize(20);
    const std::string longText = "Play the next episode of the show now";
    struct Case {
        const char* name;
        std::string text;
        std::string placeholder;
        NSTextAlignment alignment;
        UITextBorderStyle border;
        std::string shown;
        CGColor color;
        // Taken off on both sides: with 16 the text gets 260 - 2 * 16 = 228 points, starting at x
        // = 16.
        double inset;
    };
    // The shown text and colour are given apart from the field's own, because the first case shows
    // the placeholder in grey although the text colour is set to red.
    const Case cases[] = {
        {"placeholder while empty", "", "Promotion code", NSTextAlignment::natural, UITextBorderStyle::none,
            "Promotion code", placeholderGrey, 0},
        {"the text once set", "S20", "Promotion code", NSTextAlignment::natural, UITextBorderStyle::none,
            "S20", red, 0},
        {"centred", "S20", "", NSTextAlignment::center, UITextBorderStyle::none, "S20", red, 0},
        {"right, in from a border", "S20", "", NSTextAlignment::right, UITextBorderStyle::roundedRect, "S20",
            red, 16},
        {"too long: truncated", longText, "", NSTextAlignment::natural, UITextBorderStyle::line, longText,
            red, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = std::make_shared<UITextField>(CGRect {CGPointZero, size});
        field->setFont(font);
        field->setTextColor(UIColor::colorWithRed(red.red, red.green, red.blue, red.alpha));
        field->setTextAlignment(c.alignment);
        field->setBorderStyle(c.border);
        field->setPlaceholder(c.placeholder);
        // The placeholder is set in every case, and whether this text is empty decides which of
        // the two is drawn.
        field->setText(c.text);
        const auto expected = labelPicture(c.shown, {{c.inset, 0}, {size.width - 2 * c.inset, size.height}},
            size, font, c.color, c.alignment);
        // No pixel may differ, so font, colour, position and truncation all have to agree with the
        // label's.
        EXPECT_EQ(differingPixels(*renderLayer(*field->layer()), *expected, 260, 40), 0u);
    }
}

TEST(
    TextInputDrawingTest, TypedTextShowsInPlaceOfThePlaceholderAndAFieldWithoutFontOrColourDrawsInTheDefaults)
{
    const CGSize size {200, 40};
    const auto field = std::make_shared<UITextField>(CGRect {CGPointZero, size});
    field->setPlaceholder("Code");
    // Null for both means the defaults, which the expected picture spells out as the 17 point
    // system font in black.
    field->setFont(nullptr);
    field->setTextColor(nullptr);
    // Each insertion goes after the one before, so the field ends up with "S20" and no longer
    // shows the placeholder.
    for (const char* typed : {"S", "2", "0"})
        field->insertText(typed);
    const auto expected = labelPicture(
        "S20", {CGPointZero, size}, size, UIFont::systemFontOfSize(17), black, NSTextAlignment::natural);
    EXPECT_EQ(differingPixels(*renderLayer(*field->layer()), *expected, 200, 40), 0u);
}

TEST(TextInputDrawingTest, AFieldOfATextFarLongerThanItShowsEndsInAnEllipsis)
{
    // Narrow letters, so that the line shows more than a short start of the text.
    std::string text;
    // 5,000 rounds of three characters make 15,000, far more than 1,500 points can hold.
    for (int i = 0; i < 5'000; ++i)
        text += "il ";
    const CGSize size {1'500, 40};
    const auto field = std::make_shared<UITextField>(CGRect {CGPointZero, size});
    field->setFont(UIFont::systemFontOfSize(20));
    field->setText(text);
    const auto label = std::make_shared<UILabel>(CGRect {CGPointZero, size});
    label->setFont(UIFont::systemFontOfSize(20));
    label->setText(text);
    // Checked on the label first, as equal pictures alone would not prove an ellipsis. With the
    // comparison below, it holds for the field as well.
    EXPECT_TRUE(endsInEllipsis(*label));
    EXPECT_EQ(differingPixels(*renderLayer(*field->layer()), *renderLayer(*label->layer()), 1'500, 40), 0u);
}

TEST(TextInputDrawingTest, ASearchBarDrawsItsTextOrPlaceholderAfterTheRoomOfItsIcon)
{
    const CGSize size {400, 60};
    const auto bar = std::make_shared<UISearchBar>(CGRect {CGPointZero, size});
    const auto font = UIFont::systemFontOfSize(24);
    bar->searchTextField()->setFont(font);
    bar->setPlaceholder("Movies, shows and people");
    // The text starts 32 points in and runs to the right edge, 400 - 32 = 368 wide; nothing is
    // taken off on the right.
    const CGRect textArea {{32, 0}, {size.width - 32, size.height}};
    EXPECT_EQ(differingPixels(*renderLayer(*bar->layer()),
                  *labelPicture("Movies, shows and people", textArea, size, font, placeholderGrey,
                      NSTextAlignment::natural),
                  400, 60),
        0u);
    // Typing into the inner field must change what the bar draws: the placeholder gives way to
    // black text in the same area.
    bar->searchTextField()->insertText("Dune");
    EXPECT_EQ(differingPixels(*renderLayer(*bar->layer()),
                  *labelPicture("Dune", textArea, size, font, black, NSTextAlignment::natural), 400, 60),
        0u);
}

TEST(TextInputDrawingTest, ATextViewWrapsItsTextFromTheTopAndCutsItOffAtTheBottom)
{
    const std::string text
        = "Far in the north, where the winter night lasts for months, a young radio operator "
          "picks up a signal that should not exist, and follows it across the ice.";
    const auto font = UIFont::systemFontOfSize(20);
    const double width = 240;
    // This label only measures. With no line limit and a preferred width of 240, its intrinsic
    // height is that of the whole wrapped text, which sets the height of the pictures below.
    const auto measure = std::make_shared<UILabel>();
    measure->setFont(font);
    measure->setNumberOfLines(0);
    measure->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    measure->setPreferredMaxLayoutWidth(width);
    measure->setText(text);
    const CGSize lines {width, measure->intrinsicContentSize().height};
    // The text has to be higher than the view's 100 points, or there would be nothing to cut off.
    ASSERT_GT(lines.height, 100);

    for (const auto alignment : {NSTextAlignment::natural, NSTextAlignment::center}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        // Shorter than the lines, in a picture as high as they are.
        const auto area = std::make_shared<UIView>(CGRect {CGPointZero, lines});
        const auto view = std::make_shared<UITextView>(CGRect {CGPointZero, {width, 100}});
        view->setFont(font);
        view->setTextColor(UIColor::colorWithRed(red.red, red.green, red.blue, red.alpha));
        view->setTextAlignment(alignment);
        view->setText(text);
        area->addSubview(view);
        const auto drawn = renderLayer(*area->layer());
        // The label shows the whole text, so only the top 100 rows are compared, where the view
        // must match it even in a line cut through at the bottom.
        const auto expected = labelPicture(text, {CGPointZero, lines}, lines, font, red, alignment, 0);
        EXPECT_EQ(differingPixels(*drawn, *expected, 240, 100), 0u);
        // Compared with an empty picture, the difference is the number of pixels drawn on. If the
        // full height has no more of them than the top 100 rows, the view drew nothing past its
        // own bottom.
        const auto blank = makeSolidImage(lines, CGColor {});
        EXPECT_EQ(differingPixels(*drawn, *blank, 240, static_cast<std::size_t>(lines.height)),
            differingPixels(*drawn, *blank, 240, 100))
            << "nothing below the bottom";
    }
}
