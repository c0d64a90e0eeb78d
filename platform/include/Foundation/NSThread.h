#pragma once

#include <cassert>

/// Which thread is the main one: the thread that runs the main run loop and the only one
/// on which UIKit objects may be touched. By default it is the process's initial thread.
class NSThread {
public:
    /// True only on the main thread. Any thread.
    static bool isMainThread();

    /// Makes the calling thread the main thread, for a host whose UI loop does not run on
    /// the initial thread. Call it before any other thread of the platform exists.
    static void adoptCurrentThreadAsMain();
};

/// Debug check for main-thread-only members.
inline void assertMainThread()
{
    assert(NSThread::isMainThread() && "main-thread-only call made off the main thread");
}
