#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// A request model whose JSON does not have the expected types. The command manager logs it and
// sends no reply.
class ModelDecodingError final : public std::runtime_error {
public:
    explicit ModelDecodingError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace velmora
