#pragma once

#include "core/commands/DataGrabberCommand.h"
#include "core/commands/VelmoraOperation.h"

namespace velmora {

// Stops a repeating data-grabber command: the data grabber turns it into a cancellation of the
// first queued, running or waiting command with its identifier. Never queued, started or reported.
class CancelInterval final : public VelmoraOperation, public DataGrabberCommand {
public:
    std::shared_ptr<UIView> view() const override { return view_; }
    void setView(std::shared_ptr<UIView> view) override { view_ = std::move(view); }
    std::optional<SocketCmdError> errorCode() const override { return std::nullopt; }
    JSONObject response() const override { return JSONObject::object(); }
    std::function<void()> completionBlock() const override { return NSOperation::completionBlock(); }
    void setCompletionBlock(std::function<void()> block) override
    {
        NSOperation::setCompletionBlock(std::move(block));
    }
    std::shared_ptr<DataGrabberCommand> copyCommand() const override;
    // Has no run of its own: only marks itself finished, so that a queue could never hold it.
    void start() override { setFinished(true); }

private:
    std::shared_ptr<UIView> view_;
};

} // namespace velmora
