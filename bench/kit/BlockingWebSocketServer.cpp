#include "kit/BlockingWebSocketServer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket.hpp>

namespace net = boost::asio;
using tcp = net::ip::tcp;

BlockingWebSocketServer::BlockingWebSocketServer()
    : acceptor_(io_, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0))
{
}

std::string BlockingWebSocketServer::url() const
{
    return "ws://127.0.0.1:" + std::to_string(port()) + "/device";
}

unsigned short BlockingWebSocketServer::port() const
{
    return acceptor_.local_endpoint().port();
}

void BlockingWebSocketServer::accept(int skipFrames)
{
    stream_ = std::make_unique<Stream>(acceptor_.accept());
    // A request frame larger than Beast's write buffer leaves in two writes; without this the
    // second waits for the client's delayed acknowledgement of the first, some 40 ms, which the
    // round trip would count.
    stream_->next_layer().set_option(tcp::no_delay(true));
    stream_->accept();
    boost::beast::flat_buffer skipped;
    for (int i = 0; i < skipFrames; ++i)
        read(skipped);
}

void BlockingWebSocketServer::close()
{
    boost::system::error_code ignored;
    stream_->next_layer().close(ignored); // Closing twice is harmless either way.
}

bool BlockingWebSocketServer::writeText(const std::string& text)
{
    boost::beast::error_code error;
    stream_->text(true);
    stream_->write(net::buffer(text), error);
    return !error;
}

bool BlockingWebSocketServer::read(boost::beast::flat_buffer& buffer)
{
    buffer.consume(buffer.size());
    boost::beast::error_code error;
    stream_->read(buffer, error);
    return !error;
}
