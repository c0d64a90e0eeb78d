#include "support/TemporaryDirectory.h"

#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSOutputStream.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using nlohmann::json;

static std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(NSJSONSerializationTest, ReaderGivesObjectsAndArraysOnly)
{
    struct Case {
        std::string name;
        std::string text;
        std::optional<json> expected;
    };
    const Case cases[] = {
        {"object", R"({"a":1})", json {{"a", 1}}},
        {"array after a blank", R"( [1,"x"])", json {1, "x"}},
        {"byte-order mark", "\xEF\xBB\xBF{}", json::object()},
        {"text in brackets", R"({"q":"[[[[{{{{"})", json {{"q", "[[[[{{{{"}}},
        {"top-level text", R"("text")", std::nullopt},
        {"top-level number", "1", std::nullopt},
        {"top-level true", "true", std::nullopt},
        {"top-level null", "null", std::nullopt},
        {"empty", "", std::nullopt},
        {"unclosed", "{", std::nullopt},
        {"trailing text", R"({"a":1} x)", std::nullopt},
        {"invalid UTF-8", "{\"a\":\"\xFF\"}", std::nullopt},
        {"deepest allowed", nested(NSJSONSerialization::maximumNestingDepth), json::parse(nested(512))},
        {"one level too deep", nested(NSJSONSerialization::maximumNestingDepth + 1), std::nullopt},
        {"100 000 open brackets", std::string(100'000, '['), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NSJSONSerialization::JSONObjectWithData(c.text), c.expected);
    }
}

TEST(NSJSONSerializationTest, ReaderKeepsBooleansIntegersAndFractionsApart)
{
    const auto value = NSJSONSerialization::JSONObjectWithData(
        R"({"flag":true,"count":1,"ratio":1.5,"largest":9223372036854775807,"none":null})");
    ASSERT_TRUE(value);
    EXPECT_TRUE((*value)["flag"].is_boolean());
    EXPECT_TRUE((*value)["count"].is_number_integer());
    EXPECT_TRUE((*value)["ratio"].is_number_float());
    EXPECT_EQ((*value)["largest"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE((*value)["none"].is_null());
}

TEST(NSJSONSerializationTest, WriterWritesCompactUTF8AndRefusesWhatCannotBeWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    json tooDeep = json::array();
    for (std::size_t i = 0; i < NSJSONSerialization::maximumNestingDepth; ++i)
        tooDeep = json::array({std::move(tooDeep)});
    struct Case {
        std::string name;
        json value;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"empty object", json::object(), "{}"},
        {"dump array", json::array({json::object()}), "[{}]"},
        {"kinds", json {{"b", true}, {"i", std::numeric_limits<std::int64_t>::max()}, {"n", nullptr}},
            R"({"b":true,"i":9223372036854775807,"n":null})"},
        {"text", json {{"path", "/a é"}}, "{\"path\":\"/a é\"}"},
        {"NaN inside", json {{"a", json::array({1, nan})}}, std::nullopt},
        {"infinity inside", json {{"a", {{"b", infinity}}}}, std::nullopt},
        {"invalid UTF-8 text", json {{"a", "\xFF"}}, std::nullopt},
        {"invalid UTF-8 key", json {{"\xC3", 1}}, std::nullopt},
        {"top-level text", json("x"), std::nullopt},
        {"discarded", json(json::value_t::discarded), std::nullopt},
        {"too deep", tooDeep, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NSJSONSerialization::dataWithJSONObject(c.value), c.expected);
    }
}

// The writer checks and writes in one walk of its own; its text must stay nlohmann's compact
// dump byte for byte, escapes and number forms included, on values of every kind.
TEST(NSJSONSerializationTest, WriterTextIsTheCompactDumpOfAnyWritableValue)
{
    std::mt19937_64 random(20270101);
    const std::vector<std::string> textPieces {"a", "Z", " ", "\"", "\\", "/", "\x01", "\x1f", "\x7f", "\b",
        "\f", "\n", "\r", "\t", std::string(1, '\0'), "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "0"};
    const auto randomText = [&] {
        std::string text;
        for (auto length = random() % 8; length > 0; --length)
            text += textPieces[random() % textPieces.size()];
        return text;
    };
    const std::vector<double> fractions {0.0, -0.0, 0.1, 1920.0, -0.5, 1e300, 5e-324, 1e21, 1e-7,
        static_cast<double>(3.4028235e38F), 123456789.125};
    const auto randomFraction = [&] {
        if (random() % 2)
            return fractions[random() % fractions.size()];
        double value = 0;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        return value;
    };
    std::function<json(int)> randomValue = [&](int depth) -> json {
        switch (random() % (depth < 4 ? 9 : 7)) {
        case 0:
            return nullptr;
        case 1:
            return random() % 2 == 0;
        case 2:
            return static_cast<std::int64_t>(random());
        case 3:
            return static_cast<std::uint64_t>(random()) | (std::uint64_t {1} << 63);
        case 4:
        case 5:
            return randomFraction();
        case 6:
            return randomText();
        case 7: {
            json object = json::object();
            for (auto members = random() % 5; members > 0; --members)
                object[randomText()] = randomValue(depth + 1);
            return object;
        }
        default: {
            json array = json::array();
            for (auto elements = random() % 5; elements > 0; --elements)
                array.push_back(randomValue(depth + 1));
            return array;
        }
        }
    };
    for (int round = 0; round < 2000; ++round) {
        const json value = round % 2 ? json {{randomText(), randomValue(1)}} : json::array({randomValue(1)});
        const auto expected = value.dump(-1, ' ', false, json::error_handler_t::strict);
        ASSERT_EQ(NSJSONSerialization::dataWithJSONObject(value), expected) << expected;
    }
    json deepest = json::array();
    for (std::size_t i = 1; i < NSJSONSerialization::maximumNestingDepth; ++i)
        deepest = json::array({std::move(deepest)});
    EXPECT_EQ(NSJSONSerialization::dataWithJSONObject(deepest), deepest.dump());
    EXPECT_EQ(NSJSONSerialization::dataWithJSONObject(json {{"a", json::binary({1, 2})}}), std::nullopt);
    EXPECT_EQ(NSJSONSerialization::dataWithJSONObject(json {{"a", json {{"b\x80", 1}}}}), std::nullopt);
}

TEST(NSJSONSerializationTest, ValidPayloadsAreObjectsOfPlainFiniteValues)
{
    struct Case {
        std::string name;
        json value;
        bool expected;
    };
    const Case cases[] = {
        {"empty object", json::object(), true},
        {"all kinds", json {{"a", json::array({1, -2, 2.5, "x", nullptr, true, json {{"b", false}}})}}, true},
        {"unsigned", json {{"u", std::numeric_limits<std::uint64_t>::max()}}, true},
        {"top-level array", json::array(), false},
        {"top-level number", json(1), false},
        {"NaN", json {{"a", std::numeric_limits<double>::quiet_NaN()}}, false},
        {"deep infinity",
            json {{"a", json::array({json::array({-std::numeric_limits<double>::infinity()})})}}, false},
        {"invalid UTF-8", json {{"a", "\xE2\x82"}}, false},
        {"binary", json {{"a", json::binary({1, 2})}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NSJSONSerialization::isValidJSONObject(c.value), c.expected);
    }
}

TEST(NSJSONSerializationTest, WritesToAStreamOrSaysWhyNot)
{
    TemporaryDirectory folder;
    const auto stream = NSOutputStream::outputStreamToFileAtPath(folder.pathOf("dump.json"));
    ASSERT_TRUE(stream);
    ASSERT_FALSE(stream->open());

    EXPECT_EQ(
        NSJSONSerialization::writeJSONObject(json {{"a", std::numeric_limits<double>::quiet_NaN()}}, *stream),
        std::errc::invalid_argument);
    EXPECT_FALSE(NSJSONSerialization::writeJSONObject(json::array({json::object()}), *stream));
    EXPECT_FALSE(stream->close());
    EXPECT_EQ(folder.readFile("dump.json"), "[{}]");

    EXPECT_EQ(NSJSONSerialization::writeJSONObject(json::object(), *stream), std::errc::bad_file_descriptor);
}
