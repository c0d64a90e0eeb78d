#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class SocketsProtocol;

// Answers {"uid": n, "type": "pong"}: the command path is alive.
class Ping final : public VelmoraOperation, public AdminCommandProtocol {
public:
    explicit Ping(std::shared_ptr<SocketsProtocol> sockets);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::ping; }
    void start() override;

private:
    std::shared_ptr<SocketsProtocol> sockets_;
};

} // namespace velmora
