#include "core/commands/SocketCmdError.h"

namespace velmora {

std::string_view caseName(SocketCmdError error)
{
    switch (error) {
    case SocketCmdError::noId:
        return "noId";
    case SocketCmdError::invalidType:
        return "invalidType";
    case SocketCmdError::invalidFeedData:
        return "invalidFeedData";
    case SocketCmdError::syntaxError:
        return "syntaxError";
    case SocketCmdError::commandFactoryFailed:
        return "commandFactoryFailed";
    case SocketCmdError::setTextFailed:
        return "setTextFailed";
    case SocketCmdError::internalError:
        return "internalError";
    }
    return {};
}

std::string_view errorTypeText(SocketCmdError error)
{
    switch (error) {
    case SocketCmdError::invalidType:
        return "lineTypeNotSupported";
    case SocketCmdError::syntaxError:
        return "syntaxError";
    case SocketCmdError::setTextFailed:
        return "elementNotSupported";
    case SocketCmdError::noId:
    case SocketCmdError::invalidFeedData:
    case SocketCmdError::commandFactoryFailed:
    case SocketCmdError::internalError:
        return "internalError";
    }
    return "internalError";
}

} // namespace velmora
