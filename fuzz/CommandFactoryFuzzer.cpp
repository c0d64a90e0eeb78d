// One payload under every event the factories know: it becomes a command that the command
// manager can queue, or a command error that becomes an error reply, or a model that does not
// decode (logged only). Any other exception is a finding. The commands are made, never run.

#include "support/FuzzExpectation.h"
#include "support/MessageBuildingLogger.h"
#include "support/agent/RecordingPresenter.h"
#include "support/agent/RecordingSockets.h"

#include "commands/ModelDecodingError.h"
#include "commands/SocketCommandFactory.h"
#include "core/commands/CommandType.h"
#include "core/commands/DataGrabberCommand.h"
#include "core/commands/ErrorResponse.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketCommandProtocol.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"

#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSOperation.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

using namespace velmora;

namespace {

struct Collaborators {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    SocketCommandFactory factory {
        presenter, sockets, std::make_shared<ViewConverter>(), std::make_shared<SuggestedElementsManager>()};
};

void create(
    SocketCommandFactory& factory, CommandType type, const std::string& payload, const JSONObject& json)
{
    try {
        const auto command = factory.createCommand(type, payload, json);
        fuzzExpect(command != nullptr, "a command is made");
        const bool queueable = std::dynamic_pointer_cast<NSOperation>(command) != nullptr
            || std::dynamic_pointer_cast<DataGrabberCommand>(command) != nullptr;
        fuzzExpect(queueable, "the command manager can queue the command");
    } catch (const SocketCmdException& failure) {
        // The command manager's error reply, which must be sendable.
        fuzzExpect(NSJSONSerialization::isValidJSONObject(errorResponse(failure.error(), 0)),
            "the error reply can be sent");
    } catch (const ModelDecodingError&) {
        // Logged only: a typed model of the request did not decode.
    } catch (const std::exception& stray) {
        std::fprintf(stderr, "%s left the factory: %s\n", rawValue(type).data(), stray.what());
        fuzzExpect(false, "only command errors and decoding errors leave the factory");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool loggerInstalled = MessageBuildingLogger::install();
    (void)loggerInstalled;
    static Collaborators collaborators;

    const std::string payload(reinterpret_cast<const char*>(data), size);
    // The WebSocket manager hands on only payloads that are JSON objects.
    const auto json = NSJSONSerialization::JSONObjectWithData(payload);
    if (!json || !json->is_object())
        return 0;
    for (const auto& [type, event] : RawValues<CommandType>::table)
        create(collaborators.factory, type, payload, *json);
    return 0;
}
