#include "commands/HideSuggestedElements.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <algorithm>

namespace velmora {

namespace {

// The texts of a list of texts only; none for anything else.
std::optional<std::set<std::string>> textSet(const JSONObject& data, const char* key)
{
    if (!data.is_object())
        return std::nullopt;
    const auto entry = data.find(key);
    if (entry == data.end() || !entry->is_array())
        return std::nullopt;
    std::set<std::string> texts;
    for (const auto& value : *entry) {
        if (!value.is_string())
            return std::nullopt;
        texts.insert(value.get<std::string>());
    }
    return texts;
}

} // namespace

HideSuggestedElements::HideSuggestedElements(std::shared_ptr<OverlayPresenterProtocol> overlayPresenter,
    std::shared_ptr<SocketsProtocol> sockets, const JSONObject& data,
    std::optional<std::vector<ReflectedViewInfo>> suggestions)
    : overlayPresenter_(std::move(overlayPresenter))
    , sockets_(std::move(sockets))
    , suggestions_(std::move(suggestions))
{
    if (auto named = textSet(data, "elements")) {
        ignoredIds_ = std::move(*named);
    } else if (suggestions_) {
        for (const auto& suggestion : *suggestions_)
            if (suggestion.identifier)
                ignoredIds_.insert(*suggestion.identifier);
    }
    setIdentifier(requiredIdentifier(data, "uid"));
    setType(CommandType::admin);
}

std::vector<ReflectedViewInfo> HideSuggestedElements::remainingSuggestions() const
{
    std::vector<ReflectedViewInfo> remaining;
    if (!suggestions_)
        return remaining;
    std::copy_if(suggestions_->begin(), suggestions_->end(), std::back_inserter(remaining),
        [this](const ReflectedViewInfo& suggestion) {
            return suggestion.identifier && !ignoredIds_.contains(*suggestion.identifier);
        });
    return remaining;
}

void HideSuggestedElements::start()
{
    if (!isCancelled()) {
        if (overlayPresenter_)
            overlayPresenter_->showSuggestions(remainingSuggestions());
        if (sockets_)
            sockets_->sendResponse(
                AdminCommandResponse::result(false, identifier(), std::nullopt).json(), *this);
    }
    setFinished(true);
}

} // namespace velmora
