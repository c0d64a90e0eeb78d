#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class SocketsProtocol;
class ViewConverter;

// Answers with the key window's whole view tree as one nested structure object.
class GetStructureCommand final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException(noId) without a numeric "uid".
    GetStructureCommand(std::shared_ptr<SocketsProtocol> socketManager,
        std::shared_ptr<ViewConverter> converter, const JSONObject& params);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::getStructure; }
    void start() override;

private:
    void sendStructure();

    std::shared_ptr<ViewConverter> converter_;
    std::shared_ptr<SocketsProtocol> socketManager_;
};

} // namespace velmora
