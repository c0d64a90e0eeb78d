#pragma once

#include "commands/GrabberActionType.h"
#include "core/commands/DataGrabberOperation.h"
#include "viewtree/xpath/SelectorsModel.h"

#include <mutex>

namespace velmora {

// Looks an element up by a selectors object: answers whether it exists, or its attributes.
class GrabberAction final : public DataGrabberOperation {
public:
    // Throws SocketCmdException: invalidFeedData without a "selector" object (checked first),
    // noId without a usable "uid".
    GrabberAction(const JSONObject& rawData, GrabberActionType action);

    GrabberActionType action() const { return action_; }
    std::optional<SocketCmdError> errorCode() const override;
    JSONObject response() const override;
    std::shared_ptr<DataGrabberCommand> copyCommand() const override;
    void start() override;

private:
    GrabberAction(SelectorsModel model, GrabberActionType action);

    SelectorsModel model_;
    GrabberActionType action_;
    mutable std::mutex outcomeMutex_; // guards errorCode_ and response_
    std::optional<SocketCmdError> errorCode_;
    JSONObject response_ = JSONObject::object();
};

} // namespace velmora
