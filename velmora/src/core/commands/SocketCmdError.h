#pragma once

#include <exception>
#include <string_view>

namespace velmora {

// Why a command could not be created or failed while it ran; each becomes an error reply.
enum class SocketCmdError {
    noId,
    invalidType,
    invalidFeedData,
    syntaxError,
    commandFactoryFailed,
    setTextFailed,
    internalError
};

// The case's name, as log lines write it ("invalidType").
std::string_view caseName(SocketCmdError error);

// The "errorType" text of the error's reply, which the server interprets.
std::string_view errorTypeText(SocketCmdError error);

// Thrown by command initializers and factories; the command manager answers it with an error reply.
class SocketCmdException final : public std::exception {
public:
    explicit SocketCmdException(SocketCmdError error)
        : error_(error)
    {
    }
    SocketCmdError error() const { return error_; }
    const char* what() const noexcept override { return "SocketCmdError"; }

private:
    SocketCmdError error_;
};

} // namespace velmora
