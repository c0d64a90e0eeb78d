#include "viewtree/attributes/UIColor+Velmora.h"

#include <UIKit/UIColor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace velmora;

namespace {

class PatternColor final : public UIColor {
public:
    PatternColor() = default;
};

struct Components {
    double red, green, blue, alpha;
    friend bool operator==(const Components&, const Components&) = default;
};

std::optional<Components> componentsOf(const std::shared_ptr<UIColor>& color)
{
    if (!color)
        return std::nullopt;
    Components c {};
    color->getRed(c.red, c.green, c.blue, c.alpha);
    return c;
}

void PrintTo(const Components& c, std::ostream* stream)
{
    *stream << "(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}

} // namespace

TEST(UIColorVelmoraTest, RGBATextScalesTruncatesAndClamps)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        Components color;
        std::string text;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "rgba(255,255,255,1.0)"},
        {{0.5, 0, 1, 0.25}, "rgba(127,0,255,0.25)"},
        {{0, 0, 0, 0}, "rgba(0,0,0,0.0)"},
        {{-0.5, 1.5, 2, 1}, "rgba(-127,382,510,1.0)"}, // extended components
        {{nan, 0.2, 0, 0.5}, "rgba(0,51,0,0.5)"},
        {{infinity, -infinity, 1e300, 1},
            "rgba(9223372036854775807,-9223372036854775808,9223372036854775807,1.0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rgbaText(UIColor(c.color.red, c.color.green, c.color.blue, c.color.alpha)), c.text);
    }
    EXPECT_EQ(rgbaText(PatternColor()), "rgba(0,0,0,0.0)") << "a colour without components";
}

TEST(UIColorVelmoraTest, PatternsGiveColoursOrNone)
{
    struct Case {
        std::string pattern;
        std::optional<Components> color;
    };
    const Case cases[] = {
        {"rgb(255, 0, 0)", Components {1, 0, 0, 1}},
        {"rgba(0,0,255,0.5)", Components {0, 0, 1, 0.5}},
        {"  rgba( 51 , 102 , 153 , 1 )", Components {0.2, 0.4, 0.6, 1}},
        {"prefix rgb(0,255,0) suffix", Components {0, 1, 0, 1}},
        {"#FF000080", Components {1, 0, 0, 128.0 / 255}},
        {"#336699", Components {0.2, 0.4, 0.6, 1}},
        {"#F00", std::nullopt},
        {"red", std::nullopt},
        {"FF0000", std::nullopt},
        {"rgb(1000,0,0)", std::nullopt}, // four digits do not match
        {"RGB(255,0,0)", std::nullopt}, // case-sensitive
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const auto color = componentsOf(velmora_initWithPattern(c.pattern));
        ASSERT_EQ(color.has_value(), c.color.has_value());
        if (!color)
            continue;
        EXPECT_NEAR(color->red, c.color->red, 1e-6);
        EXPECT_NEAR(color->green, c.color->green, 1e-6);
        EXPECT_NEAR(color->blue, c.color->blue, 1e-6);
        EXPECT_NEAR(color->alpha, c.color->alpha, 1e-6);
    }
}

TEST(UIColorVelmoraTest, HexTextCountsItsCharactersNotTheDigitsRead)
{
    struct Case {
        std::string hex;
        std::optional<Components> color;
    };
    const Case cases[] = {
        {"336699", Components {0.2, 0.4, 0.6, 0.75}}, // the given alpha
        {" \n#33669980\t", Components {0.2, 0.4, 0.6, 128.0 / 255}}, // its own alpha wins
        {"##336699", Components {0.2, 0.4, 0.6, 0.75}},
        {"0x3366", Components {0, 0x33 / 255.0, 0x66 / 255.0, 0.75}}, // six characters, "0x" skipped
        {"33GG99", Components {0, 0, 0x33 / 255.0, 0.75}}, // the scan stops at "G"
        {"GG6699", std::nullopt},
        {"3366", std::nullopt},
        {"3366990", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(componentsOf(initWithHex(c.hex, 0.75)), c.color);
    }
}
