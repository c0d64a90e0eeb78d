#pragma once

/// Velmora: links into a TV app and makes it testable from a remote test-automation server.
///
/// The app obtains the launcher and starts it, normally on its main thread once its window is
/// up:
///
///     velmora::VelmoraLauncher::instance()->start();
///
/// The process environment decides the rest: start() does nothing unless the variable "velmora"
/// holds exactly "true"; "domain" replaces the whole server URL; "appId", "remoteId", "role" and
/// "platform" describe the device to the server.

#include "velmora/VelmoraVideoGrabbing.h"

#include <ObjC/NSObject.h>

#include <atomic>
#include <memory>

/// The framework's version number.
extern const double VelmoraVersionNumber;
/// The framework's version text.
extern const unsigned char VelmoraVersionString[];

namespace velmora {

class DependencyContainer;

/// The agent's one entry point. Main thread.
class VelmoraLauncher final : public NSObject {
public:
    /// The one launcher, made on first use. Making it sets up the agent's logging (which empties
    /// its "Logs", "XMLs" and "JSONs" folders in the app's caches folder) and its overlay; it
    /// connects to nothing.
    static std::shared_ptr<VelmoraLauncher> instance();

    /// Starts the agent when the environment variable "velmora" is exactly "true" and the agent
    /// is not running: it then connects to the server whenever the network is reachable.
    void start();
    /// Closes the connection and takes the overlay off the screen; does nothing unless running.
    /// A later start() runs the agent again.
    void stop();
    bool isRunning() const { return isRunning_; }

    /// The agent's internals, for its own use.
    const std::shared_ptr<DependencyContainer>& dependecyContainer() const { return dependecyContainer_; }

    // Public for std::make_shared only; use instance(). The agent's own tests give a launcher
    // a container of their own.
    struct PrivateToken {
        explicit PrivateToken() = default;
    };
    explicit VelmoraLauncher(PrivateToken);
    VelmoraLauncher(PrivateToken, std::shared_ptr<DependencyContainer> container);

private:
    const std::shared_ptr<DependencyContainer> dependecyContainer_;
    std::atomic<bool> isRunning_ {false};
};

/// Puts the agent's hooks into every view's didMoveToWindow, setFrame: and setBounds:, so that
/// the overlay's frames follow the views they mark. start() does it too; a later call, from any
/// thread, does nothing. The hooks stay for the life of the process, and until the launcher's
/// instance exists they only run the views' own methods.
void swizzle();

} // namespace velmora
