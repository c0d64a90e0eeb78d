#pragma once

#include "commands/HighlightElementsModel.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;

// The operation a highlight request would run. Nothing creates it yet, and it does no work.
class HighlightElements final : public VelmoraOperation {
public:
    HighlightElements(
        std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, HighlightElementsModel model);

    const HighlightElementsModel& model() const { return model_; }
    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;
    HighlightElementsModel model_;
};

} // namespace velmora
