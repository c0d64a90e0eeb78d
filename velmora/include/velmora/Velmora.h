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

#include <ObjC/NSObject.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AVPlayer;
class AVPlayerItem;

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

/// The state of a video player, as the agent reports it under "videoState".
enum class VelmoraVideoState : std::int64_t {
    finished = 0,
    paused = 1,
    reversing = 2,
    playing = 3,
    error = 4,
    buffering = 5,
    undefined = 6,
};

/// The state with that value: exactly 0 to 6; none for any other number.
std::optional<VelmoraVideoState> makeVelmoraVideoState(std::int64_t rawValue);
/// The state's word: "finished", "paused", "reversing", "playing", "error", "buffering",
/// "undefined".
std::string_view description(VelmoraVideoState state);

/// What a player offers the agent: its state, a VelmoraVideoState value.
class VelmoraPlayerGrabbing {
public:
    virtual ~VelmoraPlayerGrabbing() = default;
    virtual std::int64_t videoState() const = 0;
};

/// What a player item offers the agent. Times are in milliseconds.
class VelmoraPlayerItemGrabbing {
public:
    virtual ~VelmoraPlayerItemGrabbing() = default;
    virtual std::int64_t videoDuration() const = 0;
    virtual std::int64_t videoPosition() const = 0;
    /// None: the element gets no "videoUrl".
    virtual std::optional<std::string> videoURL() const = 0;
    /// None: the element gets no "proposedUrl".
    virtual std::optional<std::string> nextContentProposalURL() const = 0;
    virtual bool hasExternalMetadata() const = 0;
    virtual bool hasNavigationMarkerGroups() const = 0;
};

/// A host view that plays video itself adopts this: the agent then takes the view's video
/// attributes from these members, before it looks for any player layer. The agent may call
/// them on any thread.
class VelmoraVideoGrabbing : public VelmoraPlayerGrabbing, public VelmoraPlayerItemGrabbing { };

// The agent's readings of the platform's players. They read the player and its item on the
// caller's thread (both may be read on any thread).

/// In order: an error set gives error; no current item, or a current time at or past the
/// item's duration, finished; the item gone on a second read, undefined; an empty playback
/// buffer, buffering; a rate above 0 playing, below 0 reversing; else paused.
VelmoraVideoState videoState(const AVPlayer& player);
/// The item's duration in milliseconds, cut toward zero; 0 for a duration that has no finite
/// number of seconds (a live stream's). Saturates at the 64-bit range.
std::int64_t videoDuration(const AVPlayerItem& item);
/// The item's current time in milliseconds, as videoDuration().
std::int64_t videoPosition(const AVPlayerItem& item);
/// The URL of an item read from a URL, escaped for XML ("&" as "&amp;"); none for any other
/// asset.
std::optional<std::string> videoURL(const AVPlayerItem& item);
/// The URL of the item's next content proposal, escaped as videoURL(); none without one.
std::optional<std::string> nextContentProposalURL(const AVPlayerItem& item);
bool hasExternalMetadata(const AVPlayerItem& item);
bool hasNavigationMarkerGroups(const AVPlayerItem& item);

} // namespace velmora
