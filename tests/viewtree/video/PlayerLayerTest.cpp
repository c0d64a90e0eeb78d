/*
 * Checks how a view is recognised as a video view and which video attributes it reports. Views get
 * player layers in different places, and the tests then read them through isVideoView,
 * attributeValue and objectForKeyedSubscript. A layer found once is remembered by its view, so
 * several tests read, change the layer tree and read again, and the order of those steps is what
 * they examine. A host view with values of its own takes precedence over a player layer.
 */
#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/UIView+KeyedLookup.h"
#include "viewtree/video/UIView+PlayerLayer.h"
#include "viewtree/video/UIView+VideoView.h"

#include "support/PlayerBackedView.h"
#include "support/RunLoopTest.h"
#include "support/agent/HostVideoView.h"

#include <AVFoundation/AVAsset.h>
#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/AVPlayerLayer.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSThread.h>
#include <Foundation/NSURL.h>
#include <UIKit/UIView.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class PlayerLayerTest : public RunLoopTest { };

// The player is started and its item gets a duration of 120 seconds, so a view showing this layer
// reports "playing". The returned layer holds the player, which the caller can reach through it.
std::shared_ptr<AVPlayerLayer> playingLayer(const std::string& url)
{
    auto player = std::make_shared<AVPlayer>(NSURL::URLWithString(url));
    player->currentItem()->setDuration(CMTimeMake(120, 1));
    player->play();
    return std::make_shared<AVPlayerLayer>(player);
}

} // namespace

TEST_F(PlayerLayerTest, OnlyADirectSublayerMakesAVideoView)
{
    const auto direct = std::make_shared<UIView>();
    // A plain layer goes first, so the search has to look past the first sublayer.
    direct->layer()->addSublayer(std::make_shared<CALayer>());
    direct->layer()->addSublayer(playingLayer("https://media.example.test/a"));

    // Three near misses follow: a player layer one level too deep, one in a subview, and one given
    // to the view itself and not added as a sublayer.
    const auto deeper = std::make_shared<UIView>();
    const auto middle = std::make_shared<CALayer>();
    deeper->layer()->addSublayer(middle);
    middle->addSublayer(playingLayer("https://media.example.test/b"));

    const auto inSubview = std::make_shared<UIView>();
    const auto child = std::make_shared<UIView>();
    inSubview->addSubview(child);
    child->layer()->addSublayer(playingLayer("https://media.example.test/c"));

    const auto ownBacking = std::make_shared<PlayerBackedView>(playingLayer("https://media.example.test/d"));

    EXPECT_TRUE(isVideoView(*direct));
    EXPECT_EQ(objectForKeyedSubscript(*direct, "name"), "VideoPlayer");
    EXPECT_EQ(objectForKeyedSubscript(*direct, "flag"), "96");
    EXPECT_EQ(attributeValue(*direct, XMLAttribute::videoState), "playing");
    for (const auto& view : std::vector<std::shared_ptr<UIView>> {deeper, inSubview, ownBacking}) {
        SCOPED_TRACE(view->className());
        EXPECT_FALSE(isVideoView(*view));
        // "32" is the flag of the views that are no video views here, against "96" for the one
        // that is.
        EXPECT_EQ(objectForKeyedSubscript(*view, "flag"), "32");
        EXPECT_EQ(attributeValue(*view, XMLAttribute::videoState), std::nullopt);
        EXPECT_EQ(attributeValue(*view, XMLAttribute::videoURL), std::nullopt);
    }
    // Without a video layer the name falls back to the class name.
    EXPECT_EQ(objectForKeyedSubscript(*ownBacking, "name"), "PlayerBackedView");
}

TEST_F(PlayerLayerTest, TheFirstLayerFoundStaysWhileItIsASublayer)
{
    const auto view = std::make_shared<UIView>();
    const auto first = playingLayer("https://media.example.test/first");
    view->layer()->addSublayer(first);
    // This read comes before the second layer exists, so the view has already settled on the
    // first.
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoURL), "https://media.example.test/first");

    // Index 0 puts the new layer ahead of the first, so a fresh search from the front would now
    // return the wrong one.
    view->layer()->insertSublayer(playingLayer("https://media.example.test/second"), 0);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoURL), "https://media.example.test/first")
        << "a second layer, even one below, does not replace the first";
    EXPECT_EQ(velmoraAVPlayerLayer(*view), first);
}

TEST_F(PlayerLayerTest, ALayerTakenOffTheViewStopsReportingThere)
{
    const auto view = std::make_shared<UIView>();
    const auto other = std::make_shared<UIView>();
    const auto layer = playingLayer("https://media.example.test/moved");
    view->layer()->addSublayer(layer);
    // Makes the view find the layer before it is moved, so the checks below cover a remembered
    // layer.
    ASSERT_TRUE(isVideoView(*view));

    // Adding a layer elsewhere removes it from its former parent. It stays alive, so a check for a
    // released layer would not notice the move; the view has to see that it is no longer its
    // sublayer.
    other->layer()->addSublayer(layer); // moved, and alive
    EXPECT_FALSE(isVideoView(*view));
    EXPECT_EQ(objectForKeyedSubscript(*view, "name"), "UIView");
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoURL), std::nullopt);
    EXPECT_EQ(attributeValue(*other, XMLAttribute::videoURL), "https://media.example.test/moved");
}

TEST_F(PlayerLayerTest, AViewFoundWithoutALayerReportsOneAddedLater)
{
    ASSERT_TRUE(NSThread::isMainThread()) << "read on main, as a build reads";
    const auto view = std::make_shared<UIView>();
    const auto holder = std::make_shared<CALayer>();
    view->layer()->addSublayer(holder);
    // Asked twice on purpose: the second answer may come from a remembered "none", which must not
    // outlive the change further down.
    EXPECT_FALSE(isVideoView(*view));
    EXPECT_FALSE(isVideoView(*view)) << "asked again, unchanged";

    // Deeper first: not a direct sublayer, still none; then on the view's own layer.
    holder->addSublayer(playingLayer("https://media.example.test/deep"));
    EXPECT_FALSE(isVideoView(*view));
    // The view has answered "none" three times by now and still has to notice the new sublayer.
    view->layer()->insertSublayer(playingLayer("https://media.example.test/later"), 0);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoURL), "https://media.example.test/later");
}

TEST_F(PlayerLayerTest, TheStoredLayerIsHeldWeakly)
{
    const auto view = std::make_shared<UIView>();
    EXPECT_EQ(velmoraAVPlayerLayer(*view), nullptr) << "nothing stored yet";
    auto layer = playingLayer("https://media.example.test/gone");
    // Stored directly without being added to the layer tree, so the local variable remains the
    // only owner.
    setVelmoraAVPlayerLayer(*view, layer);
    EXPECT_EQ(velmoraAVPlayerLayer(*view), layer);
    // Releases the last owner; if the view kept a strong reference, the next read would still
    // return the layer.
    layer.reset();
    EXPECT_EQ(velmoraAVPlayerLayer(*view), nullptr);
    // Storing null is allowed and reads back as null.
    setVelmoraAVPlayerLayer(*view, nullptr);
    EXPECT_EQ(velmoraAVPlayerLayer(*view), nullptr);
}

TEST_F(PlayerLayerTest, ValuesOfAPlayerLayer)
{
    const auto view = std::make_shared<UIView>();
    const auto layer = playingLayer("https://media.example.test/v?a=1&b=2");
    view->layer()->addSublayer(layer);
    const auto item = layer->player()->currentItem();
    // 3/2 is 1.5 seconds, reported as "1500": positions and durations are given in milliseconds,
    // so the 120 seconds from playingLayer become "120000".
    item->seekToTime(CMTimeMake(3, 2));
    struct Case {
        XMLAttribute attribute;
        std::optional<std::string> expected;
    };
    // The ampersand of the layer's URL comes back escaped as "&amp;", unlike the URL a host view
    // supplies.
    const Case playing[] = {
        {XMLAttribute::videoState, "playing"},
        {XMLAttribute::videoPosition, "1500"},
        {XMLAttribute::videoDuration, "120000"},
        {XMLAttribute::videoURL, "https://media.example.test/v?a=1&amp;b=2"},
        {XMLAttribute::proposalURL, std::nullopt},
        {XMLAttribute::hasMetaData, "false"},
        {XMLAttribute::hasNavMarkers, "false"},
    };
    for (const auto& c : playing) {
        SCOPED_TRACE(rawValue(c.attribute));
        EXPECT_EQ(attributeValue(*view, c.attribute), c.expected);
    }

    // An indefinite duration has no number of milliseconds and is reported as "0", not as a
    // missing value.
    item->setDuration(kCMTimeIndefinite);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoDuration), "0") << "a live stream";

    // The player stays but has nothing to play: the state becomes "finished", while the position
    // has no value at all.
    layer->player()->replaceCurrentItem(nullptr);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoState), "finished");
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoPosition), std::nullopt) << "no item";

    // The state needs a player, but being a video view depends only on the layer, which is still
    // attached.
    layer->setPlayer(nullptr);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoState), std::nullopt);
    EXPECT_EQ(objectForKeyedSubscript(*view, "flag"), "96") << "still a video view without a player";
}

TEST_F(PlayerLayerTest, AHostViewReportsItsOwnValues)
{
    const auto view = std::make_shared<HostVideoView>();
    view->state = 3;
    view->duration = 90'000;
    view->position = 1'500;
    view->url = "host://movie?a&b";
    view->externalMetadata = true;
    // Differs from the host's values in URL and duration (120000 against 90000), so a value taken
    // from the layer would show.
    view->layer()->addSublayer(playingLayer("https://media.example.test/ignored"));
    struct Case {
        XMLAttribute attribute;
        std::optional<std::string> expected;
    };
    // State 3 reads as "playing", and the numbers are passed on unchanged, already in the unit of
    // the attributes.
    const Case cases[] = {
        {XMLAttribute::videoState, "playing"},
        {XMLAttribute::videoPosition, "1500"},
        {XMLAttribute::videoDuration, "90000"},
        {XMLAttribute::videoURL, "host://movie?a&b"}, // exactly as the host gives it
        {XMLAttribute::proposalURL, std::nullopt},
        {XMLAttribute::hasMetaData, "true"},
        {XMLAttribute::hasNavMarkers, "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.attribute));
        EXPECT_EQ(attributeValue(*view, c.attribute), c.expected);
    }
    EXPECT_EQ(objectForKeyedSubscript(*view, "name"), "VideoPlayer");
    // A state without a matching word gives no value, even though the attached layer is playing.
    view->state = 7;
    EXPECT_EQ(attributeValue(*view, XMLAttribute::videoState), std::nullopt) << "no word for 7";
}
