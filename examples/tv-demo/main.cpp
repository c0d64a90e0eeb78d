// The sample TV app. It shows its scene, starts the agent (the environment decides whether it
// runs and where it connects) and runs until SIGINT or SIGTERM, then stops the agent and exits
// 0; with --screen-at-exit FILE it writes its screen, overlay included, as a PNG file just
// before it stops the agent. With --snapshot FILE it writes its screen instead and exits. --tab NAME
// starts on that tab, --present-details with the details screen over Home, and --posters N
// with N cells in Home's poster grid.

#include "scene/TVDemoScene.h"

#include <velmora/Velmora.h>

#include <Dispatch/Dispatch.h>
#include <Foundation/NSRunLoop.h>
#include <UIKit/UIViewWritePNGFile.h>
#include <UIKit/UIWindow.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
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

constexpr const char* usage = "usage: tv-demo [--tab home|search|player|settings] [--present-details] "
                              "[--posters N] [--snapshot FILE | --screen-at-exit FILE]\n";

struct Arguments {
    tvdemo::TVDemoSceneOptions scene;
    std::optional<std::string> snapshotPath;
    std::optional<std::string> screenAtExitPath;
};

std::optional<std::size_t> posterCountFrom(std::string_view text)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()
        || count > tvdemo::TVDemoSceneOptions::maximumPosterCount)
        return std::nullopt;
    return count;
}

// None, after saying why on stderr, for arguments that do not make sense.
std::optional<Arguments> parseArguments(int argc, char** argv)
{
    Arguments arguments;
    bool tabGiven = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        const bool takesValue = option == "--tab" || option == "--posters" || option == "--snapshot"
            || option == "--screen-at-exit";
        if (takesValue && index + 1 == argc) {
            std::fprintf(stderr, "tv-demo: %s needs a value\n", argv[index]);
            return std::nullopt;
        }
        if (option == "--present-details") {
            arguments.scene.presentsDetails = true;
        } else if (option == "--tab") {
            const auto tab = tvdemo::tvDemoTabNamed(argv[++index]);
            if (!tab) {
                std::fprintf(stderr, "tv-demo: no tab is named %s\n", argv[index]);
                return std::nullopt;
            }
            arguments.scene.tab = *tab;
            tabGiven = true;
        } else if (option == "--posters") {
            const auto count = posterCountFrom(argv[++index]);
            if (!count) {
                std::fprintf(stderr, "tv-demo: --posters takes a number of posters from 0 to %zu, not %s\n",
                    tvdemo::TVDemoSceneOptions::maximumPosterCount, argv[index]);
                return std::nullopt;
            }
            arguments.scene.posterCount = *count;
        } else if (option == "--snapshot") {
            arguments.snapshotPath = argv[++index];
        } else if (option == "--screen-at-exit") {
            arguments.screenAtExitPath = argv[++index];
        } else {
            std::fprintf(stderr, "tv-demo: unknown argument %s\n", argv[index]);
            return std::nullopt;
        }
    }
    if (arguments.scene.presentsDetails && tabGiven && arguments.scene.tab != tvdemo::TVDemoTab::home) {
        std::fprintf(stderr, "tv-demo: the details screen shows over the home tab\n");
        return std::nullopt;
    }
    return arguments;
}

int writeSnapshot(const tvdemo::TVDemoSceneOptions& options, const char* path)
{
    const auto scene = tvdemo::makeTVDemoScene(options);
    // One pass of the loop lays the window out as it would be shown.
    NSRunLoop::mainRunLoop().runOnce();
    if (const auto error = UIViewWritePNGFile(*scene.window, path)) {
        std::fprintf(stderr, "tv-demo: cannot write %s: %s\n", path, error.message().c_str());
        return 1;
    }
    return 0;
}

int runApp(const tvdemo::TVDemoSceneOptions& options, const std::optional<std::string>& screenAtExitPath)
{
    // Blocked before any thread exists, so that only the waiting thread below receives them.
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto& loop = NSRunLoop::mainRunLoop();
    const auto scene = tvdemo::makeTVDemoScene(options);
    auto launcher = velmora::VelmoraLauncher::instance();
    launcher->start();

    std::jthread signalWaiter([signals] {
        int received = 0;
        if (sigwait(&signals, &received) == 0)
            dispatch_async(dispatch_get_main_queue(), [] { NSRunLoop::mainRunLoop().stop(); });
    });
    loop.run();

    // The screen as the agent's overlay left it.
    if (screenAtExitPath) {
        if (const auto error = UIViewWritePNGFile(*scene.window, *screenAtExitPath))
            std::fprintf(
                stderr, "tv-demo: cannot write %s: %s\n", screenAtExitPath->c_str(), error.message().c_str());
    }
    launcher->stop();
    loop.runUntil([] { return false; }, closeGracePeriodSeconds);
    tvdemo::disconnectTVDemoScene(scene);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (arguments->snapshotPath)
        return writeSnapshot(arguments->scene, arguments->snapshotPath->c_str());
    return runApp(arguments->scene, arguments->screenAtExitPath);
}
