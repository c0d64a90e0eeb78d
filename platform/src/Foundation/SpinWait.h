#pragma once

#include <chrono>

// Busy-waits for a short, bounded time until ready() holds; true when it did. A thread that
// goes to sleep takes tens of microseconds to be woken again, far longer than a hand-over
// between two threads that are both at work, so waiters look for a moment before they sleep.
// The bound keeps an idle program from spending CPU: after it, the caller sleeps as usual.
template <typename Ready> bool spinUntil(Ready ready, std::chrono::nanoseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Some looks between clock reads: reading the clock costs more than one look.
        for (int i = 0; i < 32; ++i) {
            if (ready())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#elif defined(__aarch64__)
            asm volatile("yield");
#endif
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return ready();
    }
}
