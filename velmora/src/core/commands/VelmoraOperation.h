#pragma once

#include "core/commands/SocketCommandProtocol.h"
#include "core/logging/Loggable.h"

#include <Foundation/NSOperation.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The base of every command that runs on an operation queue. Its three state flags are its own,
// each change announced under "executing", "finished" and "cancelled". cancel() only marks it
// cancelled: a queued operation is still started, and every start() must end with setFinished(true)
// exactly once, also when it was cancelled or lacks its input.
class VelmoraOperation : public NSOperation, public virtual SocketCommandProtocol, public Loggable {
public:
    VelmoraOperation() = default;

    CommandType type() const override { return type_; }
    void setType(CommandType type) override { type_ = type; }
    std::int64_t identifier() const override { return identifier_; }
    void setIdentifier(std::int64_t identifier) override { identifier_ = identifier; }
    std::string description() const override { return NSOperation::description(); }
    LogTag defaultLoggingTag() const override { return defaultLoggingTag_; }

    // The repeat interval in seconds; none means the command runs once.
    std::optional<double> interval() const { return interval_; }
    void setInterval(std::optional<double> interval) { interval_ = interval; }

    // Any thread.
    bool isExecuting() const override { return executing_; }
    bool isFinished() const override { return finished_; }
    bool isCancelled() const override { return cancelled_; }
    void setExecuting(bool executing);
    void setFinished(bool finished);
    void setCancelled(bool cancelled);

    // Marks the operation cancelled and logs it; touches nothing else. Any thread.
    void cancel() override;

private:
    void changeFlag(std::atomic<bool>& flag, std::string_view key, bool value);

    // Set by the subclass's initializer, before the operation is queued.
    CommandType type_ = CommandType::dataGrabber;
    std::int64_t identifier_ = 0;
    LogTag defaultLoggingTag_ = LogTag::interactor;
    std::optional<double> interval_;
    // Read by the queue and by cancellers on other threads.
    std::atomic<bool> executing_ {false};
    std::atomic<bool> finished_ {false};
    std::atomic<bool> cancelled_ {false};
};

} // namespace velmora
