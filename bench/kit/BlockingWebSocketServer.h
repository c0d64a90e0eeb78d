#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <memory>
#include <string>

// A WebSocket server on 127.0.0.1 for benchmarks: it accepts one client and then reads and
// writes synchronously on whichever thread calls, one thread at a time, so that a benchmark
// times exactly the round trip it asks for.
class BlockingWebSocketServer {
public:
    using Stream = boost::beast::websocket::stream<boost::asio::ip::tcp::socket>;

    BlockingWebSocketServer();

    std::string url() const;
    unsigned short port() const;

    // Blocks until a client has connected; then reads and drops the first skipFrames frames it
    // sends.
    void accept(int skipFrames);
    // Drops the connection, which ends whatever read the client or this server waits in.
    void close();

    // One text frame out; false when the connection failed.
    bool writeText(const std::string& text);
    // The next frame from the client into buffer, which is emptied first and keeps its
    // capacity; false when the connection failed.
    bool read(boost::beast::flat_buffer& buffer);

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<Stream> stream_;
};
