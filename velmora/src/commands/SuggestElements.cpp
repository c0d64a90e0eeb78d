#include "commands/SuggestElements.h"

#include "commands/AdminCommandResponse.h"
#include "core/JSONMemberText.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketsProtocol.h"
#include "core/logging/DiskStream.h"
#include "core/logging/Logger.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/suggestions/SuggestionTree.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include <UIKit/UIWindow.h>

#include <string>
#include <utility>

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

std::optional<SuggestionTree> SuggestElements::buildTree(UIWindow& window) const
{
    VELM_LOG_TAGGED(LogLevel::debug, LogTag::interactor, "Generating view tree XML");
    const auto stream = Logger::sharedDiskStream();
    auto tree = buildSuggestionTree(
        window, elementsManager_, {.structure = isStructureRequired_, .xml = stream != nullptr});
    VELM_LOG_TAGGED(LogLevel::debug, LogTag::interactor, "View tree XML was generated");
    if (tree && stream)
        stream->writeXML(*tree->xmlText, LogLevel::debug);
    return tree;
}

void SuggestElements::start()
{
    if (isCancelled() || !elementsManager_) {
        setFinished(true);
        return;
    }
    resetManager();
    // Without a key window the answer is that of a tree that cannot be built, so the server
    // does not wait for a reply that never comes.
    std::optional<SuggestionTree> tree;
    if (const auto window = keyWindow())
        tree = buildTree(*window);
    std::vector<XMLSelectionResult> suggestions;
    if (tree && tree->depth <= viewTreeDepthLimit) {
        suggestions = std::move(tree->suggestions);
    } else if (tree) {
        // Their XPaths could not be evaluated: libxml2 does not parse such a tree whole.
        VELM_LOG(LogLevel::error,
            "View tree is nested deeper than " + std::to_string(viewTreeDepthLimit)
                + " levels: nothing to suggest");
    }
    elementsManager_->setSuggestions(suggestions);
    auto reply = AdminCommandResponse::structure(std::nullopt, identifier(), subtype());
    reply.add(elements(suggestions));
    if (sockets_)
        send(reply, isStructureRequired_ && tree ? &*tree : nullptr);
    setFinished(true);
}

void SuggestElements::send(const AdminCommandResponse& reply, const SuggestionTree* withStructureOf)
{
    if (!withStructureOf) {
        sockets_->sendResponse(reply.json(), *this);
        return;
    }
    // The JSON writer refuses a reply nested beyond its limit: an answer that would vanish is
    // sent without the structure instead.
    if (withStructureOf->depth > structureDepthLimit) {
        VELM_LOG(LogLevel::error,
            "View tree is nested deeper than " + std::to_string(structureDepthLimit) + " levels");
        sockets_->sendResponse(reply.json(), *this);
        return;
    }
    // The structure's text goes into the reply's text as it is: a big structure is written once.
    const auto& list = withStructureOf->structureList;
    const auto text = list ? objectTextWithMember(reply.json(), "structure", *list) : std::nullopt;
    if (!text) {
        // A value JSON cannot hold: no reply can carry it.
        VELM_LOG(LogLevel::error, "Can't present the suggestions and their structure as a JSON");
        return;
    }
    sockets_->sendResponseText(*text, *this);
}

} // namespace velmora
