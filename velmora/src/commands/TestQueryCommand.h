#pragma once

#include "core/JSONObject.h"

#include <memory>
#include <optional>
#include <string_view>

namespace velmora {

class SocketsProtocol;

// A query about one test line. The agent answers no test query: making one always fails.
class TestQueryCommand final {
public:
    enum class Subtype { assert, button, wait };

    // The test-line type of this exact word; none for any other.
    static std::optional<Subtype> subtype(std::string_view text);

    // Always throws SocketCmdException(invalidType).
    [[noreturn]] TestQueryCommand(std::shared_ptr<SocketsProtocol> socketManager, const JSONObject& params);
};

} // namespace velmora
