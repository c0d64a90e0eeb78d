#pragma once

#include "core/commands/DataGrabberCommand.h"
#include "core/commands/VelmoraOperation.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

/// For agent tests: a gate that operations wait at until the test opens it.
class TestGate {
public:
    void open()
    {
        {
            std::scoped_lock lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void wait()
    {
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
    }
    int waiting() const
    {
        std::scoped_lock lock(mutex_);
        return waiting_;
    }

private:
    mutable std::mutex mutex_; // guards open_ and waiting_
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
};

/// For agent tests: a data-grabber operation that follows the start() contract. Each run (not
/// cancelled) answers {"uid": identifier, "run": n}, n counting the runs of it and its copies;
/// it waits at its gate, when it has one, before answering.
class TestGrabberOperation final : public velmora::VelmoraOperation, public velmora::DataGrabberCommand {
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

    std::shared_ptr<UIView> view() const override { return view_; }
    void setView(std::shared_ptr<UIView> view) override { view_ = std::move(view); }
    std::optional<velmora::SocketCmdError> errorCode() const override { return errorCode_; }
    velmora::JSONObject response() const override { return response_; }
    std::function<void()> completionBlock() const override { return NSOperation::completionBlock(); }
    void setCompletionBlock(std::function<void()> block) override
    {
        NSOperation::setCompletionBlock(std::move(block));
    }
    std::shared_ptr<velmora::DataGrabberCommand> copyCommand() const override
    {
        return std::make_shared<TestGrabberOperation>(identifier(), interval(), shared_);
    }
    void start() override
    {
        ++shared_->started;
        if (shared_->gate && !isCancelled())
            shared_->gate->wait();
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
    std::shared_ptr<UIView> view_;
    std::optional<velmora::SocketCmdError> errorCode_;
    velmora::JSONObject response_ = velmora::JSONObject::object();
};
