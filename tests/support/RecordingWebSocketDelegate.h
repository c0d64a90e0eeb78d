#pragma once

#include <Foundation/NSThread.h>
#include <Net/WebSocketDelegate.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Records every event of a WebSocket client, and checks that each one arrives on the main
/// thread. Main thread only.
class RecordingWebSocketDelegate final : public WebSocketDelegate {
public:
    void websocketReceivedEvent(const WebSocketEvent& event) override
    {
        EXPECT_TRUE(NSThread::isMainThread()) << "event " << name(event) << " arrived off the main thread";
        events.push_back(event);
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& event : events)
            result.emplace_back(name(event));
        return result;
    }

    std::size_t count(std::string_view kind) const
    {
        std::size_t result = 0;
        for (const auto& event : events)
            result += name(event) == kind ? 1 : 0;
        return result;
    }

    template <typename Event> const Event* last() const
    {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (const auto* match = std::get_if<Event>(&*event))
                return match;
        }
        return nullptr;
    }

    std::vector<WebSocketEvent> events;
};
