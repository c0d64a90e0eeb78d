#include "core/JSONMemberText.h"
#include "core/JSONObject.h"

#include <Foundation/NSJSONSerialization.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace velmora;

TEST(JSONMemberTextTest, AMemberGivenAsTextTakesItsPlaceInTheKeyOrder)
{
    const std::string valueText = R"([{"a":1,"b":[true,null,"\n"]}])";
    const std::vector<JSONObject> objects {
        JSONObject::object(),
        {{"type", "structure"}, {"uid", 7}},
        {{"a", 1}, {"structurf", "x"}},
        {{"stru", 0.1}, {"structur", -1}},
        {{"z", JSONObject::array({1, "é"})}, {"structure2", JSONObject::object()}},
    };
    for (const auto& object : objects) {
        SCOPED_TRACE(object.dump());
        auto whole = object;
        whole["structure"] = JSONObject::parse(valueText);
        EXPECT_EQ(objectTextWithMember(object, "structure", valueText),
            NSJSONSerialization::dataWithJSONObject(whole));
    }
}

TEST(JSONMemberTextTest, AMemberIsNotAddedToWhatTheWriterRefuses)
{
    const std::vector<JSONObject> refused {
        JSONObject::array({1}),
        {{"structure", 1}},
        {{"a", std::string("\xC0\xAF")}},
        {{"a", std::numeric_limits<double>::infinity()}},
    };
    for (const auto& object : refused) {
        SCOPED_TRACE(object.dump(-1, ' ', false, JSONObject::error_handler_t::replace));
        EXPECT_FALSE(objectTextWithMember(object, "structure", "[]"));
    }
    EXPECT_FALSE(objectTextWithMember(JSONObject::object(), "\xFF", "[]"));
}
