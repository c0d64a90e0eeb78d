#pragma once

#include "core/logging/Loggable.h"

#include <Foundation/NSTimeInterval.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class NSOperationQueue;
class UIView;

namespace velmora {

class DataGrabberCommand;
class SocketsProtocol;
class VelmoraOperation;

// Runs the "dataGrabber" commands: operations on its own wide queue "DataGrabberQueue", set text
// at once on main; sends every reply under the command's type; repeats a command that has an
// interval, after that interval, for as long as its runs succeed; cancels by identifier. A
// repeating request is one chain, findable from add() until it ends, so that a cancel that comes
// between two runs still ends it. While no connection to the server is open, a repeat that comes
// due rests instead of running, in its place among the waiting copies, until one opens. add(),
// cancel() and the connection's news run on main; completions, report() and schedule() on any
// thread.
class DataGrabber final : public Loggable, public std::enable_shared_from_this<DataGrabber> {
public:
    DataGrabber(std::shared_ptr<UIView> view, std::weak_ptr<SocketsProtocol> interactor);
    ~DataGrabber();

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    // The view that commands search from (the key window). Any thread.
    std::shared_ptr<UIView> view() const;
    void setView(std::shared_ptr<UIView> view);

    void add(std::shared_ptr<DataGrabberCommand> command);
    // Ends the first chain with the identifier: chains whose operation is queued, running or
    // being reported first, in the order added, then those waiting on their timers, in the order
    // scheduled; one per call. An ended chain sends no more replies.
    void cancel(std::int64_t identifier);
    // The completion to install on command; it holds the command and the grabber weakly.
    std::function<void()> makeCompletion(const std::shared_ptr<DataGrabberCommand>& command);
    // Queues the copy again once its interval has passed since runEndedAt (the main run loop's
    // time when the run before it ended), unless it is cancelled meanwhile.
    void schedule(std::shared_ptr<VelmoraOperation> copy, NSTimeInterval runEndedAt);
    // Sends the command's reply under the event of its type.
    void report(const DataGrabberCommand& command);

    // An offline status was reported, to be shown later: the runs queued until now are the ones
    // its display ends. Main thread.
    void noteOfflineReported();
    // The offline status is being shown: cancels the operations still queued or running of the
    // runs queued before the oldest offline report not yet shown, or of every chain when none was
    // noted; their chains end. A run queued after the report, such as a command of the next
    // connection, goes on; so do copies waiting on their timers. Main thread.
    void cancelForOffline();

    // Whether a connection to the server is open, told by whoever keeps it; until told
    // otherwise, one is taken to be open. Once one opens, the repeats that came due meanwhile
    // run, in the order they came due. Main thread.
    void connectionOpened();
    void connectionClosed();

    NSOperationQueue& queue() { return *queue_; }

private:
    // One request's runs: the operation of its current run or waiting copy.
    struct Chain {
        std::int64_t identifier = 0;
        std::shared_ptr<VelmoraOperation> operation;
        bool isCancelled = false;
        // How many runs, of any chain, were queued before the chain's current one.
        std::uint64_t ordinal = 0;
    };

    // The chain whose current operation is operation; mutex_ held.
    std::vector<Chain>::iterator findChain(const VelmoraOperation& operation);
    // On main, when a copy's interval has passed: queues it, unless it was cancelled (which ends
    // its chain) or no connection is open (then it rests).
    void copyCameDue(const std::shared_ptr<VelmoraOperation>& copy);
    // Takes a copy whose timer fired out of scheduledOps_; false when it was cancelled meanwhile,
    // which ends its chain.
    bool removeScheduled(const std::shared_ptr<VelmoraOperation>& copy);
    void operationDidComplete(
        VelmoraOperation& operation, const std::shared_ptr<DataGrabberCommand>& command);
    void commandDidComplete(const std::shared_ptr<DataGrabberCommand>& command);

    // The container, which owns the grabber, is held weakly.
    const std::weak_ptr<SocketsProtocol> interactor_;
    // Let go on main: a completion on one of its workers may drop the grabber's last reference.
    std::shared_ptr<NSOperationQueue> queue_;

    // Guards view_, commands_, scheduledOps_, chains_ and the offline cuts, which main and
    // completion threads share. Never held while calling out.
    mutable std::mutex mutex_;
    std::shared_ptr<UIView> view_;
    // Commands that are not operations (set text), from their start until their completion.
    std::map<std::int64_t, std::shared_ptr<DataGrabberCommand>> commands_;
    // Copies waiting for their repeat timer, in the order scheduled.
    std::vector<std::shared_ptr<VelmoraOperation>> scheduledOps_;
    // Every chain from add() until it ends, in the order added.
    std::vector<Chain> chains_;
    std::uint64_t runsQueued_ = 0;
    // For each offline status reported and not yet shown, in order: runsQueued_ at its report.
    std::deque<std::uint64_t> offlineCuts_;

    // Main thread.
    bool isConnectionOpen_ = true;
    // Copies that came due while no connection was open, in that order; each is still in
    // scheduledOps_.
    std::vector<std::shared_ptr<VelmoraOperation>> resting_;
};

} // namespace velmora
