// The sample TV app. With no arguments it shows its scene, starts the agent (the environment
// decides whether it runs and where it connects) and runs until SIGINT or SIGTERM, then stops
// the agent and exits 0.

#include <velmora/Velmora.h>

#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include <pthread.h>

namespace {

// How long the agent gets to close its connection after stop().
constexpr double closeGracePeriodSeconds = 0.5;

sigset_t terminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main()
{
    // Blocked before any thread exists, so that only the waiting thread below receives them.
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto& loop = NSRunLoop::mainRunLoop();
    auto launcher = velmora::VelmoraLauncher::instance();
    launcher->start();

    std::jthread signalWaiter([signals] {
        int received = 0;
        if (sigwait(&signals, &received) == 0)
            dispatch_async(dispatch_get_main_queue(), [] { NSRunLoop::mainRunLoop().stop(); });
    });
    loop.run();

    launcher->stop();
    loop.runUntil([] { return false; }, closeGracePeriodSeconds);
    return 0;
}
