#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"
#include "core/presenter/ReflectedViewInfo.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class OverlayPresenterProtocol;
class SocketsProtocol;

// Draws the suggestions as they stood when the command was made, leaving out those named in
// "elements" (all of them when it names none), and answers success.
class HideSuggestedElements final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException(noId) without a numeric "uid".
    HideSuggestedElements(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter,
        std::shared_ptr<SocketsProtocol> sockets, const JSONObject& data,
        std::optional<std::vector<ReflectedViewInfo>> suggestions);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::hideSuggestedElements; }
    void start() override;

    // The suggestions, in order, whose identifier is not ignored.
    std::vector<ReflectedViewInfo> remainingSuggestions() const;

private:
    std::set<std::string> ignoredIds_;
    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter_;
    std::shared_ptr<SocketsProtocol> sockets_;
    std::optional<std::vector<ReflectedViewInfo>> suggestions_;
};

} // namespace velmora
