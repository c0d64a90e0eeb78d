/*
 * Checks the player's side of playback: its rate, which item it holds, and what happens to an item
 * when it is replaced or its player goes away. An item belongs to one player at a time and moves
 * at that player's rate as advance() moves the clock. The last test changes a player on the main
 * thread while a worker reads it.
 */
#include "support/RunLoopTest.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/AVPlayerLayer.h>
#include <AVFoundation/AVURLAsset.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSError.h>
#include <Foundation/NSURL.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

class AVPlayerTest : public RunLoopTest { };

static std::shared_ptr<AVPlayerItem> makeItem()
{
    return std::make_shared<AVPlayerItem>(std::shared_ptr<AVAsset>());
}

static double secondsOf(const std::shared_ptr<AVPlayerItem>& item)
{
    return CMTimeGetSeconds(item->currentTime());
}

TEST_F(AVPlayerTest, APlayerMadeWithAURLPlaysAURLAssetOfThatURL)
{
    const auto url = NSURL::URLWithString("https://cdn.example.com/live/index.m3u8?token=a&b=c");
    ASSERT_NE(url, nullptr);
    const auto player = std::make_shared<AVPlayer>(url);
    ASSERT_NE(player->currentItem(), nullptr);
    const auto asset = std::dynamic_pointer_cast<AVURLAsset>(player->currentItem()->asset());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->URL(), url);
}

TEST_F(AVPlayerTest, PlayAndPauseSetTheRateAndARateWithoutANumberIsIgnored)
{
    const auto player = std::make_shared<AVPlayer>(makeItem());
    EXPECT_EQ(player->rate(), 0.0F);
    EXPECT_EQ(player->error(), nullptr);
    player->play();
    EXPECT_EQ(player->rate(), 1.0F);
    player->pause();
    EXPECT_EQ(player->rate(), 0.0F);
    // Neither the initial 0 nor play()'s 1, so a reset by the bad values below would show.
    player->setRate(-1);
    for (float rate : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        player->setRate(rate);
    EXPECT_EQ(player->rate(), -1.0F);
}

TEST_F(AVPlayerTest, ReplacingTheItemStopsTheOldOneAndPlaysTheNewOneAtTheRate)
{
    const auto first = makeItem();
    const auto second = makeItem();
    const auto player = std::make_shared<AVPlayer>(first);
    player->play();
    advance(1);
    // The rate stays with the player: the first item stops at 1 s and the second starts moving
    // without another play().
    player->replaceCurrentItem(second);
    advance(1);
    EXPECT_EQ(player->currentItem(), second);
    EXPECT_DOUBLE_EQ(secondsOf(first), 1);
    EXPECT_DOUBLE_EQ(secondsOf(second), 1);

    player->replaceCurrentItem(nullptr);
    advance(1);
    EXPECT_EQ(player->currentItem(), nullptr);
    EXPECT_DOUBLE_EQ(secondsOf(second), 1);
}

TEST_F(AVPlayerTest, AnItemPlaysInOnlyOnePlayerAtATime)
{
    const auto item = makeItem();
    const auto first = std::make_shared<AVPlayer>(item);
    const auto second = std::make_shared<AVPlayer>(item);
    // The item is taken, so the second player starts empty. Later, when it has an item of its own,
    // the refused replacement leaves that one in place.
    EXPECT_EQ(second->currentItem(), nullptr);
    const auto secondsOwn = makeItem();
    second->replaceCurrentItem(secondsOwn);
    second->replaceCurrentItem(item);
    EXPECT_EQ(second->currentItem(), secondsOwn);

    // The second player's rate must not reach the first player's item.
    second->play();
    advance(1);
    // Only the second player's own item moved; the first player was never started.
    EXPECT_DOUBLE_EQ(secondsOf(item), 0);

    // The first player has to let go before the second can take the item, which then plays at once
    // because that player's rate is still 1.
    first->replaceCurrentItem(nullptr);
    second->replaceCurrentItem(item);
    EXPECT_EQ(second->currentItem(), item);
    advance(1);
    EXPECT_DOUBLE_EQ(secondsOf(item), 1);
}

TEST_F(AVPlayerTest, APlayerLetGoOfLeavesItsItemStoppedAndFree)
{
    const auto item = makeItem();
    auto player = std::make_shared<AVPlayer>(item);
    player->play();
    advance(1);
    player.reset();
    advance(1);
    EXPECT_DOUBLE_EQ(secondsOf(item), 1);
    // A player made for a taken item would hold none, so this shows that the old one released it.
    const auto next = std::make_shared<AVPlayer>(item);
    EXPECT_EQ(next->currentItem(), item);
}

TEST_F(AVPlayerTest, AWorkerReadsThePlayerWhileMainChangesIt)
{
    const auto first = makeItem();
    const auto second = makeItem();
    first->setDuration(CMTimeMake(10, 1));
    const auto player = std::make_shared<AVPlayer>(first);
    const auto layer = std::make_shared<AVPlayerLayer>(player);

    std::atomic<int> reads {0};
    // The worker only counts; the main thread checks the result after the join.
    std::atomic<int> oddReadings {0};
    std::jthread worker([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // The worker holds its own references to the player and the item, so the item stays
            // alive when main replaces it in between.
            const auto shown = layer->player();
            // Rate, item and position may stem from different moments, so each is checked on its
            // own and not against the others.
            const float rate = shown->rate();
            const auto item = shown->currentItem();
            const CMTime position = item ? item->currentTime() : kCMTimeZero;
            const bool rateIsOneOfTheSetOnes = rate == 0 || rate == 1 || rate == -1;
            const bool positionIsPlayable = CMTIME_IS_NUMERIC(position) && CMTimeGetSeconds(position) >= 0
                && (item != first || CMTimeGetSeconds(position) <= 10);
            if (!rateIsOneOfTheSetOnes || !positionIsPlayable || shown->error())
                ++oddReadings;
            ++reads;
        }
    });

    const float rates[] = {1, 0, -1};
    // Goes on until there were at least 2000 changes and 2000 reads, so a worker that starts late
    // still gets its share.
    for (int change = 0; change < 2000 || reads < 2000; ++change) {
        player->setRate(rates[change % 3]);
        // Alternates the items: change 0 puts in the second, 7 the first, 14 the second again.
        if (change % 7 == 0)
            player->replaceCurrentItem(change % 2 ? first : second);
        // Seeks to between 0 and 12 s. Change 77 puts in the first item and seeks it to 12, past
        // its duration of 10, where the worker must still read no more than 10.
        if (change % 11 == 0)
            player->currentItem()->seekToTime(CMTimeMake(change % 13, 1));
        advance(0.01);
    }
    worker.request_stop();
    // Joined before the count is read, so that it is final.
    worker.join();
    EXPECT_EQ(oddReadings, 0);
}
