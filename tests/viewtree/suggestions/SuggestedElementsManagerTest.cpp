/*
 * Checks how selection results handed to setSuggestions come back from suggestedViews as a
 * numbered list, which has no value until the first hand-over.
 */
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/selection/XMLSelectionResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

XMLSelectionResult hit(const std::string& identifier, CGRect frame)
{
    XMLSelectionResult result;
    result.elementJSON = JSONObject::object();
    result.selectedId = identifier;
    result.elementFrame = frame;
    result.totalCount = 3;
    result.parentsIds = {"WINDOW", "ROOT"};
    return result;
}

} // namespace

TEST(SuggestedElementsManagerTest, ZeroFramesAreLeftOutAndTheRestNumberedFromOne)
{
    SuggestedElementsManager manager;
    EXPECT_FALSE(manager.suggestedViews().has_value());

    const CGRect first {{0, 0}, {0, 0}};
    const CGRect second {{10, 20}, {30, 40}};
    // One number other than zero, here the height of 5, is enough to keep a frame.
    const CGRect third {{0, 0}, {0, 5}};
    manager.setSuggestions({hit("A", first), hit("B", second), hit("C", third)});

    // Numbers are given after the zero frame is dropped, so "B" gets 1 although it came second.
    const std::vector<ReflectedViewInfo> expected {
        {second, "B", {"WINDOW", "ROOT"}, 1},
        {third, "C", {"WINDOW", "ROOT"}, 2},
    };
    EXPECT_EQ(manager.suggestedViews(), expected);

    // An empty list, unlike no value, says that suggestions were set.
    manager.setSuggestions({hit("A", first)});
    ASSERT_TRUE(manager.suggestedViews().has_value());
    EXPECT_TRUE(manager.suggestedViews()->empty());
}
