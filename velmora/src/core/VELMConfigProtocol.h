#pragma once

#include <string>

namespace velmora {

// The agent's configuration: where its server is.
class VELMConfigProtocol {
public:
    virtual ~VELMConfigProtocol() = default;
    virtual std::string webSocketURL() const = 0;
    virtual void setWebSocketURL(std::string url) = 0;
};

} // namespace velmora
