#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace velmora {

// A process-wide shared_ptr that any thread may read or replace. Meant for a function-local
// NoDestructor<SharedSlot<T>>, so that a thread still running at exit finds it intact.
template <typename T> class SharedSlot {
public:
    SharedSlot() = default;
    explicit SharedSlot(std::shared_ptr<T> initial)
        : held_(std::move(initial))
    {
    }
    SharedSlot(const SharedSlot&) = delete;
    SharedSlot& operator=(const SharedSlot&) = delete;

    std::shared_ptr<T> get() const
    {
        std::scoped_lock lock(mutex_);
        return held_;
    }

    void replace(std::shared_ptr<T> replacement)
    {
        {
            std::scoped_lock lock(mutex_);
            held_.swap(replacement);
        }
        // The previous object is released here, outside the lock: its destructor may log.
    }

private:
    mutable std::mutex mutex_; // guards held_
    std::shared_ptr<T> held_;
};

} // namespace velmora
