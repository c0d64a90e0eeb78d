#include "commands/SuggestElements.h"

#include "commands/AdminCommandResponse.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketsProtocol.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include <UIKit/UIWindow.h>

namespace velmora {

SuggestElements::SuggestElements(std::shared_ptr<SocketsProtocol> sockets, const SuggestElementsModel& model,
    std::shared_ptr<SuggestedElementsManager> elementsManager)
    : sockets_(std::move(sockets))
    , elementsManager_(std::move(elementsManager))
    , isStructureRequired_(model.withStructure.value_or(true))
{
    if (!model.identifier)
        throw SocketCmdException(SocketCmdError::noId);
    setIdentifier(*model.identifier);
    setType(CommandType::admin);
}

std::vector<JSONObject> SuggestElements::elements(const std::vector<XMLSelectionResult>& from)
{
    std::vector<JSONObject> elements;
    for (const auto& hit : from) {
        if (!hit.elementJSON)
            continue;
        auto element = *hit.elementJSON;
        auto selectors = JSONObject::object();
        if (const auto xpath = element.find("xpath"); xpath != element.end() && xpath->is_string())
            selectors["xpath"] = *xpath;
        element["selectors"] = std::move(selectors);
        element.erase("flag");
        elements.push_back(std::move(element));
    }
    return elements;
}

void SuggestElements::resetManager()
{
    elementsManager_->suggestedCells.clear();
    elementsManager_->clearSuggestedViews();
    elementsManager_->proposableElements.clear();
}

void SuggestElements::start()
{
    if (isCancelled() || !elementsManager_) {
        setFinished(true);
        return;
    }
    resetManager();
    std::vector<XMLSelectionResult> hits;
    std::optional<JSONObject> structure;
    // Without a key window the answer is that of a tree that cannot be built, so the server
    // does not wait for a reply that never comes.
    if (const auto window = keyWindow()) {
        // A converter of its own, so the shared one keeps its selection.
        const ViewConverter converter;
        if (const auto tree = converter.buildXML(*window, XMLBuildOption::suggestions(), elementsManager_)) {
            hits = tree->evaluate("//*[@isSuggested='true']");
            if (isStructureRequired_) {
                if (!tree->xml())
                    structure = JSONObject::object();
                else if (tree->xml()->depth() <= structureDepthLimit)
                    structure = dictionaryRepresentation(*tree->xml());
                else
                    VELM_LOG(LogLevel::error,
                        "View tree is nested deeper than " + std::to_string(structureDepthLimit) + " levels");
            }
        }
    }
    elementsManager_->setSuggestions(hits);
    auto reply = AdminCommandResponse::structure(structure, identifier(), subtype());
    reply.add(elements(hits));
    if (sockets_)
        sockets_->sendResponse(reply.json(), *this);
    setFinished(true);
}

} // namespace velmora
