#include "Net/WebSocketDelivery.h"

#include "Dispatch/Dispatch.h"
#include "Net/WebSocket.h"
#include "Net/WebSocketDelegate.h"

#include <utility>

void deliverToDelegate(std::weak_ptr<WebSocket> owner, WebSocketEvent event)
{
    dispatch_async(dispatch_get_main_queue(), [weakSelf = std::move(owner), event = std::move(event)] {
        auto self = weakSelf.lock();
        if (!self)
            return; // The client is gone, and so is whoever listened to it.
        if (auto delegate = self->delegate()) // held weakly; read on main only
            delegate->websocketReceivedEvent(event);
    });
}
