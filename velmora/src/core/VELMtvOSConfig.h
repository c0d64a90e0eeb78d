#pragma once

#include "core/VELMConfigProtocol.h"

#include <mutex>
#include <string>

namespace velmora {

// The one configuration class. Any thread.
class VELMtvOSConfig final : public VELMConfigProtocol {
public:
    // "wss://" + the default server host (a build setting) + "/device".
    static std::string defaultWebSocketURL();

    std::string webSocketURL() const override;
    void setWebSocketURL(std::string url) override;

private:
    mutable std::mutex mutex_; // guards webSocketURL_
    std::string webSocketURL_ = defaultWebSocketURL();
};

} // namespace velmora
