#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class WebSocket;
struct WebSocketEndpoint;

using WebSocketStrand = boost::asio::strand<boost::asio::io_context::executor_type>;

// One connection attempt of a WebSocket client and, once the handshake succeeded, the
// connection; a client makes a new one for every attempt. It lives while one of its I/O
// steps is pending, delivers its events to the client's delegate and ends with exactly one
// terminal event. I/O strand only.
class WebSocketConnection {
public:
    enum class Phase { opening, open, closing, ended };

    virtual ~WebSocketConnection() = default;

    virtual Phase phaseOnIo() const = 0;
    // Resolves, connects and runs the handshakes.
    virtual void startOnIo() = 0;
    // Queues one text frame; dropped unless the connection is open.
    virtual void enqueueOnIo(std::string text) = 0;
    // Closes with closeCode once the queued frames are written; aborts an opening.
    virtual void closeOnIo(std::uint16_t closeCode) = 0;
    // A newer connection takes over: closes an open connection with 1000, gives up an opening
    // one, and delivers nothing more, not even a terminal event.
    virtual void supersedeOnIo() = 0;
    // Drops the connection at once and delivers nothing more, not even a terminal event.
    virtual void abandonOnIo() = 0;
};

// A connection to endpoint whose events go to owner's delegate. whenEnded runs on the strand
// after the terminal event was handed to the main queue (not after abandonOnIo()).
std::shared_ptr<WebSocketConnection> makeWebSocketConnection(WebSocketStrand strand,
    WebSocketEndpoint endpoint, std::weak_ptr<WebSocket> owner, std::function<void()> whenEnded);
