#pragma once

#include <memory>

namespace velmora {

class VelmoraConfigurator;

// What the overlay may see of the container: the configurator, of which it reads the style.
class ConfigurationProvider {
public:
    virtual ~ConfigurationProvider() = default;
    virtual std::shared_ptr<VelmoraConfigurator> configurator() = 0;
};

} // namespace velmora
