#pragma once

#include "integration/AgentOnLoopbackTest.h"
#include "scene/TVDemoScene.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

/// One frame the agent sent: its event and payload.
struct SentReply {
    std::string event;
    nlohmann::json payload;

    friend bool operator==(const SentReply&, const SentReply&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SentReply& reply)
    {
        return out << reply.event << " " << reply.payload.dump();
    }
};

/// The agent on the sample scene, registered with the loopback server, which sends it frames.
class SceneAdminExchange : public AgentOnLoopbackTest {
protected:
    static std::string frame(const char* event, const nlohmann::json& payload)
    {
        return nlohmann::json::array({event, payload}).dump();
    }
    static std::string adminFrame(const nlohmann::json& payload) { return frame("adminCommand", payload); }

    void SetUp() override
    {
        AgentOnLoopbackTest::SetUp();
        show({});
        launcher().start();
        ASSERT_TRUE(connect());
        ASSERT_TRUE(waitForFrames(1)); // register
    }
    void TearDown() override
    {
        AgentOnLoopbackTest::TearDown();
        if (scene.windowScene)
            tvdemo::disconnectTVDemoScene(scene);
    }

    void show(const tvdemo::TVDemoSceneOptions& options)
    {
        if (scene.windowScene)
            tvdemo::disconnectTVDemoScene(scene);
        scene = tvdemo::makeTVDemoScene(options);
    }

    /// Sends frame, then a ping, and gives what the agent sent in between: the ping's answer
    /// shows that everything before it was handled.
    std::vector<SentReply> exchange(const std::string& sent)
    {
        const auto before = receivedTexts().size();
        const std::int64_t marker = nextMarker_++;
        server().sendText(sent);
        server().sendText(adminFrame({{"type", "ping"}, {"uid", marker}}));
        const SentReply pong {"passToAdmin", {{"uid", marker}, {"type", "pong"}}};
        std::vector<SentReply> replies;
        const bool answered = runUntil([&] {
            replies.clear();
            const auto texts = receivedTexts();
            for (auto index = before; index < texts.size(); ++index) {
                const auto reply = parsed(texts[index]);
                if (reply && *reply == pong)
                    return true;
                replies.push_back(reply.value_or(SentReply {"unparsable", texts[index]}));
            }
            return false;
        });
        EXPECT_TRUE(answered) << sent.substr(0, 200);
        return replies;
    }
    /// The one reply to an admin request.
    nlohmann::json ask(const nlohmann::json& payload)
    {
        const auto replies = exchange(adminFrame(payload));
        EXPECT_EQ(replies.size(), 1u) << payload.dump().substr(0, 200);
        return replies.empty() ? nlohmann::json() : replies.back().payload;
    }

    tvdemo::TVDemoScene scene;

private:
    static std::optional<SentReply> parsed(const std::string& text)
    {
        const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!json.is_array() || json.size() != 2 || !json[0].is_string())
            return std::nullopt;
        return SentReply {json[0].get<std::string>(), json[1]};
    }

    std::int64_t nextMarker_ = 1000;
};
