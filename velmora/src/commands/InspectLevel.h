#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;
class SocketsProtocol;
class ViewConverter;

// Steps the last selection one element under (goUnder) or upper (goUpper) among the elements
// stacked at its anchor point, answers with the element and marks it.
class InspectLevel final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException(noId) without a numeric "uid".
    InspectLevel(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter,
        std::shared_ptr<SocketsProtocol> socketsManager, std::shared_ptr<ViewConverter> viewConverter,
        const JSONObject& params, AdminCmdSubtype subtype);

    AdminCmdSubtype subtype() const override { return subtype_; }
    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::shared_ptr<SocketsProtocol> socketsManager_;
    std::shared_ptr<ViewConverter> viewConverter_;
    AdminCmdSubtype subtype_;
};

} // namespace velmora
