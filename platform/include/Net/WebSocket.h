#pragma once

#include "Net/URLRequest.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class WebSocketDelegate;

/// A WebSocket client (RFC 6455) for "ws" and "wss" URLs, with one I/O thread of its own.
///
/// "wss" verifies the server's certificate against the system's trust store (honouring
/// SSL_CERT_FILE and SSL_CERT_DIR) and its host name, and sends the host name by SNI, so a
/// self-signed certificate or one for another host is refused. Messages are not compressed,
/// and the client answers the server's pings itself. An inbound message may hold at most
/// maximumMessageSize bytes. An open connection on which nothing arrives for the
/// request's idleInterval ends with "error": half-way through it the client pings the
/// server, so only a dead peer or path stays silent that long.
///
/// Every event goes to the delegate on the main queue. Each connection attempt ends with
/// exactly one of these events:
/// - disconnected(reason, code): the server sent a close frame;
/// - peerClosed: the server dropped the connection without a close frame;
/// - error(description): the request has no usable "ws"/"wss" URL with a host, or resolving,
///   connecting, the TLS or WebSocket handshake failed or took longer than the request's
///   timeout, or the server sent a malformed frame, text that is not UTF-8 or a message
///   over the size limit (with the close code sent), or nothing arrived for idleInterval, or
///   any other I/O failed;
/// - cancelled: disconnect() was called, and the close has completed (also when it was
///   called during the opening, which it then aborts). Such an ending never reports
///   "disconnected".
/// The events of one connection all come before those of the next.
///
/// Held in a std::shared_ptr (made by create()). The client may be destroyed while a
/// connection is open: the destructor drops the connection without a close handshake,
/// delivers nothing more and joins the I/O thread.
class WebSocket final {
    struct PrivateToken { };

public:
    static constexpr std::size_t maximumMessageSize = 16 * 1024 * 1024;

    /// A client for request; nothing happens before connect(). Any thread.
    static std::shared_ptr<WebSocket> create(URLRequest request);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// The request the client was made with. Any thread.
    const URLRequest& request() const { return request_; }

    /// The delegate, held weakly. Main thread only.
    void setDelegate(std::weak_ptr<WebSocketDelegate> delegate);
    std::shared_ptr<WebSocketDelegate> delegate() const;

    /// Opens a connection. One that is being opened is given up, and one that is open is
    /// closed with 1000; either way nothing more of it is delivered, and the new one opens
    /// at once. While one is closing after disconnect(), the new one opens once that close
    /// has completed (unless disconnect() is called before). Any thread.
    void connect();
    /// Closes the connection with a close frame carrying closeCode, after the frames already
    /// written; ends with "cancelled". A code that no endpoint may send (such as 1005 or
    /// 2000) is sent as 1000. Ignored while there is no connection. Any thread.
    void disconnect(std::uint16_t closeCode = 1000);
    /// Sends text as one text frame, after the frames written before it; frames never
    /// interleave. Dropped unless a connection is open. Any thread.
    void write(std::string text);

    // Public for std::make_shared only: the token keeps construction to create().
    WebSocket(PrivateToken, URLRequest request);

private:
    class IoThread;
    struct Session;

    const URLRequest request_;
    // Main thread only.
    std::weak_ptr<WebSocketDelegate> delegate_;
    // Outlives session_: the session's strand and sockets belong to the thread's io_context.
    std::unique_ptr<IoThread> ioThread_;
    std::shared_ptr<Session> session_;
};
