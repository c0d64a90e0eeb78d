#pragma once

#include "core/commands/DataGrabberCommand.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>
#include <mutex>

namespace velmora {

// The base of every data-grabber command that runs on the data grabber's queue: the view to
// search from and the completion, which is the operation's own. Subclasses give the run, the
// reply and the copy.
class DataGrabberOperation : public VelmoraOperation, public DataGrabberCommand {
public:
    // Any thread: the grabber sets it on main or on a completion thread, the run reads it.
    std::shared_ptr<UIView> view() const override;
    void setView(std::shared_ptr<UIView> view) override;
    std::function<void()> completionBlock() const override { return NSOperation::completionBlock(); }
    void setCompletionBlock(std::function<void()> block) override
    {
        NSOperation::setCompletionBlock(std::move(block));
    }

private:
    mutable std::mutex viewMutex_; // guards view_
    std::shared_ptr<UIView> view_;
};

} // namespace velmora
