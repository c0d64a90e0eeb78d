#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"
#include "viewtree/selection/XMLSelectionResult.h"
#include "viewtree/xpath/SelectorsModel.h"

#include <QuartzCore/CGPoint.h>

#include <memory>
#include <optional>
#include <string>

namespace velmora {

class OverlayPresenterProtocol;
class SocketsProtocol;
class ViewConverter;

// Selects one element of the key window, by identifier, by selectors, by a point given as screen
// fractions or under the pointer; answers with its description and marks it on screen.
class InspectSelectElement final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException: noId without a numeric "uid", invalidFeedData for "coordinates"
    // without numeric "x" and "y" or "selectors" that is not an object.
    InspectSelectElement(std::shared_ptr<OverlayPresenterProtocol> viewPresenter,
        std::shared_ptr<SocketsProtocol> sockets, std::shared_ptr<ViewConverter> converter,
        const JSONObject& data);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::selectElement; }
    void start() override;

    // Moves the pointer to the point of the screen these fractions give, then selects there.
    XMLSelectionResult selectElement(CGPoint atRelativePosition);

private:
    enum class SelectElementOption { byId, bySelectors, byPosition, byMickeyFinger };

    XMLSelectionResult select();
    // The reply's element: "selectors" set as the server expects, "xpath" removed.
    JSONObject replyElement(const XMLSelectionResult& result) const;

    SelectElementOption selectedOption_ = SelectElementOption::byMickeyFinger;
    std::optional<SelectorsModel> selectorsModel_;
    CGPoint position_;
    std::string selectedId_;
    std::shared_ptr<OverlayPresenterProtocol> presenter_;
    std::shared_ptr<SocketsProtocol> socketsManager_;
    std::shared_ptr<ViewConverter> viewConverter_;
};

} // namespace velmora
