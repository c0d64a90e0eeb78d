#pragma once

#include "core/commands/DataGrabberOperation.h"

#include <mutex>

namespace velmora {

// Answers the current location text of the app: {"location", "uid"}.
class GrabLocation final : public DataGrabberOperation {
public:
    // Throws SocketCmdException(noId) without a usable "uid".
    explicit GrabLocation(const JSONObject& data);

    std::optional<SocketCmdError> errorCode() const override { return std::nullopt; }
    JSONObject response() const override;
    std::shared_ptr<DataGrabberCommand> copyCommand() const override;
    void start() override;

private:
    GrabLocation() = default;

    mutable std::mutex responseMutex_; // guards response_
    JSONObject response_ = JSONObject::object();
};

} // namespace velmora
