/*
 * Checks that the layer owns its player: the test moves its only reference into the layer and
 * watches through a weak one, which must expire when the layer's player is set to null.
 */
#include "support/RunLoopTest.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerLayer.h>

#include <gtest/gtest.h>

#include <memory>

class AVPlayerLayerTest : public RunLoopTest { };

TEST_F(AVPlayerLayerTest, IsAnAVPlayerLayerThatKeepsItsPlayerAlive)
{
    auto player = std::make_shared<AVPlayer>();
    const std::weak_ptr<AVPlayer> watched = player;
    const auto layer = std::make_shared<AVPlayerLayer>(std::move(player));
    EXPECT_EQ(layer->className(), "AVPlayerLayer");
    EXPECT_TRUE(layer->isKindOfClass<CALayer>());
    EXPECT_EQ(layer->player(), watched.lock());
    layer->setPlayer(nullptr);
    EXPECT_TRUE(watched.expired());
}
