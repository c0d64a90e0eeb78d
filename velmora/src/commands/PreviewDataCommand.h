#pragma once

#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"
#include "core/presenter/PreviewDataModel.h"

#include <memory>
#include <optional>

namespace velmora {

class OverlayPresenterProtocol;
class ViewConverter;

// Shows the outcome of one test line as a preview message and marks the first element its
// XPath finds, through the shared converter. Answers nothing.
class PreviewDataCommand final : public VelmoraOperation {
public:
    // Throws SocketCmdException(invalidFeedData) unless "result" is a known result word.
    PreviewDataCommand(std::shared_ptr<OverlayPresenterProtocol> presenter,
        std::shared_ptr<ViewConverter> converter, const JSONObject& json);

    const std::optional<PreviewDataModel>& dataModel() const { return dataModel_; }
    void start() override;

private:
    std::optional<PreviewDataModel> dataModel_;
    std::shared_ptr<ViewConverter> converter_;
    std::shared_ptr<OverlayPresenterProtocol> presenter_;
};

} // namespace velmora
