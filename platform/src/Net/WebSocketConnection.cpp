#include "Net/WebSocketConnection.h"

#include "Net/WebSocket.h"
#include "Net/WebSocketDelivery.h"
#include "Net/WebSocketEndpoint.h"
#include "Net/WebSocketEvent.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cassert>
#include <deque>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
using Phase = WebSocketConnection::Phase;

// RFC 6455 reserves 1004 to 1006 and 1015 and leaves codes below 3000 to the protocol.
static std::uint16_t sendableCloseCode(std::uint16_t code)
{
    const bool isSendable
        = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    return isSendable ? code : static_cast<std::uint16_t>(websocket::close_code::normal);
}

// The ways a peer can vanish without a close frame.
static bool isDroppedConnection(const beast::error_code& error)
{
    return error == net::error::eof || error == net::error::connection_reset
        || error == net::error::connection_aborted || error == net::error::broken_pipe
        || error == ssl::error::stream_truncated;
}

// The close code the client sent when what the server sent broke the protocol.
static std::optional<std::uint16_t> protocolCloseCode(const beast::error_code& error)
{
    if (error == websocket::error::message_too_big)
        return static_cast<std::uint16_t>(websocket::close_code::too_big);
    if (error == websocket::error::bad_frame_payload)
        return static_cast<std::uint16_t>(websocket::close_code::bad_payload);
    if (error == websocket::condition::protocol_violation)
        return static_cast<std::uint16_t>(websocket::close_code::protocol_error);
    return std::nullopt;
}

static std::map<std::string, std::string> headerFields(const http::response<http::string_body>& response)
{
    std::map<std::string, std::string> fields;
    for (const auto& field : response) {
        auto [entry, isNew]
            = fields.try_emplace(std::string(field.name_string()), std::string(field.value()));
        if (!isNew)
            entry->second += ", " + std::string(field.value());
    }
    return fields;
}

static std::optional<std::vector<std::uint8_t>> payloadBytes(beast::string_view payload)
{
    if (payload.empty())
        return std::nullopt;
    return std::vector<std::uint8_t>(payload.begin(), payload.end());
}

namespace {

// The connection over either stream; the TLS one adds the TLS handshake and its checks.
template <typename Stream>
class BasicWebSocketConnection final : public WebSocketConnection,
                                       public std::enable_shared_from_this<BasicWebSocketConnection<Stream>> {
    static constexpr bool isSecure = std::is_same_v<Stream, TlsStream>;

public:
    BasicWebSocketConnection(WebSocketStrand strand, WebSocketEndpoint endpoint,
        std::weak_ptr<WebSocket> owner, std::function<void()> whenEnded)
        : strand_(std::move(strand))
        , endpoint_(std::move(endpoint))
        , owner_(std::move(owner))
        , whenEnded_(std::move(whenEnded))
        , resolver_(strand_)
        , deadline_(strand_)
    {
        if constexpr (isSecure) {
            tlsContext_.emplace(ssl::context::tls_client);
            tlsContext_->set_verify_mode(ssl::verify_peer);
            // The default paths honour SSL_CERT_FILE and SSL_CERT_DIR.
            tlsContext_->set_default_verify_paths(setUpError_);
            SSL_CTX_set_min_proto_version(tlsContext_->native_handle(), TLS1_2_VERSION);
            stream_.emplace(strand_, *tlsContext_);
        } else {
            stream_.emplace(strand_);
        }
    }

    Phase phaseOnIo() const override
    {
        assert(strand_.running_in_this_thread());
        return phase_;
    }

    void startOnIo() override
    {
        assert(strand_.running_in_this_thread());
        if (setUpError_)
            return endOnIo(WebSocketError {setUpError_.message(), std::nullopt});
        // One deadline for resolving, connecting and both handshakes: the resolver has no
        // timeout of its own.
        deadline_.expires_after(endpoint_.timeout);
        deadline_.async_wait(beast::bind_front_handler(&BasicWebSocketConnection::onDeadline, self()));
        resolver_.async_resolve(endpoint_.host, endpoint_.service,
            beast::bind_front_handler(&BasicWebSocketConnection::onResolve, self()));
    }

    void enqueueOnIo(std::string text) override
    {
        assert(strand_.running_in_this_thread());
        if (phase_ != Phase::open)
            return; // Nothing is delivered while not connected.
        // A deque: appending keeps the front element where the pending write points.
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1)
            writeFrontOnIo();
    }

    void closeOnIo(std::uint16_t closeCode) override
    {
        assert(strand_.running_in_this_thread());
        switch (phase_) {
        case Phase::opening:
            return endOnIo(WebSocketCancelled {});
        case Phase::open:
            phase_ = Phase::closing;
            closeCode_ = sendableCloseCode(closeCode);
            // Otherwise the last write's completion starts the close.
            if (outbox_.empty())
                startCloseOnIo();
            return;
        case Phase::closing:
        case Phase::ended:
            return;
        }
    }

    void supersedeOnIo() override
    {
        assert(strand_.running_in_this_thread());
        isSilenced_ = true;
        whenEnded_ = nullptr;
        if (phase_ == Phase::open)
            return closeOnIo(websocket::close_code::normal);
        if (phase_ == Phase::opening)
            abandonOnIo();
    }

    void abandonOnIo() override
    {
        assert(strand_.running_in_this_thread());
        phase_ = Phase::ended;
        whenEnded_ = nullptr;
        stopOnIo();
    }

private:
    std::shared_ptr<BasicWebSocketConnection> self() { return this->shared_from_this(); }

    void onDeadline(beast::error_code error)
    {
        if (error == net::error::operation_aborted || phase_ != Phase::opening)
            return; // Cancelled, or the opening finished first.
        endOnIo(WebSocketError {beast::error_code(beast::error::timeout).message(), std::nullopt});
    }

    void onResolve(beast::error_code error, const tcp::resolver::results_type& results)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        beast::get_lowest_layer(*stream_).async_connect(
            results, beast::bind_front_handler(&BasicWebSocketConnection::onConnect, self()));
    }

    void onConnect(beast::error_code error, const tcp::endpoint&)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        // Each write goes out at once: Nagle's algorithm would hold the tail of a long frame
        // until the peer's delayed acknowledgement, some 40 ms later.
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (isSecure) {
            auto& tls = stream_->next_layer();
            // SNI carries host names only, never addresses.
            if (!endpoint_.isIPAddress
                && !SSL_set_tlsext_host_name(tls.native_handle(), endpoint_.host.c_str()))
                return failOnIo(
                    beast::error_code(static_cast<int>(ERR_get_error()), net::error::get_ssl_category()));
            tls.set_verify_callback(ssl::host_name_verification(endpoint_.host));
            tls.async_handshake(ssl::stream_base::client,
                beast::bind_front_handler(&BasicWebSocketConnection::onTlsHandshake, self()));
        } else {
            handshakeOnIo();
        }
    }

    void onTlsHandshake(beast::error_code error)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        handshakeOnIo();
    }

    void handshakeOnIo()
    {
        assert(strand_.running_in_this_thread());
        auto& stream = *stream_;
        stream.set_option(websocket::permessage_deflate {}); // its defaults leave compression off
        websocket::stream_base::timeout timeouts {};
        // Bounds the close handshake; the opening has the deadline.
        timeouts.handshake_timeout = endpoint_.timeout;
        // A peer that vanished without a word is noticed: a ping half-way, then the end.
        timeouts.idle_timeout = endpoint_.idleLimit;
        timeouts.keep_alive_pings = true;
        stream.set_option(timeouts);
        stream.read_message_max(WebSocket::maximumMessageSize);
        stream.auto_fragment(false); // one write, one frame
        // A client masks what it sends in this buffer and writes it out one bufferful at a time:
        // the default 4 KiB takes hundreds of writes for a structure reply of a big screen.
        stream.write_buffer_bytes(64 * 1024);
        stream.async_handshake(response_, endpoint_.hostField, endpoint_.target,
            beast::bind_front_handler(&BasicWebSocketConnection::onHandshake, self()));
    }

    void onHandshake(beast::error_code error)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        deadline_.cancel();
        phase_ = Phase::open;
        // Runs inside our own pending read, which keeps the connection alive.
        stream_->control_callback(
            [weakSelf = this->weak_from_this()](websocket::frame_type kind, beast::string_view payload) {
                if (auto self = weakSelf.lock())
                    self->onControlFrame(kind, payload);
            });
        deliver(WebSocketConnected {headerFields(response_)});
        readOnIo();
    }

    void onControlFrame(websocket::frame_type kind, beast::string_view payload)
    {
        if (phase_ == Phase::ended)
            return;
        if (kind == websocket::frame_type::ping)
            deliver(WebSocketPing {payloadBytes(payload)});
        else if (kind == websocket::frame_type::pong)
            deliver(WebSocketPong {payloadBytes(payload)});
        // A close frame ends the pending read, which reports it.
    }

    // Keeps exactly one read pending while open: Beast answers pings and closes only then.
    void readOnIo()
    {
        assert(strand_.running_in_this_thread());
        stream_->async_read(buffer_, beast::bind_front_handler(&BasicWebSocketConnection::onRead, self()));
    }

    void onRead(beast::error_code error, std::size_t)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        const auto data = buffer_.data();
        const auto* bytes = static_cast<const char*>(data.data());
        if (stream_->got_text())
            deliver(WebSocketText {std::string(bytes, data.size())});
        else
            deliver(WebSocketBinary {std::vector<std::uint8_t>(bytes, bytes + data.size())});
        buffer_.consume(buffer_.size());
        readOnIo();
    }

    // One write in flight; the rest wait in the outbox in order.
    void writeFrontOnIo()
    {
        assert(strand_.running_in_this_thread());
        stream_->text(true);
        stream_->async_write(net::buffer(outbox_.front()),
            beast::bind_front_handler(&BasicWebSocketConnection::onWrite, self()));
    }

    void onWrite(beast::error_code error, std::size_t)
    {
        if (phase_ == Phase::ended)
            return;
        if (error)
            return failOnIo(error);
        outbox_.pop_front();
        if (!outbox_.empty())
            return writeFrontOnIo();
        if (phase_ == Phase::closing && !isCloseStarted_)
            startCloseOnIo();
    }

    void startCloseOnIo()
    {
        assert(strand_.running_in_this_thread());
        isCloseStarted_ = true;
        // A close on a half-open connection must not keep the next one waiting for a minute.
        websocket::stream_base::timeout timeouts {};
        stream_->get_option(timeouts);
        timeouts.handshake_timeout = endpoint_.idleLimit;
        stream_->set_option(timeouts);
        stream_->async_close(websocket::close_reason(closeCode_),
            beast::bind_front_handler(&BasicWebSocketConnection::onClose, self()));
    }

    void onClose(beast::error_code)
    {
        // The close was asked for: however the handshake went, the connection was cancelled.
        endOnIo(WebSocketCancelled {});
    }

    // The terminal event for a failed step.
    void failOnIo(const beast::error_code& error)
    {
        assert(strand_.running_in_this_thread());
        if (phase_ == Phase::closing) {
            // Asked to close: a started close reports through onClose, which is still to come.
            if (!isCloseStarted_)
                endOnIo(WebSocketCancelled {});
            return;
        }
        if (error == websocket::error::closed) {
            const auto& reason = stream_->reason();
            const auto code = reason.code == websocket::close_code::none
                ? static_cast<std::uint16_t>(websocket::close_code::no_status)
                : reason.code;
            return endOnIo(
                WebSocketDisconnected {std::string(reason.reason.data(), reason.reason.size()), code});
        }
        if (phase_ == Phase::open && isDroppedConnection(error))
            return endOnIo(WebSocketPeerClosed {});
        endOnIo(WebSocketError {error.message(), protocolCloseCode(error)});
    }

    void endOnIo(WebSocketEvent terminal)
    {
        assert(strand_.running_in_this_thread());
        if (phase_ == Phase::ended)
            return;
        phase_ = Phase::ended;
        deliver(std::move(terminal));
        stopOnIo();
        if (auto whenEnded = std::exchange(whenEnded_, nullptr))
            whenEnded();
    }

    // Cancels whatever is pending; the handlers still to come see the ended phase. The
    // outbox stays: a write may still point at its front until its handler has run.
    void stopOnIo()
    {
        assert(strand_.running_in_this_thread());
        deadline_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(*stream_).close();
    }

    void deliver(WebSocketEvent event)
    {
        if (!isSilenced_)
            deliverToDelegate(owner_, std::move(event));
    }

    WebSocketStrand strand_;
    const WebSocketEndpoint endpoint_;
    const std::weak_ptr<WebSocket> owner_;
    std::function<void()> whenEnded_;
    tcp::resolver resolver_;
    net::steady_timer deadline_;
    // TLS only; made before the stream, which refers to it.
    std::optional<ssl::context> tlsContext_;
    beast::error_code setUpError_;
    std::optional<Stream> stream_;
    beast::flat_buffer buffer_;
    http::response<http::string_body> response_;
    std::deque<std::string> outbox_;
    Phase phase_ = Phase::opening;
    std::uint16_t closeCode_ = websocket::close_code::normal;
    bool isCloseStarted_ = false;
    // A newer connection took over: nothing more of this one is delivered.
    bool isSilenced_ = false;
};

} // namespace

std::shared_ptr<WebSocketConnection> makeWebSocketConnection(WebSocketStrand strand,
    WebSocketEndpoint endpoint, std::weak_ptr<WebSocket> owner, std::function<void()> whenEnded)
{
    if (endpoint.isSecure)
        return std::make_shared<BasicWebSocketConnection<TlsStream>>(
            std::move(strand), std::move(endpoint), std::move(owner), std::move(whenEnded));
    return std::make_shared<BasicWebSocketConnection<PlainStream>>(
        std::move(strand), std::move(endpoint), std::move(owner), std::move(whenEnded));
}
