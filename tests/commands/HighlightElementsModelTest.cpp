#include "commands/HighlightElementsModel.h"
#include "commands/HighlightElements.h"
#include "commands/ModelDecodingError.h"

#include <gtest/gtest.h>

using velmora::HighlightElementsModel;
using velmora::JSONObject;

namespace {

using Paths = std::optional<std::vector<std::string>>;

JSONObject elements(JSONObject list)
{
    return {{"elements", std::move(list)}};
}

} // namespace

TEST(HighlightElementsModelTest, DecodesLeniently)
{
    const JSONObject twoElements
        = JSONObject::array({{{"selectors", {{"xpath", "//A"}}}}, {{"selectors", {{"id", "b"}}}}});
    const struct {
        JSONObject json;
        std::optional<std::int64_t> identifier;
        Paths update, remove, suggest, add;
    } cases[] = {
        {{{"uid", "3"}, {"changes", {{"add", elements(twoElements)}}}}, std::nullopt, {}, {}, {},
            Paths {std::vector<std::string> {"//A"}}},
        {{{"uid", 3}, {"changes", {{"remove", elements(JSONObject::array())}}}}, 3, {},
            Paths {std::vector<std::string> {}}, {}, {}},
        {{{"uid", 7.5}, {"changes", {{"update", JSONObject::object()}}}}, std::nullopt, {}, {}, {}, {}},
        // One element without selectors spoils every list.
        {{{"changes", {{"add", elements(twoElements)}, {"suggest", elements({{{"name", "x"}}})}}}},
            std::nullopt, {}, {}, {}, {}},
        {{{"changes", {{"suggest", elements({{{"selectors", {{"xpath", 5}}}}})}}}}, std::nullopt, {}, {}, {},
            {}},
        {{{"changes", {{"update", {{"other", JSONObject::array()}}}}}}, std::nullopt, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto model = HighlightElementsModel::decoded(c.json);
        EXPECT_EQ(model.identifier, c.identifier) << c.json.dump();
        EXPECT_EQ(model.update, c.update) << c.json.dump();
        EXPECT_EQ(model.remove, c.remove) << c.json.dump();
        EXPECT_EQ(model.suggest, c.suggest) << c.json.dump();
        EXPECT_EQ(model.add, c.add) << c.json.dump();
    }
    EXPECT_THROW(HighlightElementsModel::decoded(JSONObject::array()), velmora::ModelDecodingError);
}

TEST(HighlightElementsModelTest, TheOperationOnlyFinishes)
{
    velmora::HighlightElements operation(nullptr, HighlightElementsModel::decoded({{"uid", 1}}));
    operation.start();
    EXPECT_TRUE(operation.isFinished());
}
