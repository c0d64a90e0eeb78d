#include "core/commands/DataGrabber.h"

#include "core/commands/DataGrabberCommand.h"
#include "core/commands/SocketsProtocol.h"
#include "core/commands/VelmoraOperation.h"

#include <Dispatch/Dispatch.h>
#include <Foundation/NSOperationQueue.h>
#include <Foundation/NSTimer.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <string>

namespace velmora {

// A completion may hold the last reference to the grabber, whose queue must not be destroyed on
// one of its own workers: such a last reference is let go on main.
static void releaseOnMain(std::shared_ptr<DataGrabber>&& grabber)
{
    if (grabber.use_count() == 1)
        dispatch_async(dispatch_get_main_queue(), [last = std::move(grabber)] {});
    grabber.reset();
}

DataGrabber::DataGrabber(std::shared_ptr<UIView> view, std::weak_ptr<SocketsProtocol> interactor)
    : interactor_(std::move(interactor))
    , queue_(std::make_shared<NSOperationQueue>())
    , view_(std::move(view))
{
    queue_->setName("DataGrabberQueue");
    queue_->setQualityOfService(NSQualityOfService::utility);
    queue_->setMaxConcurrentOperationCount(NSOperationQueue::defaultMaxConcurrentOperationCount);
}

DataGrabber::~DataGrabber() = default;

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
    std::vector<std::shared_ptr<NSOperation>> candidates = queue_->operations();
    {
        std::scoped_lock lock(mutex_);
        candidates.insert(candidates.end(), scheduledOps_.begin(), scheduledOps_.end());
    }
    for (const auto& candidate : candidates) {
        const auto command = std::dynamic_pointer_cast<DataGrabberCommand>(candidate);
        if (command && command->identifier() == identifier) {
            candidate->cancel();
            return;
        }
    }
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
            releaseOnMain(std::move(grabber));
        };
    }
    return [weakGrabber, weakCommand] {
        auto grabber = weakGrabber.lock();
        auto command = weakCommand.lock();
        if (grabber && command)
            grabber->commandDidComplete(command);
        releaseOnMain(std::move(grabber));
    };
}

void DataGrabber::operationDidComplete(
    VelmoraOperation& operation, const std::shared_ptr<DataGrabberCommand>& command)
{
    // A cancelled run sends nothing and ends its chain.
    if (operation.isCancelled())
        return;
    report(*command);
    if (!operation.interval() || command->errorCode())
        return;
    auto copy = command->copyCommand();
    if (!copy)
        return;
    if (auto current = view())
        copy->setView(std::move(current));
    copy->setCompletionBlock(makeCompletion(copy));
    if (auto copyOperation = std::dynamic_pointer_cast<VelmoraOperation>(copy))
        schedule(std::move(copyOperation));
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

void DataGrabber::schedule(std::shared_ptr<VelmoraOperation> copy)
{
    {
        std::scoped_lock lock(mutex_);
        scheduledOps_.push_back(copy);
    }
    const double delay = copy->interval().value_or(0);
    std::weak_ptr<DataGrabber> weakGrabber = weak_from_this();
    dispatch_async(dispatch_get_main_queue(), [copy = std::move(copy), weakGrabber, delay] {
        NSTimer::scheduledTimer(delay, /*repeats=*/false, [copy, weakGrabber](NSTimer&) {
            auto grabber = weakGrabber.lock();
            if (!grabber)
                return;
            grabber->removeScheduled(copy);
            if (!copy->isCancelled())
                grabber->queue().addOperation(copy);
        });
    });
}

void DataGrabber::removeScheduled(const std::shared_ptr<VelmoraOperation>& copy)
{
    std::scoped_lock lock(mutex_);
    const auto found = std::find(scheduledOps_.begin(), scheduledOps_.end(), copy);
    if (found != scheduledOps_.end())
        scheduledOps_.erase(found);
}

void DataGrabber::report(const DataGrabberCommand& command)
{
    if (auto interactor = interactor_.lock())
        interactor->emit(std::string(rawValue(command.type())), command.response());
}

} // namespace velmora
