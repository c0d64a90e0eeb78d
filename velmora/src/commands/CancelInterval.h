#pragma once

#include "core/commands/DataGrabberOperation.h"

namespace velmora {

// Stops a repeating data-grabber command: the data grabber turns it into a cancellation of the
// first queued, running or waiting command with its identifier. Never queued, started or reported.
class CancelInterval final : public DataGrabberOperation {
public:
    std::optional<SocketCmdError> errorCode() const override { return std::nullopt; }
    JSONObject response() const override { return JSONObject::object(); }
    std::shared_ptr<DataGrabberCommand> copyCommand() const override;
    bool isCancelInterval() const override { return true; }
    // Has no run of its own: only marks itself finished, so that a queue could never hold it.
    void start() override { setFinished(true); }
};

} // namespace velmora
