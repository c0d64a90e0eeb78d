#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// Why a view-tree text could not be parsed or an expression evaluated; what() is the
// description the adapter logs.
class XMLAdapterFailure final : public std::runtime_error {
public:
    explicit XMLAdapterFailure(const std::string& description)
        : std::runtime_error(description)
    {
    }
};

} // namespace velmora
