#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;
class SocketsProtocol;

// Hides the selection and the pointer and brings back the status badge; answers "success"
// only while the overlay is off screen.
class InspectHideCmd final : public VelmoraOperation, public AdminCommandProtocol {
public:
    InspectHideCmd(
        std::shared_ptr<OverlayPresenterProtocol> overlayPresenter, std::shared_ptr<SocketsProtocol> sockets);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::hidePointer; }
    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::shared_ptr<SocketsProtocol> sockets_;
};

} // namespace velmora
