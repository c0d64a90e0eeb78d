#include "commands/SocketCommandFactory.h"

#include "commands/AdminCmdSubtype.h"
#include "commands/CommandIdentifier.h"
#include "commands/DataGrabberCommandFactory.h"
#include "commands/GetStructureCommand.h"
#include "commands/HideSuggestedElements.h"
#include "commands/InfoCmd.h"
#include "commands/InspectHideCmd.h"
#include "commands/InspectLevel.h"
#include "commands/InspectMoveCmd.h"
#include "commands/InspectSelectElement.h"
#include "commands/InspectShowCmd.h"
#include "commands/Ping.h"
#include "commands/PreviewDataCommand.h"
#include "commands/SuggestElements.h"
#include "commands/SuggestElementsModel.h"
#include "commands/TestQueryCommand.h"
#include "commands/TestSummaryCommand.h"
#include "core/commands/DataGrabberCommand.h"
#include "core/commands/DeviceStatusCommand.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketCommandProtocol.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"

#include <optional>

namespace velmora {

namespace {

// "nil" when absent, else Optional(<value>), a text within quotes and a number bare.
std::string describedOptional(const JSONObject& json, const char* key)
{
    if (!json.is_object())
        return "nil";
    const auto entry = json.find(key);
    if (entry == json.end())
        return "nil";
    return "Optional(" + entry->dump() + ")";
}

// Sets what every command built in place carries: its type and the request's "uid".
template <typename Command>
std::shared_ptr<SocketCommandProtocol> builtInPlace(std::shared_ptr<Command> command, const JSONObject& json)
{
    command->setType(CommandType::admin);
    command->setIdentifier(requiredIdentifier(json, "uid"));
    return command;
}

} // namespace

SocketCommandFactory::SocketCommandFactory(std::weak_ptr<OverlayPresenterProtocol> overlayPresenter,
    std::weak_ptr<SocketsProtocol> sockets, std::shared_ptr<ViewConverter> viewConverter,
    std::shared_ptr<SuggestedElementsManager> suggestionManager)
    : overlayPresenter_(std::move(overlayPresenter))
    , sockets_(std::move(sockets))
    , viewConverter_(std::move(viewConverter))
    , suggestionManager_(std::move(suggestionManager))
{
}

std::shared_ptr<SocketCommandProtocol> SocketCommandFactory::createCommand(
    CommandType type, const std::string& rawData, const JSONObject& json)
{
    switch (type) {
    case CommandType::admin:
        return createAdminCommand(json, rawData);
    case CommandType::deviceStatus:
        return std::make_shared<DeviceStatusCommand>(overlayPresenter(), rawData);
    case CommandType::dataGrabber:
        return DataGrabberCommandFactory().createCommand(json);
    case CommandType::previewData:
        return std::make_shared<PreviewDataCommand>(overlayPresenter(), viewConverter_, json);
    case CommandType::testQuery:
        TestQueryCommand(sockets(), json);
    case CommandType::testSummary:
        return std::make_shared<TestSummaryCommand>(overlayPresenter(), json);
    }
    throw SocketCmdException(SocketCmdError::invalidType);
}

std::shared_ptr<SocketCommandProtocol> SocketCommandFactory::createAdminCommand(
    const JSONObject& json, const std::string&)
{
    std::optional<AdminCmdSubtype> subtype;
    if (json.is_object())
        if (const auto entry = json.find("type"); entry != json.end() && entry->is_string())
            subtype = adminCmdSubtype(entry->get<std::string>());
    if (!subtype) {
        VELM_LOG(LogLevel::error, "unknown admin command : " + describedOptional(json, "type"));
        throw SocketCmdException(SocketCmdError::invalidType);
    }
    switch (*subtype) {
    case AdminCmdSubtype::showPointer:
        return builtInPlace(std::make_shared<InspectShowCmd>(overlayPresenter(), sockets()), json);
    case AdminCmdSubtype::hidePointer:
        return builtInPlace(std::make_shared<InspectHideCmd>(overlayPresenter(), sockets()), json);
    case AdminCmdSubtype::ping:
        return builtInPlace(std::make_shared<Ping>(sockets()), json);
    case AdminCmdSubtype::selectElement:
        return std::make_shared<InspectSelectElement>(overlayPresenter(), sockets(), viewConverter_, json);
    case AdminCmdSubtype::getStructure:
        return std::make_shared<GetStructureCommand>(sockets(), viewConverter_, json);
    case AdminCmdSubtype::info:
        return std::make_shared<InfoCmd>(sockets(), viewConverter_, json);
    case AdminCmdSubtype::movePointer:
        return std::make_shared<InspectMoveCmd>(overlayPresenter(), json);
    case AdminCmdSubtype::goUnder:
    case AdminCmdSubtype::goUpper:
        return std::make_shared<InspectLevel>(overlayPresenter(), sockets(), viewConverter_, json, *subtype);
    case AdminCmdSubtype::getSuggestedElements:
        return std::make_shared<SuggestElements>(
            sockets(), SuggestElementsModel::decoded(json), suggestionManager_);
    case AdminCmdSubtype::hideSuggestedElements:
        return std::make_shared<HideSuggestedElements>(overlayPresenter(), sockets(), json,
            suggestionManager_ ? suggestionManager_->suggestedViews() : std::nullopt);
    }
    throw SocketCmdException(SocketCmdError::invalidType);
}

} // namespace velmora
