#include "viewtree/attributes/XMLAttributeConvertable.h"

#include <UIKit/UIColor.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// The words of a table by raw value, from -1 to one past its last entry.
std::vector<std::string> wordsOf(std::string (*word)(std::int64_t), std::int64_t count)
{
    std::vector<std::string> words;
    for (std::int64_t raw = -1; raw <= count; ++raw)
        words.push_back(word(raw));
    return words;
}

} // namespace

TEST(XMLAttributeConvertableTest, WordTablesWithUnknownOutsideThem)
{
    EXPECT_EQ(wordsOf(textAlignmentWord, 5),
        (std::vector<std::string> {"unknown", "left", "center", "right", "justified", "natural", "unknown"}));
    EXPECT_EQ(wordsOf(contentModeWord, 13),
        (std::vector<std::string> {"unknown", "scaleToFill", "scaleAspectFit", "scaleAspectFill", "redraw",
            "center", "top", "bottom", "left", "right", "topLeft", "topRight", "bottomLeft", "bottomRight",
            "unknown"}));
    EXPECT_EQ(wordsOf(borderStyleWord, 4),
        (std::vector<std::string> {"unknown", "none", "rectangle", "bezel", "rounded", "unknown"}));

    EXPECT_EQ(xmlAttributeValue(NSTextAlignment::justified), "justified");
    EXPECT_EQ(xmlAttributeValue(UIViewContentMode::bottomRight), "bottomRight");
    EXPECT_EQ(xmlAttributeValue(UITextBorderStyle::line), "rectangle");
}

TEST(XMLAttributeConvertableTest, StateWordsNameSingleStatesOnly)
{
    const std::pair<UIControlState, std::string> cases[] = {
        {UIControlStateNormal, "normal"},
        {UIControlStateHighlighted, "highlighted"},
        {UIControlStateDisabled, "disabled"},
        {UIControlStateSelected, "selected"},
        {UIControlStateFocused, "focused"},
        {UIControlStateApplication, "application"},
        {UIControlStateReserved, "reserved"},
        {UIControlStateHighlighted | UIControlStateFocused, ""},
        {UIControlStateDisabled | UIControlStateSelected, ""},
        {0x00010000, ""}, // one application bit is not the mask
        {0x100000000, ""},
    };
    for (const auto& [state, word] : cases) {
        SCOPED_TRACE(state);
        EXPECT_EQ(xmlAttributeValue(UIControlStateValue {state}), word);
    }
}

TEST(XMLAttributeConvertableTest, PlainValues)
{
    EXPECT_EQ(xmlAttributeValue(true), "true");
    EXPECT_EQ(xmlAttributeValue(false), "false");
    EXPECT_EQ(xmlAttributeValue(std::int64_t {-42}), "-42");
    EXPECT_EQ(xmlAttributeValue(std::string_view("<tag> & 'it'")), "&lt;tag&gt; &amp; &#x27;it&#x27;");
    EXPECT_EQ(xmlAttributeValue(*UIColor::colorWithWhite(0.5, 1)), "rgba(127,127,127,1.0)");
}
