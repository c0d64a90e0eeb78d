#include "AgentCollaborators.h"

#include "VelmoraConfigurator.h"
#include "core/ConfigurationProvider.h"
#include "overlay/OverlayPresenter.h"
#include "overlay/TvOsStyles.h"

namespace velmora {

std::shared_ptr<OverlayPresenterProtocol> makeOverlayPresenter(std::shared_ptr<ConfigurationProvider> config)
{
    // Asking for the configurator makes it, which reads the environment.
    auto style = config->configurator()->style();
    return std::make_shared<OverlayPresenter>(style ? std::move(style) : std::make_shared<TvOsStyles>());
}

} // namespace velmora
