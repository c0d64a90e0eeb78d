#pragma once

#include "core/JSONObject.h"

#include <string>

namespace velmora {

class SocketCommandProtocol;

// Everything sent to the server leaves through this interface. Any thread.
class SocketsProtocol {
public:
    virtual ~SocketsProtocol() = default;

    // Sends json as the reply of sender, on the reply event of the sender's type.
    virtual void sendResponse(const JSONObject& json, const SocketCommandProtocol& sender) = 0;
    // sendResponse() of the object whose JSON text, as the JSON writer writes it, is payloadText:
    // for a reply too big to make a tree of. The sender to the server sends the text as it is;
    // by default it is read back into the object.
    virtual void sendResponseText(const std::string& payloadText, const SocketCommandProtocol& sender)
    {
        sendResponse(JSONObject::parse(payloadText), sender);
    }
    // Sends payload under the event name socket.
    virtual void emit(const std::string& socket, const JSONObject& payload) = 0;
    // Sends message unchanged as the payload under the event name socket.
    virtual void emitMessage(const std::string& socket, const std::string& message) = 0;
};

} // namespace velmora
