#include "Net/WebSocketIoThread.h"

#include "Foundation/SpinWait.h"

#include <cassert>
#include <chrono>

// How long the thread looks for more work before it sleeps: a frame it has just written is
// often answered at once, and a sleeping thread takes tens of microseconds to wake.
constexpr std::chrono::microseconds spinBeforeSleep {50};

WebSocket::IoThread::IoThread()
    : work_(boost::asio::make_work_guard(context_))
    // An exception escaping a handler is a bug: it ends the program from the thread function.
    , thread_([this] {
        while (context_.run_one() > 0) {
            while (spinUntil([this] { return context_.poll() > 0; }, spinBeforeSleep)) { }
        }
    })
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
