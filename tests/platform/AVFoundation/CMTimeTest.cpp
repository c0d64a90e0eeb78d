/*
 * Pins down how media times compare, convert to seconds and are built from seconds. A time is
 * either a number, held as value over timescale, or one of the kinds invalid, indefinite and the
 * two infinities, chosen by its flags. Most tests run a table of named cases through one function,
 * with the case name traced so that a failure tells which row broke. The comparison tests come
 * first, and the test of building from seconds relies on the same comparison to judge its results.
 */
#include <AVFoundation/CMTime.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// Takes the time by value, so the shared constants passed in keep their own epoch.
static CMTime inEpoch(CMTime time, CMTimeEpoch epoch)
{
    time.epoch = epoch;
    return time;
}

TEST(CMTimeTest, CompareOrdersKindsAndExactRationals)
{
    struct Case {
        const char* name;
        CMTime earlier;
        CMTime later;
    };
    // The order within one epoch is negative infinity, numbers, indefinite, positive infinity,
    // invalid. Numbers compare as exact fractions: 333/1000 against 1/3 gives 333 * 3 = 999
    // against 1 * 1000 = 1000. With int64Max / 2 + 1 = 2^62, the row beyond 64 bits compares 2^63
    // - 1 with 2^62 * 2 = 2^63, which no longer fits a signed 64-bit product. The epoch outranks
    // the kind and the value.
    const Case cases[] = {
        {"negative infinity before the least number", kCMTimeNegativeInfinity, CMTimeMake(int64Min, 1)},
        {"the largest number before indefinite", CMTimeMake(int64Max, 1), kCMTimeIndefinite},
        {"indefinite before positive infinity", kCMTimeIndefinite, kCMTimePositiveInfinity},
        {"positive infinity before invalid", kCMTimePositiveInfinity, kCMTimeInvalid},
        {"a number before invalid", CMTimeMake(1, 1), kCMTimeInvalid},
        {"333/1000 before 1/3", CMTimeMake(333, 1000), CMTimeMake(1, 3)},
        {"-1/3 before -333/1000", CMTimeMake(-1, 3), CMTimeMake(-333, 1000)},
        {"neighbours that doubles cannot tell apart", CMTimeMake(int64Max - 1, 1), CMTimeMake(int64Max, 1)},
        {"products beyond 64 bits", CMTimeMake(int64Max, 2), CMTimeMake(int64Max / 2 + 1, 1)},
        {"a larger epoch is later than a larger number", CMTimeMake(100, 1), inEpoch(CMTimeMake(1, 1), 1)},
        {"a larger epoch is later than positive infinity", kCMTimePositiveInfinity,
            inEpoch(kCMTimeNegativeInfinity, 1)},
        {"a larger epoch is later than invalid", kCMTimeInvalid, inEpoch(kCMTimeZero, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions are checked, as a comparison that is right one way round can still break
        // sorting when its arguments are swapped.
        EXPECT_EQ(CMTimeCompare(c.earlier, c.later), -1);
        EXPECT_EQ(CMTimeCompare(c.later, c.earlier), 1);
    }
}

TEST(CMTimeTest, CompareFindsTheSameTimeAcrossTimescalesAndKinds)
{
    struct Case {
        const char* name;
        CMTime first;
        CMTime second;
    };
    // Equality goes by meaning, not by fields. 1/2 equals 500/1000 since both cross products are
    // 1000, a zero timescale makes 7/0 as invalid as the constant, and the value 5 and timescale 9
    // are ignored once the indefinite flag is set.
    const Case cases[] = {
        {"1/2 and 500/1000", CMTimeMake(1, 2), CMTimeMake(500, 1000)},
        {"zero and 0/600", kCMTimeZero, CMTimeMake(0, 600)},
        {"two invalid times", kCMTimeInvalid, CMTimeMake(7, 0)},
        {"two indefinite times", kCMTimeIndefinite,
            CMTime {5, 9, kCMTimeFlags_Valid | kCMTimeFlags_Indefinite, 0}},
        {"two positive infinities", kCMTimePositiveInfinity, kCMTimePositiveInfinity},
        {"two negative infinities", kCMTimeNegativeInfinity, kCMTimeNegativeInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMTimeCompare(c.first, c.second), 0);
        EXPECT_EQ(CMTimeCompare(c.second, c.first), 0);
    }
}

TEST(CMTimeTest, SecondsAreNaNWithoutANumberAndInfiniteForTheInfinities)
{
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(kCMTimeInvalid)));
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(kCMTimeIndefinite)));
    // The valid flag with no timescale has no number either.
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(CMTime {3, 0, kCMTimeFlags_Valid, 0})));
    EXPECT_EQ(CMTimeGetSeconds(kCMTimePositiveInfinity), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CMTimeGetSeconds(kCMTimeNegativeInfinity), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(CMTimeGetSeconds(CMTimeMake(3, 2)), 1.5);
    // The doubles are compared exactly, so the result must be the double nearest to -90/600.
    // Multiplying by a rounded 1/600 could miss it by the last bit.
    EXPECT_EQ(CMTimeGetSeconds(CMTimeMake(-90, 600)), -0.15);
    EXPECT_EQ(CMTimeGetSeconds(kCMTimeZero), 0.0);
}

TEST(CMTimeTest, KindTestsTellTheKindsApart)
{
    struct Case {
        const char* name;
        CMTime time;
        bool valid;
        bool numeric;
        bool indefinite;
        bool positiveInfinity;
        bool negativeInfinity;
    };
    // The valid flag comes first: an infinity flag without it counts for nothing. A timescale of
    // zero or below makes no valid time, and when both infinity flags are set the positive one
    // wins, so the two infinity tests do not both hold.
    const Case cases[] = {
        {"zero", kCMTimeZero, true, true, false, false, false},
        {"invalid", kCMTimeInvalid, false, false, false, false, false},
        {"no timescale", CMTimeMake(1, 0), false, false, false, false, false},
        {"a negative timescale", CMTimeMake(1, -600), false, false, false, false, false},
        {"indefinite", kCMTimeIndefinite, true, false, true, false, false},
        {"positive infinity", kCMTimePositiveInfinity, true, false, false, true, false},
        {"negative infinity", kCMTimeNegativeInfinity, true, false, false, false, true},
        {"both infinities count as positive",
            CMTime {
                0, 0, kCMTimeFlags_Valid | kCMTimeFlags_PositiveInfinity | kCMTimeFlags_NegativeInfinity, 0},
            true, false, false, true, false},
        {"an infinity flag without the valid flag", CMTime {0, 1, kCMTimeFlags_PositiveInfinity, 0}, false,
            false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMTIME_IS_VALID(c.time), c.valid);
        EXPECT_EQ(CMTIME_IS_INVALID(c.time), !c.valid);
        EXPECT_EQ(CMTIME_IS_NUMERIC(c.time), c.numeric);
        EXPECT_EQ(CMTIME_IS_INDEFINITE(c.time), c.indefinite);
        EXPECT_EQ(CMTIME_IS_POSITIVE_INFINITY(c.time), c.positiveInfinity);
        EXPECT_EQ(CMTIME_IS_NEGATIVE_INFINITY(c.time), c.negativeInfinity);
    }
}

TEST(CMTimeTest, MakeWithSecondsRoundsToTheTimescaleAndSaysWhenItDid)
{
    struct Case {
        const char* name;
        double seconds;
        CMTimeScale timescale;
        CMTime expected;
        bool rounded;
    };
    // The unit count is seconds times timescale: 1/3 * 1000 = 333.3 becomes 333 and is marked
    // rounded, and -0.0625 * 8 = -0.5 goes to -1, not to 0. 1e10 * 1e9 = 1e19 exceeds the 64-bit
    // limit of about 9.22e18, so it turns into the infinity of its sign without the rounded mark.
    const Case cases[] = {
        {"exact", 2.5, 600, CMTimeMake(1500, 600), false},
        {"a third", 1.0 / 3, 1000, CMTimeMake(333, 1000), true},
        {"a half unit rounds away from zero", -0.0625, 8, CMTimeMake(-1, 8), true},
        {"NaN", std::nan(""), 600, kCMTimeInvalid, false},
        {"no timescale", 1.0, 0, kCMTimeInvalid, false},
        {"positive infinity", std::numeric_limits<double>::infinity(), 600, kCMTimePositiveInfinity, false},
        {"negative infinity", -std::numeric_limits<double>::infinity(), 600, kCMTimeNegativeInfinity, false},
        {"too many units", 1e10, 1'000'000'000, kCMTimePositiveInfinity, false},
        {"too many negative units", -1e10, 1'000'000'000, kCMTimeNegativeInfinity, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CMTime time = CMTimeMakeWithSeconds(c.seconds, c.timescale);
        EXPECT_EQ(CMTIME_IS_VALID(time), CMTIME_IS_VALID(c.expected));
        EXPECT_EQ(CMTimeCompare(time, c.expected), 0);
        // The rounded mark needs its own check because the expected times do not carry it, yet
        // must compare equal to the result.
        EXPECT_EQ(CMTIME_HAS_BEEN_ROUNDED(time), c.rounded);
        // Comparison accepts an equal time in another timescale, such as 5/2 for 1500/600, so the
        // requested timescale is checked separately.
        if (CMTIME_IS_NUMERIC(time)) {
            EXPECT_EQ(time.timescale, c.timescale);
        }
    }
}
