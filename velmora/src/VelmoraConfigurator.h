#pragma once

#include <memory>

namespace velmora {

class StylesProtocol;
class VELMConfigProtocol;

// The server endpoint and the overlay's style. Made once by the container; the environment
// variable "domain", when set, replaces the whole default URL (even with "").
class VelmoraConfigurator final {
public:
    explicit VelmoraConfigurator(std::shared_ptr<StylesProtocol> style);

    const std::shared_ptr<VELMConfigProtocol>& config() const { return config_; }
    const std::shared_ptr<StylesProtocol>& style() const { return style_; }

private:
    std::shared_ptr<VELMConfigProtocol> config_;
    std::shared_ptr<StylesProtocol> style_;
};

} // namespace velmora
