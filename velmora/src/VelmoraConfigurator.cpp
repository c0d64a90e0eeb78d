#include "VelmoraConfigurator.h"

#include "core/VELMtvOSConfig.h"

#include <Foundation/NSProcessInfo.h>

namespace velmora {

VelmoraConfigurator::VelmoraConfigurator(std::shared_ptr<StylesProtocol> style)
    : config_(std::make_shared<VELMtvOSConfig>())
    , style_(std::move(style))
{
    if (auto domain = NSProcessInfo::processInfo().environmentValue("domain"))
        config_->setWebSocketURL(std::move(*domain));
}

} // namespace velmora
