#include "core/VELMtvOSConfig.h"

namespace velmora {

std::string VELMtvOSConfig::defaultWebSocketURL()
{
    return std::string("wss://") + VELMORA_DEFAULT_SERVER_HOST + "/device";
}

std::string VELMtvOSConfig::webSocketURL() const
{
    std::scoped_lock lock(mutex_);
    return webSocketURL_;
}

void VELMtvOSConfig::setWebSocketURL(std::string url)
{
    std::scoped_lock lock(mutex_);
    webSocketURL_ = std::move(url);
}

} // namespace velmora
