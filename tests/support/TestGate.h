#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

/// A one-way gate between threads: wait() blocks until open(), and waiting() counts the waits
/// begun. wait() gives up after a long while, so that a broken program fails its test instead of
/// hanging it; it never decides a passing run.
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

    /// False when the gate stayed shut for the whole while.
    [[nodiscard]] bool wait()
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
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
