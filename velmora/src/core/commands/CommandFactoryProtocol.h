#pragma once

#include "core/JSONObject.h"
#include "core/commands/CommandType.h"

#include <memory>
#include <string>

namespace velmora {

class SocketCommandProtocol;

// Where the command manager gets the command for one inbound message. Main thread.
class CommandFactoryProtocol {
public:
    virtual ~CommandFactoryProtocol() = default;

    // The command for a message of this type, made from its raw payload bytes and its JSON
    // object. Throws SocketCmdException for unusable data, and other exceptions when a typed
    // model fails to decode.
    virtual std::shared_ptr<SocketCommandProtocol> createCommand(
        CommandType type, const std::string& rawData, const JSONObject& json)
        = 0;
};

} // namespace velmora
