#include "core/commands/CommandManager.h"

#include "core/KeyWindow.h"
#include "core/commands/CommandFactoryProtocol.h"
#include "core/commands/DataGrabber.h"
#include "core/commands/DataGrabberCommand.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/ErrorResponse.h"
#include "core/commands/NotFound.h"
#include "core/commands/SocketsProtocol.h"

#include <Foundation/JSONNumbers.h>
#include <Foundation/NSOperation.h>
#include <Foundation/NSOperationQueue.h>
#include <UIKit/UIWindow.h>

namespace velmora {

CommandManager::CommandManager(std::shared_ptr<CommandFactoryProtocol> cmdFactory,
    std::weak_ptr<SocketsProtocol> socketsManager, std::shared_ptr<DataGrabber> dataGrabber)
    : cmdFactory_(std::move(cmdFactory))
    , socketsManager_(std::move(socketsManager))
    , dataGrabber_(std::move(dataGrabber))
{
}

CommandManager::~CommandManager() = default;

NSOperationQueue& CommandManager::backgroundQueue()
{
    std::call_once(backgroundQueueOnce_, [this] {
        backgroundQueue_ = std::make_shared<NSOperationQueue>();
        backgroundQueue_->setName("Velmora Background queue");
        backgroundQueue_->setMaxConcurrentOperationCount(1);
    });
    return *backgroundQueue_;
}

void CommandManager::invoke(CommandType type, const JSONObject& json, const std::string& rawData)
{
    const std::string event = replyEventName(type);
    std::shared_ptr<SocketCommandProtocol> command;
    try {
        command = cmdFactory_->createCommand(type, rawData, json);
    } catch (const SocketCmdException& failure) {
        handle(failure.error(), event, json);
        return;
    } catch (...) {
        // A typed model that did not decode, or any other throw: logged only, no reply. Nothing
        // may leave for the run loop, which would end the app.
        VELM_LOG(LogLevel::error, "Has to be investigated!");
        return;
    }
    if (!dispatch(command))
        handle(SocketCmdError::commandFactoryFailed, event, json);
}

void CommandManager::handle(
    SocketCmdError error, const std::string& socket, const std::optional<JSONObject>& data)
{
    std::int64_t uid = NotFound;
    if (data && data->is_object() && !data->empty() && error != SocketCmdError::noId) {
        const auto found = data->find("uid");
        if (found != data->end() && (found->is_number() || found->is_boolean())) {
            if (const auto value = truncatedIntegerValue(*found))
                uid = *value;
        }
    }
    VELM_LOG(LogLevel::error,
        std::string(caseName(error)) + ". JSON \u2013 "
            + (data ? "Optional(" + data->dump(-1, ' ', false, JSONObject::error_handler_t::replace) + ")"
                    : std::string("nil")));
    if (auto sockets = socketsManager_.lock())
        sockets->emit(socket, errorResponse(error, uid));
}

bool CommandManager::dispatch(const std::shared_ptr<SocketCommandProtocol>& command)
{
    if (!command)
        return false;
    if (command->type() == CommandType::dataGrabber) {
        if (auto grabberCommand = std::dynamic_pointer_cast<DataGrabberCommand>(command)) {
            // Without a key window the grabber keeps the view it had.
            if (auto window = keyWindow())
                dataGrabber_->setView(std::move(window));
            dataGrabber_->add(std::move(grabberCommand));
            return true;
        }
    }
    // An offline status is shown later, on main: the commands that come before that, on the next
    // connection, must not end with it.
    if (const auto status = std::dynamic_pointer_cast<DeviceStatusCommand>(command);
        status && status->showsOffline())
        dataGrabber_->noteOfflineReported();
    if (auto operation = std::dynamic_pointer_cast<NSOperation>(command)) {
        backgroundQueue().addOperation(std::move(operation));
        return true;
    }
    VELM_LOG(LogLevel::error, "SocketCommandProtocol is not a Operation -> " + command->description());
    return false;
}

} // namespace velmora
