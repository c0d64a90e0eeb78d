#pragma once

#include "commands/AdminCmdSubtype.h"
#include "commands/SuggestElementsModel.h"
#include "core/commands/VelmoraOperation.h"
#include "viewtree/selection/XMLSelectionResult.h"

#include <memory>
#include <optional>
#include <vector>

class UIWindow;

namespace velmora {

class AdminCommandResponse;
class SocketsProtocol;
class SuggestedElementsManager;
struct SuggestionTree;

// Builds the key window's tree in suggestion mode, keeps the suggestible elements as numbered
// suggestions and answers with them and, unless declined, the tree. Draws nothing.
class SuggestElements final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException(noId) when the model has no identifier.
    SuggestElements(std::shared_ptr<SocketsProtocol> sockets, const SuggestElementsModel& model,
        std::shared_ptr<SuggestedElementsManager> elementsManager);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::getSuggestedElements; }
    void start() override;

    // The hits as the reply lists them: "selectors" holding their "xpath", no "flag".
    static std::vector<JSONObject> elements(const std::vector<XMLSelectionResult>& from);

private:
    void resetManager();
    // The window's suggestion tree, with the structure when required, and its XML dump.
    std::optional<SuggestionTree> buildTree(UIWindow& window) const;
    // reply, with the structure of the tree when one is given; nothing when no reply can hold it.
    void send(const AdminCommandResponse& reply, const SuggestionTree* withStructureOf);

    std::shared_ptr<SocketsProtocol> sockets_;
    std::shared_ptr<SuggestedElementsManager> elementsManager_;
    bool isStructureRequired_;
};

} // namespace velmora
