// How the platform's views set text: through a label, laid out by Pango, seen in what it draws.

#include "support/LabelInk.h"

#include <UIKit/NSLineBreakMode.h>
#include <UIKit/NSTextAlignment.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The font is fixed at 20 points because the room widths, heights and ink centres in the tests
// below are numbers for that size. A line count of 0 lifts the limit on lines.
static std::shared_ptr<UILabel> makeLabel(const std::string& text, CGSize size, int lines = 1)
{
    const auto label = std::make_shared<UILabel>(CGRect {CGPointZero, size});
    label->setFont(UIFont::systemFontOfSize(20));
    label->setNumberOfLines(lines);
    label->setText(text);
    return label;
}

TEST(TextLayoutTest, AViewGivenTheSizeItMeasuredShowsItsWholeText)
{
    // A hex escape takes in every hex digit after it, so a literal is split where the next letter
    // is one: "\x81" "e" is a byte and a letter, while "\x81e" would be read as a single escape
    // too big for a char.
    const char* texts[] = {
        "Play",
        "mmmmmmmmmm",
        "Cafe\xCC\x81 cre\xCC\x80me bru\xCC\x82le\xCC\x81"
        "e", // combining marks
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", // Hebrew
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "
        "\xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85", // Arabic
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83"
        "\x88", // CJK
        "Play \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 42",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (const int lines : {1, 2}) {
            const auto label = makeLabel(text, CGSizeZero, lines);
            // The label starts with no size and is then framed with its own measurement. If
            // measuring came out narrower than drawing, the text would be truncated here.
            label->setFrame({CGPointZero, label->intrinsicContentSize()});
            EXPECT_TRUE(showsWholeText(*label));
            EXPECT_FALSE(endsInEllipsis(*label)) << "nothing left out";
        }
    }
}

TEST(TextLayoutTest, ATextTooWideEndsAsTheLineBreakModeSays)
{
    const std::string text = "Play the next episode now";
    const CGSize room {120, 30};
    // The text has to be wider than the 120 points of room, or the checks below would look for a
    // cut in a text that fits.
    ASSERT_GT(makeLabel(text, room)->intrinsicContentSize().width, room.width);
    EXPECT_EQ(makeLabel(text, room)->lineBreakMode(), NSLineBreakMode::byTruncatingTail);

    const auto tail = makeLabel(text, room);
    EXPECT_TRUE(endsInEllipsis(*tail));

    const auto head = makeLabel(text, room);
    head->setLineBreakMode(NSLineBreakMode::byTruncatingHead);
    EXPECT_TRUE(endsInEllipsis(*head, /*atStart=*/true));
    EXPECT_FALSE(endsInEllipsis(*head));

    // An ellipsis in the middle is neither first nor last, so both ends are checked for its
    // absence.
    const auto middle = makeLabel(text, room);
    middle->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    EXPECT_FALSE(endsInEllipsis(*middle, /*atStart=*/true));
    EXPECT_FALSE(endsInEllipsis(*middle)) << "\"Play…now\"";

    // These modes put in no ellipsis, even the wrapping ones when only one line is allowed. Ink at
    // the right edge shows that the line runs on to the cut.
    for (const auto mode :
        {NSLineBreakMode::byClipping, NSLineBreakMode::byWordWrapping, NSLineBreakMode::byCharWrapping}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto cut = makeLabel(text, room);
        cut->setLineBreakMode(mode);
        EXPECT_FALSE(endsInEllipsis(*cut));
        EXPECT_TRUE(LabelInk(*cut).reachesRightEdge()) << "one line, cut off at the edge";
    }
}

TEST(TextLayoutTest, TheLastOfSeveralLinesEndsInAnEllipsis)
{
    // The second text has three lines by its newlines alone. With two allowed, the ellipsis has to
    // stand for a whole line left out, not only for a line that is too wide.
    for (const std::string text : {"Play the next episode of the show now", "Play\nthe next\nepisode now"}) {
        SCOPED_TRACE(text);
        const auto label = makeLabel(text, {110, 60}, 2);
        EXPECT_TRUE(endsInEllipsis(*label));
        const auto all = makeLabel(text, {110, 120}, 0);
        EXPECT_FALSE(endsInEllipsis(*all)) << "with every line shown nothing is left out";
    }
}

TEST(TextLayoutTest, EachLineIsAlignedAsAsked)
{
    struct Case {
        const char* name;
        std::string text;
        NSTextAlignment alignment;
        // Left and right mirror each other about 150: "Play" has 21 and 300 - 21 = 279, the Hebrew
        // word 22 and 300 - 22 = 278.
        double inkCentre; // where the line's ink is centred in a label 300 wide
    };
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
    const Case cases[] = {
        {"left", "Play", NSTextAlignment::left, 21},
        {"centre", "Play", NSTextAlignment::center, 150},
        {"right", "Play", NSTextAlignment::right, 279},
        {"natural, left to right", "Play", NSTextAlignment::natural, 21},
        {"natural, right to left", hebrew, NSTextAlignment::natural, 278},
        {"left, right to left", hebrew, NSTextAlignment::left, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = makeLabel(c.text, {300, 30});
        label->setTextAlignment(c.alignment);
        const auto runs = LabelInk(*label).inkRuns(0, 30);
        ASSERT_FALSE(runs.empty());
        // The centre is midway between the start of the first run and the end of the last: ink
        // from column 2 to 40 would give 21.
        EXPECT_NEAR((runs.front().first + runs.back().second) / 2.0, c.inkCentre, 4);
    }
}

TEST(TextLayoutTest, ANulOrBrokenUTF8IsSetAsAReplacementCharacter)
{
    // The length 3 is passed because a string made from a plain literal would stop at the NUL and
    // hold just "a". The bytes EF BF BD are U+FFFD, the replacement character.
    const auto withNul = makeLabel(std::string("a\0b", 3), CGSizeZero);
    EXPECT_EQ(withNul->intrinsicContentSize(),
        makeLabel("a\xEF\xBF\xBD"
                  "b",
            CGSizeZero)
            ->intrinsicContentSize());
    EXPECT_EQ(makeLabel("a\xFF"
                        "b",
                  CGSizeZero)
                  ->intrinsicContentSize(),
        withNul->intrinsicContentSize());
}
