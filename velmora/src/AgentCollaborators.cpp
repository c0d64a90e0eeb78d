#include "AgentCollaborators.h"

#include "overlay/OverlayPresenter.h"

namespace velmora {

std::shared_ptr<OverlayPresenterProtocol> makeOverlayPresenter(std::shared_ptr<ConfigurationProvider> config)
{
    return std::make_shared<OverlayPresenter>(config);
}

} // namespace velmora
