/*
 * Runs the blocking socket calls on a worker thread while the calling thread pumps the main run
 * loop, the two sharing the result through locals.
 */
#include "kit/TimedExchange.h"

#include "kit/Figures.h"

#include <Foundation/NSRunLoop.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

std::optional<double> timedExchange(BlockingWebSocketServer& server, const std::string& requestFrame,
    std::int64_t pingUid, boost::beast::flat_buffer& reply, double timeoutSeconds)
{
    const std::string ping
        = nlohmann::json::array({"adminCommand", {{"type", "ping"}, {"uid", pingUid}}}).dump();
    // Declared before the worker, so that on the early return its destructor joins the thread
    // while these still exist.
    std::optional<double> seconds;
    bool answered = false;
    std::atomic<bool> done {false};
    std::jthread worker([&] {
        const auto start = std::chrono::steady_clock::now();
        if (server.writeText(requestFrame) && server.read(reply)) {
            seconds = secondsSince(start);
            boost::beast::flat_buffer pong;
            answered = server.writeText(ping) && server.read(pong);
        }
        done = true;
    });
    // A failed write or read also sets done, so it gives none without waiting for the timeout.
    if (!NSRunLoop::mainRunLoop().runUntil([&] { return done.load(); }, timeoutSeconds)) {
        server.close(); // ends the worker's read
        return std::nullopt;
    }
    worker.join();
    return answered ? seconds : std::nullopt;
}
