#pragma once

#include "Net/WebSocket.h"
#include "Net/WebSocketConnection.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The I/O side of a client: the strand that every step runs on and the current connection.
// Everything the client's members ask for is posted here. I/O strand only, except strand().
struct WebSocket::Session : std::enable_shared_from_this<WebSocket::Session> {
    Session(boost::asio::io_context& context, URLRequest request, std::weak_ptr<WebSocket> owner);

    WebSocketStrand& strand() { return strand_; }

    void connectOnIo();
    void disconnectOnIo(std::uint16_t closeCode);
    void writeOnIo(std::string text);
    // The client is going: drops the connection and ignores everything after.
    void abandonOnIo();

private:
    void openOnIo();
    void connectionEndedOnIo();

    WebSocketStrand strand_;
    const URLRequest request_;
    const std::weak_ptr<WebSocket> owner_;
    // None before the first connect().
    std::shared_ptr<WebSocketConnection> connection_;
    // Connections that a newer one replaced and that may still be closing.
    std::vector<std::weak_ptr<WebSocketConnection>> superseded_;
    // connect() came while the connection was closing.
    bool shouldOpenWhenEnded_ = false;
    bool isAbandoned_ = false;
};
