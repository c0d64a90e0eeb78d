#pragma once

#include "core/commands/DataGrabberOperation.h"

#include "support/TestGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

/// For agent tests: a data-grabber operation that follows the start() contract. Each run (not
/// cancelled) answers {"uid": identifier, "run": n}, n counting the runs of it and its copies;
/// it waits at its gate, when it has one, before answering.
class TestGrabberOperation final : public velmora::DataGrabberOperation {
public:
    struct Shared {
        std::atomic<int> runs {0};
        std::atomic<int> started {0};
        // Runs from this number on fail, which ends a repeat chain.
        std::atomic<int> failFromRun {1 << 30};
        std::shared_ptr<TestGate> gate;
    };

    TestGrabberOperation(
        std::int64_t identifier, std::optional<double> interval, std::shared_ptr<Shared> shared)
        : shared_(std::move(shared))
    {
        setIdentifier(identifier);
        setInterval(interval);
    }

    std::optional<velmora::SocketCmdError> errorCode() const override { return errorCode_; }
    velmora::JSONObject response() const override { return response_; }
    std::shared_ptr<velmora::DataGrabberCommand> copyCommand() const override
    {
        return std::make_shared<TestGrabberOperation>(identifier(), interval(), shared_);
    }
    void start() override
    {
        ++shared_->started;
        if (shared_->gate && !isCancelled()) {
            EXPECT_TRUE(shared_->gate->wait());
        }
        if (!isCancelled()) {
            const int run = ++shared_->runs;
            if (run >= shared_->failFromRun)
                errorCode_ = velmora::SocketCmdError::syntaxError;
            response_ = {{"uid", identifier()}, {"run", run}};
        }
        setFinished(true);
    }

private:
    std::shared_ptr<Shared> shared_;
    std::optional<velmora::SocketCmdError> errorCode_;
    velmora::JSONObject response_ = velmora::JSONObject::object();
};
