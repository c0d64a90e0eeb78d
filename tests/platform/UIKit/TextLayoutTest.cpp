// How the platform's views set text: through a label, laid out by Pango, seen in what it draws.

#include "support/ChildProcessCheck.h"
#include "support/LabelInk.h"
#include "support/TemporaryDirectory.h"

#include <UIKit/NSLineBreakMode.h>
#include <UIKit/NSTextAlignment.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// Each test gets its labels here so that all share the 20 point system font, on which the expected
// positions and room sizes depend. Passing 0 for lines means as many as the text needs.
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
    // The samples cover combining marks, right-to-left scripts, a script without spaces and a line
    // of mixed direction. Some literals are split because a hex escape would otherwise swallow a
    // following letter such as "e".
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
        // A limit of 2 must not change the outcome either, as the measured size has room for the
        // whole text.
        for (const int lines : {1, 2}) {
            const auto label = makeLabel(text, CGSizeZero, lines);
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
    // A precondition for the rest: a text that fits in 120 points would never be truncated, and
    // the modes could not be told apart.
    ASSERT_GT(makeLabel(text, room)->intrinsicContentSize().width, room.width);
    EXPECT_EQ(makeLabel(text, room)->lineBreakMode(), NSLineBreakMode::byTruncatingTail);

    const auto tail = makeLabel(text, room);
    EXPECT_TRUE(endsInEllipsis(*tail));

    const auto head = makeLabel(text, room);
    head->setLineBreakMode(NSLineBreakMode::byTruncatingHead);
    EXPECT_TRUE(endsInEllipsis(*head, /*atStart=*/true));
    // With the start left out, the line must still close with the text's own last letters.
    EXPECT_FALSE(endsInEllipsis(*head));

    const auto middle = makeLabel(text, room);
    middle->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    EXPECT_FALSE(endsInEllipsis(*middle, /*atStart=*/true));
    EXPECT_FALSE(endsInEllipsis(*middle)) << "\"Play…now\"";

    for (const auto mode :
        {NSLineBreakMode::byClipping, NSLineBreakMode::byWordWrapping, NSLineBreakMode::byCharWrapping}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto cut = makeLabel(text, room);
        cut->setLineBreakMode(mode);
        EXPECT_FALSE(endsInEllipsis(*cut));
        // No ellipsis alone could also mean that the line stopped early, so the ink must reach the
        // edge as well.
        EXPECT_TRUE(LabelInk(*cut).reachesRightEdge()) << "one line, cut off at the edge";
    }
}

TEST(TextLayoutTest, TheLastOfSeveralLinesEndsInAnEllipsis)
{
    // One text is too long and has to wrap, the other has three lines of its own through its
    // newlines. Both need more than the two lines allowed.
    for (const std::string text : {"Play the next episode of the show now", "Play\nthe next\nepisode now"}) {
        SCOPED_TRACE(text);
        const auto label = makeLabel(text, {110, 60}, 2);
        EXPECT_TRUE(endsInEllipsis(*label));
        // The height doubles along with the lifted limit, so that lack of room does not cut the
        // text again.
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
        // Measured in points from the left edge. Mirrored alignments add up to 300: 21 + 279 for
        // "Play" and 22 + 278 for the Hebrew word.
        double inkCentre; // where the line's ink is centred in a label 300 wide
    };
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
    // Natural alignment follows the direction of the text, so the same setting puts "Play" on the
    // left and the Hebrew word on the right, while an explicit left holds for both.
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
        // Without ink there would be no first or last run to read below, so the test stops here.
        ASSERT_FALSE(runs.empty());
        EXPECT_NEAR((runs.front().first + runs.back().second) / 2.0, c.inkCentre, 4);
    }
}

TEST(TextLayoutTest, ANulOrBrokenUTF8IsSetAsAReplacementCharacter)
{
    // The explicit length keeps the NUL and the "b" in the string. All three texts are compared by
    // measured size, so each bad byte has to take up the width of one U+FFFD.
    const auto withNul = makeLabel(std::string("a\0b", 3), CGSizeZero);
    EXPECT_EQ(withNul->intrinsicContentSize(),
        makeLabel("a\xEF\xBF\xBD"
                  "b",
            CGSizeZero)
            ->intrinsicContentSize());
    // FF can never occur in valid UTF-8. It is split from the "b", which would count as another
    // hex digit.
    EXPECT_EQ(makeLabel("a\xFF"
                        "b",
                  CGSizeZero)
                  ->intrinsicContentSize(),
        withNul->intrinsicContentSize());
}

TEST(TextLayoutTest, CJKTextIsDrawnInGlyphsNotAsBoxes)
{
    // "一" is one thin stroke across; the box drawn for a glyph no face has is nearly as high
    // as the line.
    const auto label = makeLabel("\xE4\xB8\x80", CGSizeZero);
    const CGSize size = label->intrinsicContentSize();
    label->setFrame({CGPointZero, size});
    // Counts the rows that hold ink across the label's width and over its full height, which gives
    // the height of what was drawn.
    const int rows
        = LabelInk(*label).rowsWithInk(0, static_cast<int>(size.width) - 1, 0, static_cast<int>(size.height));
    // At least one row rules out a blank label, and at most four rules out the tall box.
    EXPECT_GT(rows, 0);
    EXPECT_LE(rows, 4);
}

// What a label of 20 points shows of text, as a text: its size and the columns of its ink.
static std::string drawnSignature(const std::string& text)
{
    // One label measures the text and a second is made at that size, so a change in either the
    // measuring or the drawing alters the result.
    const CGSize size = makeLabel(text, CGSizeZero)->intrinsicContentSize();
    std::string signature = std::to_string(size.width) + "x" + std::to_string(size.height) + ":";
    // Each run of inked columns is added as a pair: ink in columns 1 to 12 and 14 to 18 adds "
    // 1-12 14-18". Shifted, wider or differently shaped letters would change these numbers.
    for (const auto& [first, last] :
        LabelInk(*makeLabel(text, size)).inkRuns(0, static_cast<int>(size.height)))
        signature += " " + std::to_string(first) + "-" + std::to_string(last);
    return signature;
}

TEST(TextLayoutTest, TheMachinesFontConfigurationAndLocaleChangeNothing)
{
    // A configuration that would prefer the serif face, hint fully and turn antialiasing off.
    TemporaryDirectory folder;
    folder.writeFile("fonts.conf",
        "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
        "<alias><family>DejaVu Sans</family><prefer><family>DejaVu Serif</family></prefer></alias>"
        "<match target=\"font\"><edit name=\"hintstyle\"><const>hintfull</const></edit>"
        "<edit name=\"antialias\"><bool>false</bool></edit></match></fontconfig>\n");
    // Latin, Hebrew and CJK are mixed so that one line calls for several scripts' glyphs.
    const std::string text = "Play \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D mmm \xE6\x97\xA5\xE6\x9C\xAC";
    // In children, whose fonts are set up after the variables are; each writes what it drew.
    const auto drawn = [&](bool configured) {
        const std::string name = configured ? "configured" : "plain";
        // Variables set in a child do not reach this process, so the two runs cannot affect each
        // other or later tests. For the same reason the result comes back through a file and not
        // through a captured variable.
        const auto outcome = runInChildProcess([&]() -> ChildOutcome {
            if (configured) {
                ::setenv("FONTCONFIG_FILE", folder.pathOf("fonts.conf").c_str(), 1);
                ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
            }
            folder.writeFile(name, drawnSignature(text));
            return ChildOutcome::passed();
        });
        // A lambda that returns a value cannot use ASSERT, so a failed child is reported here with
        // its message and the comparison still goes on.
        EXPECT_EQ(outcome.kind, ChildOutcome::Kind::passed) << outcome.message;
        return folder.readFile(name);
    };
    const std::string plain = drawn(false);
    // Two empty results would be equal, so the plain run has to have drawn something first.
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(drawn(true), plain);
}
