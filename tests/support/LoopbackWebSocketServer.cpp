/*
 * Runs a WebSocket server on a thread of its own and lets a test steer it from another thread. The
 * accept loop makes one session for each TCP client, which goes through an optional TLS handshake,
 * an HTTP upgrade request and then a read loop. Test calls travel the other way: they are posted
 * to the io_context, queued in the newest session and carried out one by one. Sessions work on the
 * server thread alone and need no lock, while results reach the test through a recorder that is
 * guarded by a mutex.
 */
#include "support/LoopbackWebSocketServer.h"

#include "support/TestCertificates.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

using Server = LoopbackWebSocketServer;

namespace {

// What the server saw, written on its thread and read by tests on theirs.
class Recorder {
public:
    void accepted()
    {
        std::scoped_lock lock(mutex_);
        ++acceptedCount_;
    }
    // Kept apart from accepted(), as a TCP client may never get this far. With three clients of
    // which one is declined and one has left after opening, the counts are accepted 3, opened 2
    // and open 1.
    void opened()
    {
        std::scoped_lock lock(mutex_);
        ++openedCount_;
        ++openCount_;
    }
    // Needs an earlier opened() for the same connection: openCount_ is unsigned and would wrap
    // below zero. BasicServerSession::end() sees to that.
    void ended()
    {
        std::scoped_lock lock(mutex_);
        --openCount_;
    }
    void received(Server::Frame frame)
    {
        std::scoped_lock lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    void receivedPong(std::string payload)
    {
        std::scoped_lock lock(mutex_);
        pongs_.push_back(std::move(payload));
    }
    void receivedClose(Server::Close close)
    {
        std::scoped_lock lock(mutex_);
        closes_.push_back(std::move(close));
    }
    void receivedUpgrade(Server::UpgradeRequest request)
    {
        std::scoped_lock lock(mutex_);
        requests_.push_back(std::move(request));
    }

    std::size_t acceptedCount() const
    {
        std::scoped_lock lock(mutex_);
        return acceptedCount_;
    }
    std::size_t openedCount() const
    {
        std::scoped_lock lock(mutex_);
        return openedCount_;
    }
    bool hasOpenConnection() const
    {
        std::scoped_lock lock(mutex_);
        return openCount_ > 0;
    }
    std::vector<Server::Frame> frames() const
    {
        std::scoped_lock lock(mutex_);
        return frames_;
    }
    std::vector<std::string> pongs() const
    {
        std::scoped_lock lock(mutex_);
        return pongs_;
    }
    std::vector<Server::Close> closes() const
    {
        std::scoped_lock lock(mutex_);
        return closes_;
    }
    std::vector<Server::UpgradeRequest> requests() const
    {
        std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    // Guards every field below.
    mutable std::mutex mutex_;
    std::size_t acceptedCount_ = 0;
    std::size_t openedCount_ = 0;
    std::size_t openCount_ = 0;
    std::vector<Server::Frame> frames_;
    std::vector<std::string> pongs_;
    std::vector<Server::Close> closes_;
    std::vector<Server::UpgradeRequest> requests_;
};

struct SendFrame {
    bool isText = true;
    std::string payload;
};
struct SendPing {
    std::string payload;
};
struct SendRaw {
    std::string bytes;
};
// Code 0 is Beast's close_code::none, which sends a close frame with neither code nor reason.
struct CloseWith {
    std::uint16_t code = 0;
    std::string reason;
};
struct Drop { };
using Action = std::variant<SendFrame, SendPing, SendRaw, CloseWith, Drop>;

// One accepted client. Server thread only.
class ServerSession {
public:
    virtual ~ServerSession() = default;
    virtual void start() = 0;
    virtual void perform(Action action) = 0;
};

// The session for plain and TLS streams alike; isSecure picks the differing steps at compile time.
// Each pending operation binds shared_from_this(), so a session lives as long as it has work under
// way, even after a newer client has replaced it as the latest.
template <typename Stream>
class BasicServerSession final : public ServerSession,
                                 public std::enable_shared_from_this<BasicServerSession<Stream>> {
    static constexpr bool isSecure = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

public:
    BasicServerSession(tcp::socket socket, ssl::context* tls, Server::UpgradeAnswer answer,
        std::shared_ptr<Recorder> recorder)
        : answer_(answer)
        , recorder_(std::move(recorder))
    {
        if constexpr (isSecure)
            stream_.emplace(std::move(socket), *tls);
        else
            stream_.emplace(std::move(socket));
    }

    void start() override
    {
        if constexpr (isSecure) {
            stream_->next_layer().async_handshake(ssl::stream_base::server,
                beast::bind_front_handler(&BasicServerSession::onTlsHandshake, this->shared_from_this()));
        } else {
            readUpgrade();
        }
    }

    // Queues first and then tries to run, so an action asked for before the upgrade is done waits
    // until onAccept() calls performNext().
    void perform(Action action) override
    {
        actions_.push_back(std::move(action));
        performNext();
    }

private:
    void onTlsHandshake(beast::error_code error)
    {
        if (!error)
            readUpgrade();
    }

    void readUpgrade()
    {
        if (answer_ == Server::UpgradeAnswer::never)
            return; // The latest-session pointer keeps the connection open, unanswered.
        // The request is read here and not by the WebSocket stream, so that its target and host
        // can be recorded and the upgrade declined with a plain HTTP response.
        http::async_read(stream_->next_layer(), buffer_, request_,
            beast::bind_front_handler(&BasicServerSession::onUpgradeRequest, this->shared_from_this()));
    }

    void onUpgradeRequest(beast::error_code error, std::size_t)
    {
        if (error)
            return;
        recorder_->receivedUpgrade(
            {std::string(request_.target()), std::string(request_[http::field::host])});
        if (answer_ == Server::UpgradeAnswer::decline) {
            response_.result(http::status::forbidden);
            response_.version(request_.version());
            response_.prepare_payload();
            http::async_write(stream_->next_layer(), response_,
                beast::bind_front_handler(&BasicServerSession::onDeclined, this->shared_from_this()));
            return;
        }
        websocket::stream_base::timeout timeouts {};
        timeouts.handshake_timeout = std::chrono::seconds(30);
        // Without an idle limit or pings of its own, the server does not give up on a quiet
        // client, and pings go out only when a test asks for them.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        stream_->set_option(timeouts);
        stream_->auto_fragment(false);
        // The stream keeps this callback and the session owns the stream, so a shared pointer here
        // would be a cycle that never lets the session go. Beast calls it while reading messages,
        // so pongs go unrecorded when no read() is started.
        stream_->control_callback(
            [weakSelf = this->weak_from_this()](websocket::frame_type kind, beast::string_view payload) {
                auto self = weakSelf.lock();
                if (self && kind == websocket::frame_type::pong)
                    self->recorder_->receivedPong(std::string(payload));
            });
        stream_->async_accept(
            request_, beast::bind_front_handler(&BasicServerSession::onAccept, this->shared_from_this()));
    }

    // Closes only once the response is written, or has failed, since closing sooner could cut off
    // the 403.
    void onDeclined(beast::error_code, std::size_t) { beast::get_lowest_layer(*stream_).close(); }

    void onAccept(beast::error_code error)
    {
        if (error)
            return;
        // The opening is recorded before the first read, so a test never sees a frame from a
        // connection that isn't counted yet. performNext() then starts what was queued during the
        // upgrade.
        isOpen_ = true;
        recorder_->opened();
        if (answer_ != Server::UpgradeAnswer::acceptThenFallSilent)
            read();
        performNext();
    }

    void read()
    {
        stream_->async_read(
            readBuffer_, beast::bind_front_handler(&BasicServerSession::onRead, this->shared_from_this()));
    }

    void onRead(beast::error_code error, std::size_t)
    {
        if (error) {
            // This error means that the client's close frame arrived, so its code and reason are
            // there to record. Any other error, such as a reset connection, ends the session
            // without an entry in closes().
            if (error == websocket::error::closed) {
                const auto& reason = stream_->reason();
                recorder_->receivedClose(
                    {reason.code, std::string(reason.reason.data(), reason.reason.size())});
            }
            return end();
        }
        recorder_->received({stream_->got_text(), beast::buffers_to_string(readBuffer_.data())});
        // async_read appends to the buffer: left uncleared, the messages "a" and "b" would be
        // recorded as "a" and "ab".
        readBuffer_.consume(readBuffer_.size());
        read();
    }

    // One action at a time, in the order asked for.
    void performNext()
    {
        // isBusy_ keeps the queue waiting until onActionDone(), so the bytes of one action do not
        // mix with those of the next.
        if (!isOpen_ || isBusy_ || actions_.empty())
            return;
        isBusy_ = true;
        current_ = std::move(actions_.front());
        actions_.pop_front();
        auto done = beast::bind_front_handler(&BasicServerSession::onActionDone, this->shared_from_this());
        // Visits current_ itself by reference: the buffers passed to the writes point into it, and
        // a local copy would be gone when this function returns.
        std::visit(
            [&](auto& action) {
                using Kind = std::decay_t<decltype(action)>;
                if constexpr (std::is_same_v<Kind, SendFrame>) {
                    stream_->text(action.isText);
                    stream_->async_write(net::buffer(action.payload), std::move(done));
                } else if constexpr (std::is_same_v<Kind, SendPing>) {
                    stream_->async_ping(websocket::ping_data(action.payload),
                        [done = std::move(done)](beast::error_code error) mutable { done(error, 0); });
                } else if constexpr (std::is_same_v<Kind, SendRaw>) {
                    net::async_write(stream_->next_layer(), net::buffer(action.bytes), std::move(done));
                } else if constexpr (std::is_same_v<Kind, CloseWith>) {
                    stream_->async_close(websocket::close_reason(
                                             static_cast<websocket::close_code>(action.code), action.reason),
                        [done = std::move(done)](beast::error_code error) mutable { done(error, 0); });
                } else {
                    // There is no completion to wait for. end() runs at once, and a pending read
                    // then fails and calls it a second time, which its isOpen_ check absorbs.
                    beast::get_lowest_layer(*stream_).close();
                    end();
                }
            },
            current_);
        // No handler will clear the flag for a drop. Actions still queued stay there, as isOpen_
        // is false by now.
        if (std::holds_alternative<Drop>(current_))
            isBusy_ = false;
    }

    void onActionDone(beast::error_code, std::size_t)
    {
        isBusy_ = false;
        performNext();
    }

    // May be called more than once, and only the first call after an opening reaches the recorder,
    // so openCount_ drops once per connection.
    void end()
    {
        if (isOpen_)
            recorder_->ended();
        isOpen_ = false;
    }

    const Server::UpgradeAnswer answer_;
    const std::shared_ptr<Recorder> recorder_;
    std::optional<Stream> stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::empty_body> response_;
    beast::flat_buffer readBuffer_;
    std::deque<Action> actions_;
    // The action in progress; its buffers must live until it completes.
    Action current_;
    bool isOpen_ = false;
    bool isBusy_ = false;
};

} // namespace

struct LoopbackWebSocketServer::Impl {
    explicit Impl(const TestServerIdentity* identity)
    {
        if (identity) {
            tls.emplace(ssl::context::tls_server);
            tls->use_certificate_chain_file(identity->certificatePath);
            tls->use_private_key_file(identity->privateKeyPath, ssl::context::pem);
        }
        const tcp::endpoint loopback(net::ip::make_address("127.0.0.1"), 0);
        acceptor.open(loopback.protocol());
        acceptor.set_option(net::socket_base::reuse_address(true));
        acceptor.bind(loopback);
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        // The first accept is queued before the thread starts, as run() returns at once when the
        // io_context has no work. port and tls are set by then too, and never change, so other
        // threads read them without a lock.
        accept();
        thread = std::thread([this] { io.run(); });
    }

    // stop() lets the handler in progress finish and run() return. Only after join() may latest be
    // reset here, as it belongs to the server thread until then.
    ~Impl()
    {
        io.stop();
        thread.join();
        // The sessions that pending handlers still hold go with the io_context.
        latest.reset();
    }

    // The Impl outlives its thread, so handlers may refer to it.
    void accept()
    {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error)
                return;
            recorder->accepted();
            // Read once per client: a later setUpgradeAnswer() does not change a session that
            // exists already.
            const auto answer = upgradeAnswer.load();
            if (tls)
                latest = std::make_shared<
                    BasicServerSession<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>(
                    std::move(socket), &*tls, answer, recorder);
            else
                latest = std::make_shared<BasicServerSession<websocket::stream<beast::tcp_stream>>>(
                    std::move(socket), nullptr, answer, recorder);
            latest->start();
            accept();
        });
    }

    // Picks the target when the posted handler runs, not when the test calls. Without any client
    // so far the action is discarded, so a test waits for a connection first.
    void perform(Action action)
    {
        net::post(io, [this, action = std::move(action)]() mutable {
            if (latest)
                latest->perform(std::move(action));
        });
    }

    net::io_context io;
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor {io};
    std::uint16_t port = 0;
    const std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::atomic<UpgradeAnswer> upgradeAnswer {UpgradeAnswer::accept};
    // Server thread only.
    std::shared_ptr<ServerSession> latest;
    std::thread thread;
};

LoopbackWebSocketServer::LoopbackWebSocketServer()
    : impl_(std::make_unique<Impl>(nullptr))
{
}

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestServerIdentity& identity)
    : impl_(std::make_unique<Impl>(&identity))
{
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() = default;

std::uint16_t LoopbackWebSocketServer::port() const
{
    return impl_->port;
}

std::string LoopbackWebSocketServer::url(const std::string& host, const std::string& path) const
{
    return std::string(impl_->tls ? "wss://" : "ws://") + host + ":" + std::to_string(port()) + path;
}

void LoopbackWebSocketServer::setUpgradeAnswer(UpgradeAnswer answer)
{
    impl_->upgradeAnswer = answer;
}

std::size_t LoopbackWebSocketServer::acceptedConnectionCount() const
{
    return impl_->recorder->acceptedCount();
}

std::size_t LoopbackWebSocketServer::openedConnectionCount() const
{
    return impl_->recorder->openedCount();
}

bool LoopbackWebSocketServer::hasOpenConnection() const
{
    return impl_->recorder->hasOpenConnection();
}

std::vector<Server::Frame> LoopbackWebSocketServer::receivedFrames() const
{
    return impl_->recorder->frames();
}

std::vector<std::string> LoopbackWebSocketServer::receivedPongs() const
{
    return impl_->recorder->pongs();
}

std::vector<Server::Close> LoopbackWebSocketServer::receivedCloses() const
{
    return impl_->recorder->closes();
}

std::vector<Server::UpgradeRequest> LoopbackWebSocketServer::upgradeRequests() const
{
    return impl_->recorder->requests();
}

void LoopbackWebSocketServer::sendText(std::string text)
{
    impl_->perform(SendFrame {true, std::move(text)});
}

void LoopbackWebSocketServer::sendBinary(std::string bytes)
{
    impl_->perform(SendFrame {false, std::move(bytes)});
}

void LoopbackWebSocketServer::sendPing(std::string payload)
{
    impl_->perform(SendPing {std::move(payload)});
}

void LoopbackWebSocketServer::sendRaw(std::string bytes)
{
    impl_->perform(SendRaw {std::move(bytes)});
}

void LoopbackWebSocketServer::close(std::uint16_t code, std::string reason)
{
    impl_->perform(CloseWith {code, std::move(reason)});
}

// Waits its turn like the other actions, so messages asked for earlier are written before the
// connection closes.
void LoopbackWebSocketServer::dropConnection()
{
    impl_->perform(Drop {});
}
