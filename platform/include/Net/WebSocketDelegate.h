#pragma once

#include "Net/WebSocketEvent.h"

/// Receives the events of a WebSocket client, on the main thread.
class WebSocketDelegate {
public:
    virtual ~WebSocketDelegate() = default;
    virtual void websocketReceivedEvent(const WebSocketEvent& event) = 0;
};
