#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The opening handshake succeeded. headers: the response's header fields by name as the
/// server wrote it; repeated fields are joined with ", ".
struct WebSocketConnected {
    std::map<std::string, std::string> headers;
};
/// The server closed the connection with a close frame. A close frame without a code gives
/// 1005, the code that stands for "no status received".
struct WebSocketDisconnected {
    std::string reason;
    std::uint16_t code = 0;
};
/// A text message.
struct WebSocketText {
    std::string text;
};
/// A binary message.
struct WebSocketBinary {
    std::vector<std::uint8_t> data;
};
/// The server pinged; the client answers by itself. data: none when the ping carried no
/// payload.
struct WebSocketPing {
    std::optional<std::vector<std::uint8_t>> data;
};
/// The server sent a pong. data: none when it carried no payload.
struct WebSocketPong {
    std::optional<std::vector<std::uint8_t>> data;
};
/// The connection attempt or the connection failed.
struct WebSocketError {
    std::optional<std::string> description;
    /// Set when what the server sent broke the protocol (a malformed frame 1002, text that is
    /// not UTF-8 1007, a message over the size limit 1009): the code of the close frame that
    /// the client sent before it dropped the connection.
    std::optional<std::uint16_t> closeCode;
};
/// Whether the connection is viable. The Linux client never reports it.
struct WebSocketViabilityChanged {
    bool isViable = false;
};
/// Whether a better path suggests reconnecting. The Linux client never reports it.
struct WebSocketReconnectSuggested {
    bool shouldReconnect = false;
};
/// The connection ended because the client was asked to disconnect.
struct WebSocketCancelled { };
/// The server dropped the connection without a close frame.
struct WebSocketPeerClosed { };

/// One thing that happened on a WebSocket client's connection.
using WebSocketEvent = std::variant<WebSocketConnected, WebSocketDisconnected, WebSocketText, WebSocketBinary,
    WebSocketPing, WebSocketPong, WebSocketError, WebSocketViabilityChanged, WebSocketReconnectSuggested,
    WebSocketCancelled, WebSocketPeerClosed>;

/// The event's case name: "connected", "disconnected", "text", "binary", "ping", "pong",
/// "error", "viabilityChanged", "reconnectSuggested", "cancelled" or "peerClosed".
std::string_view name(const WebSocketEvent& event);
