#include "Net/WebSocketSession.h"

#include "Net/WebSocketDelivery.h"
#include "Net/WebSocketEndpoint.h"

#include <boost/asio/strand.hpp>

#include <cassert>
#include <utility>
#include <vector>

using Phase = WebSocketConnection::Phase;

WebSocket::Session::Session(
    boost::asio::io_context& context, URLRequest request, std::weak_ptr<WebSocket> owner)
    : strand_(boost::asio::make_strand(context))
    , request_(std::move(request))
    , owner_(std::move(owner))
{
}

void WebSocket::Session::connectOnIo()
{
    assert(strand_.running_in_this_thread());
    if (isAbandoned_)
        return;
    if (connection_) {
        switch (connection_->phaseOnIo()) {
        case Phase::opening:
        case Phase::open:
            // Often after a change of network, when the old connection may be half-open.
            connection_->supersedeOnIo();
            std::erase_if(superseded_, [](const auto& old) { return old.expired(); });
            superseded_.push_back(connection_);
            break;
        case Phase::closing:
            // Opening now would mix this connection's events with the next one's.
            shouldOpenWhenEnded_ = true;
            return;
        case Phase::ended:
            break;
        }
    }
    openOnIo();
}

void WebSocket::Session::disconnectOnIo(std::uint16_t closeCode)
{
    assert(strand_.running_in_this_thread());
    shouldOpenWhenEnded_ = false;
    if (connection_)
        connection_->closeOnIo(closeCode);
}

void WebSocket::Session::writeOnIo(std::string text)
{
    assert(strand_.running_in_this_thread());
    if (connection_)
        connection_->enqueueOnIo(std::move(text));
}

void WebSocket::Session::abandonOnIo()
{
    assert(strand_.running_in_this_thread());
    isAbandoned_ = true;
    shouldOpenWhenEnded_ = false;
    if (connection_)
        connection_->abandonOnIo();
    connection_.reset();
    // A close still under way must not hold up the I/O thread's end.
    for (const auto& old : std::exchange(superseded_, {})) {
        if (auto connection = old.lock())
            connection->abandonOnIo();
    }
}

void WebSocket::Session::openOnIo()
{
    std::string failure;
    auto endpoint = endpointForRequest(request_, failure);
    if (!endpoint) {
        connection_.reset();
        deliverToDelegate(owner_, WebSocketError {failure, std::nullopt});
        return;
    }
    connection_
        = makeWebSocketConnection(strand_, std::move(*endpoint), owner_, [weakSession = weak_from_this()] {
              if (auto session = weakSession.lock())
                  session->connectionEndedOnIo();
          });
    connection_->startOnIo();
}

void WebSocket::Session::connectionEndedOnIo()
{
    assert(strand_.running_in_this_thread());
    if (std::exchange(shouldOpenWhenEnded_, false) && !isAbandoned_)
        openOnIo();
}
