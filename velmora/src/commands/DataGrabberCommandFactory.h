#pragma once

#include "core/JSONObject.h"
#include "core/logging/Loggable.h"

#include <memory>

namespace velmora {

class DataGrabberCommand;

// Turns one "dataGrabber" payload into its command, chosen by the payload's "type". Made afresh
// for each message; keeps nothing.
class DataGrabberCommandFactory final : public Loggable {
public:
    LogTag defaultLoggingTag() const override { return LogTag::network; }

    // Throws SocketCmdException: invalidFeedData for a missing or unknown "type", noId for a
    // "cancelInterval" without a numeric "cancelInterval" entry.
    std::shared_ptr<DataGrabberCommand> createCommand(const JSONObject& json) const;
};

} // namespace velmora
