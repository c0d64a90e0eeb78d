#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;
class SocketsProtocol;

// Puts the overlay on screen and answers whether it is there.
class InspectShowCmd final : public VelmoraOperation, public AdminCommandProtocol {
public:
    InspectShowCmd(
        std::shared_ptr<OverlayPresenterProtocol> presenter, std::shared_ptr<SocketsProtocol> sockets);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::showPointer; }
    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> presenter_;
    std::shared_ptr<SocketsProtocol> sockets_;
};

} // namespace velmora
