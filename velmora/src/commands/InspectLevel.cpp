#include "commands/InspectLevel.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"
#include "viewtree/selection/ViewConverter.h"

#include <UIKit/UIWindow.h>

namespace velmora {

InspectLevel::InspectLevel(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter,
    std::shared_ptr<SocketsProtocol> socketsManager, std::shared_ptr<ViewConverter> viewConverter,
    const JSONObject& params, AdminCmdSubtype subtype)
    : overlayPresenter_(std::move(overlayPresenter))
    , socketsManager_(std::move(socketsManager))
    , viewConverter_(std::move(viewConverter))
    , subtype_(subtype)
{
    setType(CommandType::admin);
    setIdentifier(requiredIdentifier(params, "uid"));
}

void InspectLevel::start()
{
    if (isCancelled() || !viewConverter_) {
        setFinished(true);
        return;
    }
    const auto result
        = viewConverter_->shiftSelection(subtype_ == AdminCmdSubtype::goUpper ? 1 : -1, keyWindow());
    const bool found = result.elementJSON.has_value();
    auto element = result.elementJSON.value_or(JSONObject::object());
    if (const auto xpath = element.find("xpath"); xpath != element.end() && xpath->is_string()) {
        element["selectors"] = JSONObject {{"xpath", *xpath}};
        element.erase("xpath");
    }
    if (socketsManager_)
        socketsManager_->sendResponse(
            AdminCommandResponse::element(element, identifier(), !found, result.totalCount).json(), *this);
    if (found) {
        if (overlayPresenter_)
            overlayPresenter_->showSelection(
                {result.elementFrame, result.selectedId, result.parentsIds, std::nullopt}, true);
        VELM_LOG(
            LogLevel::debug, "SUCCESS. Cmd(id: " + std::to_string(identifier()) + " select element finished");
    } else {
        VELM_LOG(LogLevel::debug,
            "FAILURE. Cmd(id: " + std::to_string(identifier())
                + ") select element failed: unable find element");
    }
    setFinished(true);
}

} // namespace velmora
