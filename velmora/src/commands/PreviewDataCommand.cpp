#include "commands/PreviewDataCommand.h"

#include "commands/JSONText.h"
#include "core/KeyWindow.h"
#include "core/RawValue.h"
#include "core/commands/SocketCmdError.h"
#include "core/presenter/OverlayPresenterProtocol.h"
#include "viewtree/selection/ViewConverter.h"

#include <UIKit/UIWindow.h>

namespace velmora {

PreviewDataCommand::PreviewDataCommand(std::shared_ptr<OverlayPresenterProtocol> presenter,
    std::shared_ptr<ViewConverter> converter, const JSONObject& json)
    : converter_(std::move(converter))
    , presenter_(std::move(presenter))
{
    setType(CommandType::previewData);
    const auto result = fromRawValue<PreviewDataResultType>(textOrEmpty(json, "result"));
    if (!result)
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    const auto value = json.is_object() ? json.find("val") : json.end();
    dataModel_ = PreviewDataModel {*result, textOrEmpty(json, "title"), textOrEmpty(json, "description"),
        value == json.end() ? std::string() : textOrEmpty(*value, "xpath")};
}

void PreviewDataCommand::start()
{
    if (isCancelled() || !dataModel_) {
        setFinished(true);
        return;
    }
    XMLSelectionResult hit;
    if (converter_)
        hit = converter_->selectElement(dataModel_->xPath, keyWindow(), std::nullopt);
    if (!isCancelled() && presenter_)
        presenter_->showPreview(
            *dataModel_, {hit.elementFrame, hit.selectedId, hit.parentsIds, std::nullopt});
    setFinished(true);
}

} // namespace velmora
