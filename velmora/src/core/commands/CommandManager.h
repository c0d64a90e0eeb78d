#pragma once

#include "core/JSONObject.h"
#include "core/commands/CommandType.h"
#include "core/commands/SocketCmdError.h"
#include "core/logging/Loggable.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class NSOperationQueue;

namespace velmora {

class DataGrabber;
class CommandFactoryProtocol;
class SocketCommandProtocol;
class SocketsProtocol;

// Between the WebSocket manager and the commands: asks the factory for a command per message,
// answers creation failures with error replies, and hands each command to where it runs: the
// data grabber for data-grabber commands, the serial "Velmora Background queue" for every
// other operation. Main thread, except handle() (any thread).
class CommandManager final : public Loggable {
public:
    CommandManager(std::shared_ptr<CommandFactoryProtocol> cmdFactory,
        std::weak_ptr<SocketsProtocol> socketsManager, std::shared_ptr<DataGrabber> dataGrabber);
    ~CommandManager();

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    // One inbound message of a known type whose payload is a JSON object.
    void invoke(CommandType type, const JSONObject& json, const std::string& rawData);
    // Sends the error reply of error under the event socket, quoting the payload's "uid".
    void handle(SocketCmdError error, const std::string& socket, const std::optional<JSONObject>& data);
    // Hands the command on; false when it is neither a data-grabber command nor an operation.
    bool dispatch(const std::shared_ptr<SocketCommandProtocol>& command);

    const std::shared_ptr<CommandFactoryProtocol>& cmdFactory() const { return cmdFactory_; }
    const std::shared_ptr<DataGrabber>& dataGrabber() const { return dataGrabber_; }

    // The serial queue, made on first use. Nothing ever cancels or empties it.
    NSOperationQueue& backgroundQueue();

private:
    std::shared_ptr<CommandFactoryProtocol> cmdFactory_;
    // The container, which owns the manager, is held weakly.
    std::weak_ptr<SocketsProtocol> socketsManager_;
    std::shared_ptr<DataGrabber> dataGrabber_;

    std::once_flag backgroundQueueOnce_;
    std::shared_ptr<NSOperationQueue> backgroundQueue_;
};

} // namespace velmora
