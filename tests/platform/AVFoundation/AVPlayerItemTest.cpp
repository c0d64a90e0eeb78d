/*
 * Checks how an item's current time follows from its player's rate, seeks, its duration and the
 * test clock, which the tests move with advance(). Most of the timing rules are in one table of
 * small scripts, each run on a fresh item and player. The other tests cover the exact end, seeks
 * to times without a number, an item without a player, and the state of a new or failed item.
 */
#include "support/RunLoopTest.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

class AVPlayerItemTest : public RunLoopTest {
protected:
    void SetUp() override
    {
        RunLoopTest::SetUp();
        // A typed null pointer stands for no asset; the tests set what they need, such as the
        // duration, on the item itself.
        item = std::make_shared<AVPlayerItem>(std::shared_ptr<AVAsset>());
        player = std::make_shared<AVPlayer>(item);
    }

    // Already in the player when a test starts, so a test of an item without a player makes its
    // own.
    std::shared_ptr<AVPlayerItem> item;
    std::shared_ptr<AVPlayer> player;
};

namespace {

// One thing a playback script does: set the player's rate, move the clock, seek, or set the
// item's duration (seconds for the last three).
struct Step {
    enum class Kind { rate, advance, seek, duration };
    Kind kind;
    double value;
};

// This and the next three functions let a script in the table read as a list of actions.
Step rate(double value)
{
    return {Step::Kind::rate, value};
}
Step advanceBy(double seconds)
{
    return {Step::Kind::advance, seconds};
}
Step seek(double seconds)
{
    return {Step::Kind::seek, seconds};
}
Step duration(double seconds)
{
    return {Step::Kind::duration, seconds};
}

} // namespace

TEST_F(AVPlayerItemTest, CurrentTimeFollowsTheClockAtThePlayersRate)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double expectedSeconds;
    };
    // Time spent waiting at an end is not made up later. With duration 3, ten seconds at rate 1
    // stop at 3; one second back then gives 2, and a new duration of 20 with two more seconds
    // gives 5, not 12. Stretches add up with their signs: 1 - 0.5 + 3 = 3.5.
    const Case cases[] = {
        {"rate 1 for 2.5 s", {rate(1), advanceBy(2.5)}, 2.5},
        {"rate 0 stops it", {rate(1), advanceBy(1), rate(0), advanceBy(5)}, 1},
        {"rate 2 runs twice as fast", {rate(2), advanceBy(1.5)}, 3},
        {"rate -1 goes back", {seek(5), rate(-1), advanceBy(2)}, 3},
        {"rate -1 stops at 0", {seek(2), rate(-1), advanceBy(5)}, 0},
        {"a numeric duration stops it", {duration(3), rate(1), advanceBy(10)}, 3},
        {"an indefinite duration never stops it", {rate(1), advanceBy(1e6)}, 1e6},
        {"going back from where the end stopped it",
            {duration(3), rate(1), advanceBy(10), rate(-1), advanceBy(1)}, 2},
        {"a longer duration lets it go on from the old end",
            {duration(3), rate(1), advanceBy(10), duration(20), advanceBy(2)}, 5},
        {"a shorter duration pulls it back", {rate(1), advanceBy(8), duration(5)}, 5},
        {"a seek while playing goes on from there", {rate(1), advanceBy(1), seek(10), advanceBy(1)}, 11},
        {"a seek past a numeric duration stops at it", {duration(4), seek(9)}, 4},
        {"a seek before 0 stops at 0", {seek(-3)}, 0},
        {"stretches at several rates add up",
            {rate(1), advanceBy(1), rate(-0.5), advanceBy(1), rate(3), advanceBy(1)}, 3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so no rate, position or duration carries over from the script before.
        // The player has to live as long as the script, since an item without one stands still.
        auto scripted = std::make_shared<AVPlayerItem>(std::shared_ptr<AVAsset>());
        auto scriptedPlayer = std::make_shared<AVPlayer>(scripted);
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Kind::rate:
                // The rates in the table are exact as floats, so the cast loses nothing.
                scriptedPlayer->setRate(static_cast<float>(step.value));
                break;
            case Step::Kind::advance:
                advance(step.value);
                break;
            case Step::Kind::seek:
                // A timescale of 1000 keeps milliseconds, more than enough for the whole seconds
                // used here.
                scripted->seekToTime(CMTimeMakeWithSeconds(step.value, 1000));
                break;
            case Step::Kind::duration:
                scripted->setDuration(CMTimeMakeWithSeconds(step.value, 1000));
                break;
            }
        }
        EXPECT_DOUBLE_EQ(CMTimeGetSeconds(scripted->currentTime()), c.expectedSeconds);
    }
}

TEST_F(AVPlayerItemTest, AnItemPlayedToItsEndIsExactlyAtItsDuration)
{
    // A third of a second has no exact number of nanoseconds: the end must still compare
    // equal, so that a reader sees the item as finished.
    item->setDuration(CMTimeMake(1, 3));
    player->play();
    // 0.3 s is just short of a third of a second, and the 0.1 s added later goes past it, so the
    // item is seen on both sides of its end.
    advance(0.3);
    EXPECT_LT(CMTimeCompare(item->currentTime(), item->duration()), 0);
    advance(0.1);
    EXPECT_EQ(CMTimeCompare(item->currentTime(), item->duration()), 0);
}

TEST_F(AVPlayerItemTest, ASeekToATimeWithoutANumberIsIgnored)
{
    // Starts away from 0, so that an ignored seek can be told from one that went back to the
    // start.
    item->seekToTime(CMTimeMake(2, 1));
    for (const CMTime& time :
        {kCMTimeInvalid, kCMTimeIndefinite, kCMTimePositiveInfinity, kCMTimeNegativeInfinity}) {
        item->seekToTime(time);
        // The infinite times must not move the item to either end.
        EXPECT_EQ(CMTimeCompare(item->currentTime(), CMTimeMake(2, 1)), 0);
    }
}

TEST_F(AVPlayerItemTest, AnItemOutsideAPlayerStaysWhereItIs)
{
    auto loose = std::make_shared<AVPlayerItem>(std::shared_ptr<AVAsset>());
    // A seek works without a player; only the clock has no effect.
    loose->seekToTime(CMTimeMake(3, 1));
    advance(5);
    EXPECT_EQ(CMTimeCompare(loose->currentTime(), CMTimeMake(3, 1)), 0);
}

TEST_F(AVPlayerItemTest, ANewItemHasAnIndefiniteDurationAndNothingAttached)
{
    EXPECT_TRUE(CMTIME_IS_INDEFINITE(item->duration()));
    EXPECT_EQ(CMTimeCompare(item->currentTime(), kCMTimeZero), 0);
    EXPECT_FALSE(item->isPlaybackBufferEmpty());
    EXPECT_EQ(item->nextContentProposal(), nullptr);
    EXPECT_TRUE(item->externalMetadata().empty());
    EXPECT_TRUE(item->navigationMarkerGroups().empty());
    EXPECT_EQ(item->error(), nullptr);
    EXPECT_EQ(item->status(), AVPlayerItemStatus::unknown);
}

TEST_F(AVPlayerItemTest, StatusIsFailedWhileAnErrorIsSet)
{
    // The status set here is kept while the error hides it, and shows again once the error is
    // cleared.
    item->setStatus(AVPlayerItemStatus::readyToPlay);
    item->setError(
        std::make_shared<NSError>("AVFoundationErrorDomain", -11800, "The operation could not be completed"));
    EXPECT_EQ(item->status(), AVPlayerItemStatus::failed);
    item->setError(nullptr);
    EXPECT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
}
