#pragma once

#include "Net/WebSocketEvent.h"

#include <memory>

class WebSocket;

// Hands event to the delegate of owner on the main queue. Dropped when the client or its
// delegate is gone by then. Any thread.
void deliverToDelegate(std::weak_ptr<WebSocket> owner, WebSocketEvent event);
