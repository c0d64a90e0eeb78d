#include "overlay/LocalizedTexts.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(LocalizedTextsTest, KeysTheTableLacksShowThemselves)
{
    EXPECT_EQ(localizedText("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(localizedText(""), "");
    // Found keys give texts unlike themselves, so the table is told apart from the fall-back.
    EXPECT_EQ(localizedText("Connecting"), "Connecting\u2026");
    EXPECT_EQ(localizedText("ElementNotFoundMsg"), "Element not found");
}

TEST(LocalizedTextsTest, EachTextIsLookedUpOnceAndKept)
{
    const std::string& first = LocalizedTexts::inUse();
    EXPECT_EQ(first, "In use");
    EXPECT_EQ(&LocalizedTexts::inUse(), &first);
    EXPECT_EQ(LocalizedTexts::elementNotFoundMsg(), "Element not found");
}
