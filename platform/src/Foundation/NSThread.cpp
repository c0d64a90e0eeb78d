#include "Foundation/NSThread.h"

#include <atomic>

#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

// 0 until a thread adopts the role: then the process's initial thread is main.
static std::atomic<pid_t> adoptedMainThread {0};

// Bumped in a forked child, whose thread identifiers are new while its thread-local copies are
// the parent's.
static std::atomic<unsigned> forkGeneration {0};

struct ThreadIdentity {
    unsigned generation = ~0u;
    pid_t thread = 0;
    pid_t process = 0;
};

// The calling thread's identifier and its process's, asked of the kernel once per thread (and
// again after a fork): every main-thread check reads them.
static const ThreadIdentity& currentIdentity()
{
    static const bool childHandlerInstalled = [] {
        pthread_atfork(nullptr, nullptr, [] { forkGeneration.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)childHandlerInstalled;
    thread_local ThreadIdentity identity;
    const unsigned generation = forkGeneration.load(std::memory_order_relaxed);
    if (identity.generation != generation)
        identity = {generation, gettid(), getpid()};
    return identity;
}

bool NSThread::isMainThread()
{
    const pid_t main = adoptedMainThread.load(std::memory_order_acquire);
    const ThreadIdentity& identity = currentIdentity();
    return identity.thread == (main == 0 ? identity.process : main);
}

void NSThread::adoptCurrentThreadAsMain()
{
    adoptedMainThread.store(currentIdentity().thread, std::memory_order_release);
}
