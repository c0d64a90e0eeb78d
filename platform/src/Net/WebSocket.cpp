#include "Net/WebSocket.h"

#include "Foundation/NSThread.h"
#include "Net/WebSocketDelegate.h"
#include "Net/WebSocketIoThread.h"
#include "Net/WebSocketSession.h"

#include <boost/asio/post.hpp>

#include <utility>

namespace net = boost::asio;

std::shared_ptr<WebSocket> WebSocket::create(URLRequest request)
{
    auto socket = std::make_shared<WebSocket>(PrivateToken {}, std::move(request));
    // Made here, not in the constructor: the session holds the client weakly.
    socket->session_ = std::make_shared<Session>(socket->ioThread_->context(), socket->request_, socket);
    return socket;
}

WebSocket::WebSocket(PrivateToken, URLRequest request)
    : request_(std::move(request))
    , ioThread_(std::make_unique<IoThread>())
{
}

WebSocket::~WebSocket()
{
    net::post(session_->strand(), [session = session_] { session->abandonOnIo(); });
    ioThread_->finish();
    // Before the io_context goes: the session's strand belongs to it.
    session_.reset();
}

void WebSocket::setDelegate(std::weak_ptr<WebSocketDelegate> delegate)
{
    assertMainThread();
    delegate_ = std::move(delegate);
}

std::shared_ptr<WebSocketDelegate> WebSocket::delegate() const
{
    assertMainThread();
    return delegate_.lock();
}

void WebSocket::connect()
{
    net::post(session_->strand(), [session = session_] { session->connectOnIo(); });
}

void WebSocket::disconnect(std::uint16_t closeCode)
{
    net::post(session_->strand(), [session = session_, closeCode] { session->disconnectOnIo(closeCode); });
}

void WebSocket::write(std::string text)
{
    net::post(session_->strand(),
        [session = session_, text = std::move(text)]() mutable { session->writeOnIo(std::move(text)); });
}
