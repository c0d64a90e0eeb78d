#include "commands/GetStructureCommand.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketsProtocol.h"
#include "viewtree/ViewConverter.h"

#include <Foundation/NSJSONSerialization.h>
#include <UIKit/UIWindow.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The element levels of a structure dictionary: each element a node object, the elements
// below it in its "children".
static std::size_t structureLevels(const JSONObject& root)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const JSONObject*, std::size_t>> pending {{&root, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        if (const auto children = node->find("children"); children != node->end() && children->is_array()) {
            for (const auto& child : *children)
                pending.emplace_back(&child, level + 1);
        }
    }
    return deepest;
}

// The reply holds the structure two levels down (its object, the "structure" array), and each
// element nests two more (the node, then its "attributes" and "children"); the JSON writer
// refuses a reply nested deeper than its limit, which would leave the request unanswered.
constexpr std::size_t deepestRepliedLevel = (NSJSONSerialization::maximumNestingDepth - 2) / 2;

GetStructureCommand::GetStructureCommand(std::shared_ptr<SocketsProtocol> socketManager,
    std::shared_ptr<ViewConverter> converter, const JSONObject& params)
    : converter_(std::move(converter))
    , socketManager_(std::move(socketManager))
{
    setIdentifier(requiredIdentifier(params, "uid"));
    setType(CommandType::admin);
}

void GetStructureCommand::start()
{
    if (!isCancelled() && socketManager_) {
        std::optional<JSONObject> structure = JSONObject::object();
        if (const auto window = keyWindow(); window && converter_)
            structure = converter_->buildStructure(*window);
        if (structure && structureLevels(*structure) > deepestRepliedLevel) {
            VELM_LOG(LogLevel::error,
                "View tree is nested deeper than " + std::to_string(deepestRepliedLevel) + " levels");
            structure.reset();
        }
        // The structure moves into the reply: a big tree is neither copied nor freed before it
        // is sent.
        socketManager_->sendResponse(
            AdminCommandResponse::structure(std::move(structure), identifier(), subtype()).json(), *this);
    }
    setFinished(true);
}

} // namespace velmora
