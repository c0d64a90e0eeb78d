#include "commands/HighlightElementsModel.h"

#include "commands/ModelDecodingError.h"
#include "commands/StrictJSONValue.h"

namespace velmora {

namespace {

using Changes = std::map<std::string, std::map<std::string, std::vector<HighlightElementsModel::Element>>>;

std::optional<HighlightElementsModel::Element> decodedElement(const JSONObject& json)
{
    if (!json.is_object())
        return std::nullopt;
    const auto selectors = json.find("selectors");
    if (selectors == json.end() || !selectors->is_object())
        return std::nullopt;
    HighlightElementsModel::Element element;
    for (const auto& [key, value] : selectors->items()) {
        if (!value.is_string())
            return std::nullopt;
        element.selectors[key] = value.get<std::string>();
    }
    return element;
}

// Every value an object of lists of elements, or nothing at all.
std::optional<Changes> decodedChanges(const JSONObject& json)
{
    if (!json.is_object())
        return std::nullopt;
    Changes changes;
    for (const auto& [name, group] : json.items()) {
        if (!group.is_object())
            return std::nullopt;
        auto& lists = changes[name];
        for (const auto& [key, list] : group.items()) {
            if (!list.is_array())
                return std::nullopt;
            auto& elements = lists[key];
            for (const auto& entry : list) {
                auto element = decodedElement(entry);
                if (!element)
                    return std::nullopt;
                elements.push_back(std::move(*element));
            }
        }
    }
    return changes;
}

std::optional<std::vector<std::string>> xPaths(const Changes& changes, const std::string& name)
{
    const auto group = changes.find(name);
    if (group == changes.end())
        return std::nullopt;
    const auto elements = group->second.find("elements");
    if (elements == group->second.end())
        return std::nullopt;
    std::vector<std::string> paths;
    for (const auto& element : elements->second)
        if (const auto xpath = element.selectors.find("xpath"); xpath != element.selectors.end())
            paths.push_back(xpath->second);
    return paths;
}

} // namespace

HighlightElementsModel HighlightElementsModel::decoded(const JSONObject& json)
{
    if (!json.is_object())
        throw ModelDecodingError("highlight elements: not an object");
    HighlightElementsModel model;
    if (const auto uid = json.find("uid"); uid != json.end())
        model.identifier = strictInteger(*uid);
    const auto changesEntry = json.find("changes");
    if (changesEntry == json.end())
        return model;
    if (const auto changes = decodedChanges(*changesEntry)) {
        model.update = xPaths(*changes, "update");
        model.remove = xPaths(*changes, "remove");
        model.suggest = xPaths(*changes, "suggest");
        model.add = xPaths(*changes, "add");
    }
    return model;
}

} // namespace velmora
