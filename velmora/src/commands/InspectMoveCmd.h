#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"

#include <QuartzCore/CGPoint.h>

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;

// Puts the overlay on screen and moves the pointer to a point given as screen fractions. The
// point is fixed when the command is made; nothing is answered.
class InspectMoveCmd final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException: noId without a numeric "uid", invalidFeedData without numeric
    // "x" and "y" or when they give no point on the screen.
    InspectMoveCmd(std::shared_ptr<OverlayPresenterProtocol> presenter, const JSONObject& data);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::movePointer; }
    void start() override;

    CGPoint position() const { return position_; }

private:
    std::shared_ptr<OverlayPresenterProtocol> presenter_;
    CGPoint position_;
};

} // namespace velmora
