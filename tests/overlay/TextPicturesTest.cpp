// A table of labels in the scripts a TV app shows, written as a picture for people to look at:
// each text in a cell that fits it, centred in a wider one, and truncated in a narrow one of
// one and of two lines.

#include "overlay/Pictures.h"

#include "support/RunLoopTest.h"

#include <UIKit/NSTextAlignment.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIView.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* name;
    std::string text;
    bool rightToLeft;
};

struct Cell {
    std::shared_ptr<UILabel> label;
    bool leftOut; // too little room for the text
};

class TextPicturesTest : public RunLoopTest { };

} // namespace

TEST_F(TextPicturesTest, ATableOfLabelsWithCombiningMarksRightToLeftAndCJKText)
{
    const Row rows[] = {
        {"combining marks",
            "Cafe\xCC\x81 cre\xCC\x80me, bru\xCC\x82le\xCC\x81"
            "e et pa\xCC\x82te\xCC\x81",
            false},
        {"precomposed",
            "Caf\xC3\xA9 cr\xC3\xA8me, br\xC3\xBBl\xC3\xA9"
            "e et p\xC3\xA2t\xC3\xA9",
            false},
        {"Hebrew",
            "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D, "
            "\xD7\x94\xD7\xA1\xD7\xA8\xD7\x98 "
            "\xD7\x9E\xD7\xAA\xD7\x97\xD7\x99\xD7\x9C",
            true},
        {"Arabic",
            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "
            "\xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85 "
            "\xD8\xA7\xD9\x84\xD9\x81\xD9\x8A\xD9\x84\xD9\x85",
            true},
        {"CJK",
            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88"
            " "
            "\xE4\xB8\xAD\xE6\x96\x87",
            false},
        {"mixed", "Play \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 2 \xE6\x97\xA5\xE6\x9C\xAC", false},
    };
    constexpr double rowHeight = 70;
    constexpr double gap = 10;
    const auto window
        = std::make_shared<UIView>(CGRectMake(0, 0, 1400, gap + std::size(rows) * (rowHeight + gap)));
    window->setBackgroundColor(UIColor::whiteColor());
    std::vector<Cell> cells;
    double y = gap;
    for (const auto& row : rows) {
        double x = gap;
        const auto add = [&](double width, int lines, NSTextAlignment alignment) {
            auto label = std::make_shared<UILabel>();
            label->setFont(UIFont::systemFontOfSize(24));
            label->setNumberOfLines(lines);
            label->setTextAlignment(alignment);
            label->setText(row.text);
            label->setBackgroundColor(std::make_shared<UIColor>(0.9, 0.92, 0.96, 1.0));
            const double fitting = label->intrinsicContentSize().width;
            label->setFrame(CGRectMake(x, y, width > 0 ? width : fitting, rowHeight));
            label->setPreferredMaxLayoutWidth(label->frame().size.width);
            window->addSubview(label);
            x += label->frame().size.width + gap;
            // Left out: what the lines the text takes at the width would not show.
            const auto all = std::make_shared<UILabel>();
            all->setFont(label->font());
            all->setNumberOfLines(lines == 1 ? 1 : 0);
            all->setPreferredMaxLayoutWidth(label->frame().size.width);
            all->setText(row.text);
            const CGSize shown = label->intrinsicContentSize();
            const CGSize whole = all->intrinsicContentSize();
            cells.push_back({label, whole.width > label->frame().size.width || whole.height > shown.height});
        };
        add(0, 1, NSTextAlignment::natural);
        add(560, 1, NSTextAlignment::center);
        add(160, 1, NSTextAlignment::natural);
        add(160, 2, NSTextAlignment::natural);
        y += rowHeight + gap;
    }
    ASSERT_NE(writePicture(*window, "labels-scripts"), nullptr);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [label, leftOut] = cells[i];
        const Row& row = rows[i / 4];
        SCOPED_TRACE(std::string(row.name) + ", cell " + std::to_string(i % 4));
        EXPECT_TRUE(fitsItsText(*label));
        // Truncated at the end of the text: the left end of a right-to-left one.
        EXPECT_EQ(endsInEllipsis(*label, row.rightToLeft), leftOut);
    }
}
