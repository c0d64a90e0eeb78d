#include "Foundation/NSThread.h"

#include <atomic>

#include <sys/types.h>
#include <unistd.h>

// 0 until a thread adopts the role: then the process's initial thread is main.
static std::atomic<pid_t> adoptedMainThread {0};

bool NSThread::isMainThread()
{
    const pid_t main = adoptedMainThread.load(std::memory_order_acquire);
    return gettid() == (main == 0 ? getpid() : main);
}

void NSThread::adoptCurrentThreadAsMain()
{
    adoptedMainThread.store(gettid(), std::memory_order_release);
}
