/*
 * Keeps strings in call order behind one mutex; events() returns a copy, so a reader holds no lock
 * while threads go on adding.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

/// What happened, in order, across threads.
class EventLog {
public:
    void add(std::string event)
    {
        std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
    }

    std::vector<std::string> events() const
    {
        std::scoped_lock lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_; // guards events_
    std::vector<std::string> events_;
};
