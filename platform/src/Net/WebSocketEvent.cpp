#include "Net/WebSocketEvent.h"

namespace {
struct EventName {
    std::string_view operator()(const WebSocketConnected&) const { return "connected"; }
    std::string_view operator()(const WebSocketDisconnected&) const { return "disconnected"; }
    std::string_view operator()(const WebSocketText&) const { return "text"; }
    std::string_view operator()(const WebSocketBinary&) const { return "binary"; }
    std::string_view operator()(const WebSocketPing&) const { return "ping"; }
    std::string_view operator()(const WebSocketPong&) const { return "pong"; }
    std::string_view operator()(const WebSocketError&) const { return "error"; }
    std::string_view operator()(const WebSocketViabilityChanged&) const { return "viabilityChanged"; }
    std::string_view operator()(const WebSocketReconnectSuggested&) const { return "reconnectSuggested"; }
    std::string_view operator()(const WebSocketCancelled&) const { return "cancelled"; }
    std::string_view operator()(const WebSocketPeerClosed&) const { return "peerClosed"; }
};
} // namespace

std::string_view name(const WebSocketEvent& event)
{
    return std::visit(EventName {}, event);
}
