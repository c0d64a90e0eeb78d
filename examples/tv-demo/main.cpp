// The sample TV app. With no arguments it shows its scene, starts the agent (the environment
// decides whether it runs and where it connects) and runs until SIGINT or SIGTERM, then stops
// the agent and exits 0. With --snapshot FILE it writes its screen as a PNG file and exits.

#include "scene/TVDemoScene.h"

#include <velmora/Velmora.h>

#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>
#include <UIKit/UIViewWritePNGFile.h>
#include <UIKit/UIWindow.h>

#include <csignal>
#include <cstdio>
#include <string_view>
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

int writeSnapshot(const char* path)
{
    const auto scene = tvdemo::makeTVDemoScene();
    // One pass of the loop lays the window out as it would be shown.
    NSRunLoop::mainRunLoop().runOnce();
    if (const auto error = UIViewWritePNGFile(*scene.window, path)) {
        std::fprintf(stderr, "tv-demo: cannot write %s: %s\n", path, error.message().c_str());
        return 1;
    }
    return 0;
}

int runApp()
{
    // Blocked before any thread exists, so that only the waiting thread below receives them.
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto& loop = NSRunLoop::mainRunLoop();
    const auto scene = tvdemo::makeTVDemoScene();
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
    tvdemo::disconnectTVDemoScene(scene);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--snapshot")
        return writeSnapshot(argv[2]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: tv-demo [--snapshot FILE]\n");
        return 2;
    }
    return runApp();
}
