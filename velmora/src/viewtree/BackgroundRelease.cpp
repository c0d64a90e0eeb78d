#include "viewtree/BackgroundRelease.h"

#include <Foundation/NoDestructor.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// One thread for the process that frees what it is handed, in turn. Never destroyed, so that a
// thread releasing at exit never reaches a destroyed releaser.
class BackgroundReleaser final {
public:
    BackgroundReleaser()
        : thread_([this] { run(); })
    {
    }

    BackgroundReleaser(const BackgroundReleaser&) = delete;
    BackgroundReleaser& operator=(const BackgroundReleaser&) = delete;

    void release(std::shared_ptr<void> object)
    {
        {
            const std::scoped_lock lock(mutex_);
            pending_.push_back(std::move(object));
        }
        added_.notify_one();
    }

private:
    [[noreturn]] void run()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            added_.wait(lock, [this] { return !pending_.empty(); });
            std::vector<std::shared_ptr<void>> releasing;
            releasing.swap(pending_);
            lock.unlock();
            releasing.clear();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable added_;
    // Guarded by mutex_.
    std::vector<std::shared_ptr<void>> pending_;
    std::thread thread_;
};

} // namespace

void releaseInBackground(std::shared_ptr<void> object)
{
    static NoDestructor<BackgroundReleaser> releaser;
    releaser->release(std::move(object));
}

} // namespace velmora
