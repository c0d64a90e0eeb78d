/*
 * Checks that name() gives the right text for each kind of WebSocket event listed in the table.
 */
#include <Net/WebSocketEvent.h>

#include <gtest/gtest.h>

#include <string_view>

TEST(WebSocketEventTest, NamesEveryCase)
{
    struct Case {
        WebSocketEvent event;
        std::string_view name;
    };
    // The payloads are arbitrary, such as true for one flag and false for the other: the name
    // depends on the kind of event, not on what it carries.
    const Case cases[] = {
        {WebSocketConnected {}, "connected"},
        {WebSocketDisconnected {"bye", 4001}, "disconnected"},
        {WebSocketText {"x"}, "text"},
        {WebSocketBinary {}, "binary"},
        {WebSocketPing {}, "ping"},
        {WebSocketPong {}, "pong"},
        {WebSocketError {}, "error"},
        {WebSocketViabilityChanged {true}, "viabilityChanged"},
        {WebSocketReconnectSuggested {false}, "reconnectSuggested"},
        {WebSocketCancelled {}, "cancelled"},
        {WebSocketPeerClosed {}, "peerClosed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(c.event), c.name);
}
