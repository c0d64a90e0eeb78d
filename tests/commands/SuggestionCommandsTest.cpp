#include "commands/HideSuggestedElements.h"
#include "commands/ModelDecodingError.h"
#include "commands/SuggestElements.h"
#include "commands/SuggestElementsModel.h"

#include "core/commands/SocketCmdError.h"

#include "support/agent/RecordingPresenter.h"
#include "support/agent/RecordingSockets.h"

#include <gtest/gtest.h>

using velmora::HideSuggestedElements;
using velmora::JSONObject;
using velmora::ReflectedViewInfo;
using velmora::SuggestElementsModel;

namespace {

std::vector<ReflectedViewInfo> threeSuggestions()
{
    std::vector<ReflectedViewInfo> suggestions;
    for (const char* id : {"a", "b", "c"})
        suggestions.push_back({{{1, 1}, {10, 10}}, id, {}, std::int64_t(suggestions.size()) + 1});
    suggestions.push_back({{{1, 1}, {10, 10}}, std::nullopt, {}, 4});
    return suggestions;
}

std::vector<std::string> ids(const std::vector<ReflectedViewInfo>& suggestions)
{
    std::vector<std::string> ids;
    for (const auto& suggestion : suggestions)
        ids.push_back(suggestion.identifier.value_or("-"));
    return ids;
}

} // namespace

TEST(SuggestElementsModelTest, DecodesStrictlyWithNullAsAbsent)
{
    const auto model = SuggestElementsModel::decoded(
        {{"uid", 7}, {"type", "getSuggestedElements"}, {"withStructure", false}, {"other", 1}});
    EXPECT_EQ(model.identifier, 7);
    EXPECT_EQ(model.withStructure, false);
    const auto nulls = SuggestElementsModel::decoded({{"uid", nullptr}, {"withStructure", nullptr}});
    EXPECT_FALSE(nulls.identifier);
    EXPECT_FALSE(nulls.withStructure);
    EXPECT_EQ(SuggestElementsModel::decoded({{"uid", 7.0}}).identifier, 7);
    for (const JSONObject& bad : {JSONObject {{"uid", "7"}}, JSONObject {{"uid", 7.5}},
             JSONObject {{"uid", true}}, JSONObject {{"uid", 1}, {"withStructure", 1}},
             JSONObject {{"uid", 1}, {"type", 3}}, JSONObject::array()})
        EXPECT_THROW(SuggestElementsModel::decoded(bad), velmora::ModelDecodingError) << bad.dump();
    EXPECT_THROW(velmora::SuggestElements(nullptr, nulls, nullptr), velmora::SocketCmdException);
}

TEST(HideSuggestedElementsTest, LeavesOutTheNamedOrEverySuggestion)
{
    const struct {
        JSONObject data;
        std::vector<std::string> drawn;
    } cases[] = {
        {{{"uid", 1}, {"elements", JSONObject::array()}}, {"a", "b", "c"}},
        {{{"uid", 1}, {"elements", {"b"}}}, {"a", "c"}},
        {{{"uid", 1}}, {}},
        {{{"uid", 1}, {"elements", {"b", 5}}}, {}},
        {{{"uid", 1}, {"elements", "b"}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ids(HideSuggestedElements(nullptr, nullptr, c.data, threeSuggestions()).remainingSuggestions()),
            c.drawn)
            << c.data.dump();
    EXPECT_TRUE(
        HideSuggestedElements(nullptr, nullptr, {{"uid", 1}, {"elements", JSONObject::array()}}, std::nullopt)
            .remainingSuggestions()
            .empty());
    EXPECT_THROW(
        HideSuggestedElements(nullptr, nullptr, {{"uid", "1"}}, std::nullopt), velmora::SocketCmdException);
}

TEST(HideSuggestedElementsTest, DrawsAndAnswersSuccess)
{
    auto presenter = std::make_shared<RecordingPresenter>();
    auto sockets = std::make_shared<RecordingSockets>();
    HideSuggestedElements command(presenter, sockets, {{"uid", 8}}, std::nullopt);
    command.start();
    EXPECT_EQ(presenter->requests(), std::vector<std::string> {"showSuggestions"});
    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, (JSONObject {{"uid", "8"}, {"result", "success"}}));
}
