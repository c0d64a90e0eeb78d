#include "core/commands/DataGrabber.h"

#include "core/commands/DataGrabberCommand.h"
#include "core/commands/SocketsProtocol.h"
#include "core/commands/VelmoraOperation.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSOperationQueue.h>
#include <Foundation/NSRunLoop.h>
#include <Foundation/NSThread.h>
#include <Foundation/NSTimer.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

DataGrabber::DataGrabber(std::shared_ptr<UIView> view, std::weak_ptr<SocketsProtocol> interactor)
    : interactor_(std::move(interactor))
    , queue_(std::make_shared<NSOperationQueue>())
    , view_(std::move(view))
{
    queue_->setName("DataGrabberQueue");
    queue_->setQualityOfService(NSQualityOfService::utility);
    queue_->setMaxConcurrentOperationCount(NSOperationQueue::defaultMaxConcurrentOperationCount);
}

DataGrabber::~DataGrabber()
{
    // Off main this may be one of the queue's own workers, which must not destroy the queue.
    if (!NSThread::isMainThread())
        dispatch_async(dispatch_get_main_queue(), [queue = std::move(queue_)] {});
}

std::shared_ptr<UIView> DataGrabber::view() const
{
    std::scoped_lock lock(mutex_);
    return view_;
}

void DataGrabber::setView(std::shared_ptr<UIView> view)
{
    std::shared_ptr<UIView> previous;
    {
        std::scoped_lock lock(mutex_);
        previous = std::exchange(view_, std::move(view));
    }
}

void DataGrabber::add(std::shared_ptr<DataGrabberCommand> command)
{
    if (!command)
        return;
    if (command->isCancelInterval()) {
        cancel(command->identifier());
        return;
    }
    if (!command->view()) {
        if (auto current = view())
            command->setView(std::move(current));
    }
    command->setCompletionBlock(makeCompletion(command));
    if (auto operation = std::dynamic_pointer_cast<VelmoraOperation>(command)) {
        {
            std::scoped_lock lock(mutex_);
            chains_.push_back({command->identifier(), operation, false, runsQueued_++});
        }
        queue_->addOperation(std::move(operation));
        return;
    }
    std::shared_ptr<DataGrabberCommand> replaced;
    {
        std::scoped_lock lock(mutex_);
        auto& slot = commands_[command->identifier()];
        replaced = std::exchange(slot, command);
    }
    // A replaced command is released here, outside the lock.
    replaced.reset();
    command->start();
}

void DataGrabber::cancel(std::int64_t identifier)
{
    std::shared_ptr<VelmoraOperation> cancelled;
    {
        std::scoped_lock lock(mutex_);
        const auto isWaiting = [&](const Chain& chain) {
            return std::find(scheduledOps_.begin(), scheduledOps_.end(), chain.operation)
                != scheduledOps_.end();
        };
        auto found = std::find_if(chains_.begin(), chains_.end(), [&](const Chain& chain) {
            return chain.identifier == identifier && !chain.isCancelled && !isWaiting(chain);
        });
        if (found == chains_.end()) {
            // The waiting copies, in the order scheduled.
            for (const auto& waiting : scheduledOps_) {
                found = findChain(*waiting);
                if (found != chains_.end() && found->identifier == identifier && !found->isCancelled)
                    break;
                found = chains_.end();
            }
        }
        if (found == chains_.end())
            return;
        // The chain ends now, whatever its operation is doing; its completion removes it.
        found->isCancelled = true;
        cancelled = found->operation;
    }
    cancelled->cancel();
}

std::vector<DataGrabber::Chain>::iterator DataGrabber::findChain(const VelmoraOperation& operation)
{
    return std::find_if(chains_.begin(), chains_.end(),
        [&](const Chain& chain) { return chain.operation.get() == &operation; });
}

std::function<void()> DataGrabber::makeCompletion(const std::shared_ptr<DataGrabberCommand>& command)
{
    std::weak_ptr<DataGrabber> weakGrabber = weak_from_this();
    std::weak_ptr<DataGrabberCommand> weakCommand = command;
    if (auto operation = std::dynamic_pointer_cast<VelmoraOperation>(command)) {
        std::weak_ptr<VelmoraOperation> weakOperation = operation;
        return [weakOperation, weakGrabber, weakCommand] {
            auto operation = weakOperation.lock();
            auto grabber = weakGrabber.lock();
            auto command = weakCommand.lock();
            if (operation && grabber && command)
                grabber->operationDidComplete(*operation, command);
        };
    }
    return [weakGrabber, weakCommand] {
        auto grabber = weakGrabber.lock();
        auto command = weakCommand.lock();
        if (grabber && command)
            grabber->commandDidComplete(command);
    };
}

void DataGrabber::operationDidComplete(
    VelmoraOperation& operation, const std::shared_ptr<DataGrabberCommand>& command)
{
    // The interval runs from here, the run's end: neither the reply nor the hand-over to main
    // lengthens it.
    const NSTimeInterval runEndedAt = NSRunLoop::mainRunLoop().now();
    std::shared_ptr<VelmoraOperation> copyOperation;
    if (!operation.isCancelled() && operation.interval() && !command->errorCode()) {
        if (auto copy = command->copyCommand()) {
            if (auto current = view())
                copy->setView(std::move(current));
            copy->setCompletionBlock(makeCompletion(copy));
            copyOperation = std::dynamic_pointer_cast<VelmoraOperation>(std::move(copy));
        }
    }
    std::shared_ptr<VelmoraOperation> ended;
    {
        std::scoped_lock lock(mutex_);
        const auto chain = findChain(operation);
        // A cancelled run sends nothing and ends its chain; so does a cancel of the chain that
        // came after the run had finished.
        if (chain == chains_.end() || chain->isCancelled || operation.isCancelled()) {
            if (chain != chains_.end()) {
                ended = std::move(chain->operation);
                chains_.erase(chain);
            }
            return;
        }
        // From here a cancel finds the copy, even before it waits on its timer.
        if (copyOperation) {
            ended = std::exchange(chain->operation, copyOperation);
        } else {
            ended = std::move(chain->operation);
            chains_.erase(chain);
        }
    }
    report(*command);
    if (copyOperation)
        schedule(std::move(copyOperation), runEndedAt);
}

void DataGrabber::commandDidComplete(const std::shared_ptr<DataGrabberCommand>& command)
{
    std::shared_ptr<DataGrabberCommand> finished;
    {
        std::scoped_lock lock(mutex_);
        // Only this command's own entry: a newer command with the same identifier stays.
        const auto found = commands_.find(command->identifier());
        if (found != commands_.end() && found->second == command) {
            finished = std::move(found->second);
            commands_.erase(found);
        }
    }
    report(*command);
}

void DataGrabber::schedule(std::shared_ptr<VelmoraOperation> copy, NSTimeInterval runEndedAt)
{
    {
        std::scoped_lock lock(mutex_);
        scheduledOps_.push_back(copy);
    }
    const NSTimeInterval dueAt = runEndedAt + copy->interval().value_or(0);
    std::weak_ptr<DataGrabber> weakGrabber = weak_from_this();
    dispatch_async(dispatch_get_main_queue(), [copy = std::move(copy), weakGrabber, dueAt] {
        const NSTimeInterval delay = std::max(0.0, dueAt - NSRunLoop::mainRunLoop().now());
        NSTimer::scheduledTimer(delay, /*repeats=*/false, [copy, weakGrabber](NSTimer&) {
            if (auto grabber = weakGrabber.lock())
                grabber->copyCameDue(copy);
        });
    });
}

void DataGrabber::copyCameDue(const std::shared_ptr<VelmoraOperation>& copy)
{
    if (!isConnectionOpen_ && !copy->isCancelled()) {
        // Its reply would go nowhere: no tree is built for it until a server listens again.
        resting_.push_back(copy);
        return;
    }
    if (!removeScheduled(copy))
        return;
    {
        std::scoped_lock lock(mutex_);
        if (const auto chain = findChain(*copy); chain != chains_.end())
            chain->ordinal = runsQueued_++;
    }
    queue_->addOperation(copy);
}

void DataGrabber::connectionOpened()
{
    isConnectionOpen_ = true;
    for (const auto& copy : std::exchange(resting_, {}))
        copyCameDue(copy);
}

void DataGrabber::connectionClosed()
{
    isConnectionOpen_ = false;
}

bool DataGrabber::removeScheduled(const std::shared_ptr<VelmoraOperation>& copy)
{
    std::shared_ptr<VelmoraOperation> ended;
    std::scoped_lock lock(mutex_);
    const auto found = std::find(scheduledOps_.begin(), scheduledOps_.end(), copy);
    if (found != scheduledOps_.end())
        scheduledOps_.erase(found);
    if (!copy->isCancelled())
        return true;
    // Cancelled while waiting: it never runs, so its chain ends here.
    const auto chain = findChain(*copy);
    if (chain != chains_.end()) {
        ended = std::move(chain->operation);
        chains_.erase(chain);
    }
    return false;
}

void DataGrabber::noteOfflineReported()
{
    std::scoped_lock lock(mutex_);
    offlineCuts_.push_back(runsQueued_);
}

void DataGrabber::cancelForOffline()
{
    std::optional<std::uint64_t> cut;
    {
        std::scoped_lock lock(mutex_);
        if (!offlineCuts_.empty()) {
            cut = offlineCuts_.front();
            offlineCuts_.pop_front();
        }
    }
    if (!cut) {
        queue_->cancelAllOperations();
        return;
    }
    // Only what the queue still holds: an operation that has finished and is being reported
    // sends its reply, as it would have before the status came.
    const auto queued = queue_->operations();
    std::vector<std::shared_ptr<VelmoraOperation>> cancelled;
    {
        std::scoped_lock lock(mutex_);
        for (const auto& chain : chains_) {
            if (chain.ordinal < *cut
                && std::find(queued.begin(), queued.end(), chain.operation) != queued.end())
                cancelled.push_back(chain.operation);
        }
    }
    for (const auto& operation : cancelled)
        operation->cancel();
}

void DataGrabber::report(const DataGrabberCommand& command)
{
    if (auto interactor = interactor_.lock())
        interactor->emit(std::string(rawValue(command.type())), command.response());
}

} // namespace velmora
