#pragma once

#include "Net/WebSocket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

// Runs a client's io_context on a thread of its own. The context outlives the thread, so
// objects made from it may be destroyed after finish().
class WebSocket::IoThread {
public:
    IoThread();
    // Finishes the thread if finish() was not called.
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& context() { return context_; }

    // Lets the thread run the work that is left, then joins it. Everything pending must be
    // on its way to completion (sockets closed, timers cancelled), or this waits for it.
    // Never call it on the I/O thread itself.
    void finish();

private:
    boost::asio::io_context context_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::thread thread_;
};
