#include "commands/HighlightElements.h"

#include "core/presenter/OverlayPresenterProtocol.h"

namespace velmora {

HighlightElements::HighlightElements(
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, HighlightElementsModel model)
    : overlayPresenter_(std::move(overlayPresenter))
    , model_(std::move(model))
{
}

void HighlightElements::start()
{
    setFinished(true);
}

} // namespace velmora
