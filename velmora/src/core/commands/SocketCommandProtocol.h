#pragma once

#include "core/commands/CommandType.h"

#include <cstdint>
#include <string>

namespace velmora {

// What every command offers to the command manager and the WebSocket manager.
class SocketCommandProtocol {
public:
    virtual ~SocketCommandProtocol() = default;

    // The message type the command came with; it decides the reply event.
    virtual CommandType type() const = 0;
    virtual void setType(CommandType type) = 0;
    // The request's "uid": the key for replies and for cancelling.
    virtual std::int64_t identifier() const = 0;
    virtual void setIdentifier(std::int64_t identifier) = 0;
    // The command's textual description, for log lines.
    virtual std::string description() const = 0;
};

} // namespace velmora
