#include "velmora/Velmora.h"

#include "support/RunLoopTest.h"

#include <AVFoundation/AVAsset.h>
#include <AVFoundation/AVContentProposal.h>
#include <AVFoundation/AVMetadataItem.h>
#include <AVFoundation/AVNavigationMarkersGroup.h>
#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSError.h>
#include <Foundation/NSURL.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace velmora;

namespace {

class VideoReadingsTest : public RunLoopTest { };

std::shared_ptr<AVPlayerItem> itemOf(const std::string& url)
{
    return std::make_shared<AVPlayerItem>(NSURL::URLWithString(url));
}

std::shared_ptr<AVPlayerItem> assetItem()
{
    return std::make_shared<AVPlayerItem>(std::make_shared<AVAsset>());
}

} // namespace

TEST(VelmoraVideoStateTest, ValuesAndWords)
{
    const std::string_view words[]
        = {"finished", "paused", "reversing", "playing", "error", "buffering", "undefined"};
    for (std::int64_t value = 0; value < 7; ++value) {
        const auto state = makeVelmoraVideoState(value);
        ASSERT_TRUE(state.has_value()) << value;
        EXPECT_EQ(static_cast<std::int64_t>(*state), value);
        EXPECT_EQ(description(*state), words[value]);
    }
    for (const std::int64_t other :
        {std::int64_t {-1}, std::int64_t {7}, std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(makeVelmoraVideoState(other), std::nullopt) << other;
}

TEST_F(VideoReadingsTest, StateRulesApplyInOrder)
{
    struct Case {
        std::string name;
        std::function<void(AVPlayer&, AVPlayerItem&)> setUp;
        VelmoraVideoState expected;
    };
    const Case cases[] = {
        {"error beats everything",
            [](AVPlayer& player, AVPlayerItem& item) {
                player.setError(std::make_shared<NSError>("test", 1, "failed"));
                item.setPlaybackBufferEmpty(true);
                player.play();
            },
            VelmoraVideoState::error},
        {"no current item", [](AVPlayer& player, AVPlayerItem&) { player.replaceCurrentItem(nullptr); },
            VelmoraVideoState::finished},
        {"played to its end",
            [](AVPlayer& player, AVPlayerItem& item) {
                item.setDuration(CMTimeMake(10, 1));
                item.seekToTime(CMTimeMake(10, 1));
                player.play();
            },
            VelmoraVideoState::finished},
        {"empty buffer before the rate",
            [](AVPlayer&, AVPlayerItem& item) { item.setPlaybackBufferEmpty(true); },
            VelmoraVideoState::buffering},
        {"playing", [](AVPlayer& player, AVPlayerItem&) { player.setRate(0.5F); },
            VelmoraVideoState::playing},
        {"reversing",
            [](AVPlayer& player, AVPlayerItem& item) {
                item.seekToTime(CMTimeMake(5, 1));
                player.setRate(-1);
            },
            VelmoraVideoState::reversing},
        {"paused", [](AVPlayer&, AVPlayerItem&) {}, VelmoraVideoState::paused},
        {"a live stream never ends by its duration",
            [](AVPlayer& player, AVPlayerItem& item) {
                item.setDuration(kCMTimeIndefinite);
                player.play();
                item.seekToTime(CMTimeMake(3600, 1));
            },
            VelmoraVideoState::playing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = itemOf("https://media.example.test/a.m3u8");
        item->setDuration(CMTimeMake(60, 1));
        AVPlayer player(item);
        c.setUp(player, *item);
        EXPECT_EQ(videoState(player), c.expected);
    }
}

TEST_F(VideoReadingsTest, MillisecondsAreTruncatedAndFiniteOnly)
{
    struct Case {
        CMTime duration;
        std::int64_t expected;
    };
    const Case cases[] = {
        {CMTimeMake(12345, 1000), 12345},
        {CMTimeMake(29999, 30000), 999}, // 999.9666 ms
        {kCMTimeIndefinite, 0}, // a live stream
        {kCMTimePositiveInfinity, 0},
        {kCMTimeInvalid, 0},
        {CMTimeMake(std::numeric_limits<CMTimeValue>::max(), 1), std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto item = assetItem();
        item->setDuration(c.duration);
        EXPECT_EQ(videoDuration(*item), c.expected);
    }

    const auto item = assetItem();
    item->setDuration(CMTimeMake(100, 1));
    item->seekToTime(CMTimeMake(2501, 1000));
    EXPECT_EQ(videoPosition(*item), 2501);
    item->seekToTime(CMTimeMake(5, 2));
    AVPlayer player(item);
    player.play();
    advance(1.25);
    EXPECT_EQ(videoPosition(*item), 3750) << "the position follows the clock";
}

TEST(VideoItemReadingsTest, URLsAreEscapedAndOnlyFromURLs)
{
    const auto item = itemOf("https://media.example.test/v.m3u8?a=1&b='2'");
    EXPECT_EQ(videoURL(*item), "https://media.example.test/v.m3u8?a=1&amp;b=&apos;2&apos;");
    EXPECT_EQ(nextContentProposalURL(*item), std::nullopt);
    item->setNextContentProposal(
        std::make_shared<AVContentProposal>(NSURL::URLWithString("https://media.example.test/next?x=1&y=2")));
    EXPECT_EQ(nextContentProposalURL(*item), "https://media.example.test/next?x=1&amp;y=2");
    item->setNextContentProposal(std::make_shared<AVContentProposal>(nullptr));
    EXPECT_EQ(nextContentProposalURL(*item), std::nullopt) << "a proposal without a URL";

    EXPECT_EQ(videoURL(*assetItem()), std::nullopt) << "an asset that is not read from a URL";
}

TEST(VideoItemReadingsTest, MetadataAndMarkersAreThereWhenTheListsAreNotEmpty)
{
    const auto item = assetItem();
    EXPECT_FALSE(hasExternalMetadata(*item));
    EXPECT_FALSE(hasNavigationMarkerGroups(*item));
    item->setExternalMetadata({std::make_shared<AVMetadataItem>("title", "Pilot")});
    item->setNavigationMarkerGroups({std::make_shared<AVNavigationMarkersGroup>(
        std::optional<std::string>("Chapters"), std::vector<std::shared_ptr<AVTimedMetadataGroup>> {})});
    EXPECT_TRUE(hasExternalMetadata(*item));
    EXPECT_TRUE(hasNavigationMarkerGroups(*item));
}
