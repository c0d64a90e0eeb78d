#include "Net/WebSocketIoThread.h"

#include <cassert>

WebSocket::IoThread::IoThread()
    : work_(boost::asio::make_work_guard(context_))
    // An exception escaping a handler is a bug: it ends the program from the thread function.
    , thread_([this] { context_.run(); })
{
}

WebSocket::IoThread::~IoThread()
{
    finish();
}

void WebSocket::IoThread::finish()
{
    if (!thread_.joinable())
        return;
    assert(thread_.get_id() != std::this_thread::get_id() && "an I/O thread cannot join itself");
    work_.reset();
    thread_.join();
}
