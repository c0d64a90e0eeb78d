#include "core/VelmoraConfigurator.h"

#include "core/VELMtvOSConfig.h"
#include "overlay/TvOsStyles.h"

#include <Foundation/NSProcessInfo.h>

namespace velmora {

VelmoraConfigurator::VelmoraConfigurator()
    : config_(std::make_shared<VELMtvOSConfig>())
{
    if (auto domain = NSProcessInfo::processInfo().environmentValue("domain"))
        config_->setWebSocketURL(std::move(*domain));
    style_ = std::make_shared<TvOsStyles>();
}

} // namespace velmora
