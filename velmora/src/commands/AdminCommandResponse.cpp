#include "commands/AdminCommandResponse.h"

#include <string>
#include <utility>

namespace velmora {

namespace {

// The reply's "type" for the subtypes whose replies name their kind.
std::optional<std::string> replyTypeWord(std::optional<AdminCmdSubtype> subtype)
{
    if (!subtype)
        return std::nullopt;
    switch (*subtype) {
    case AdminCmdSubtype::getStructure:
        return "structure";
    case AdminCmdSubtype::getSuggestedElements:
        return "suggestedElements";
    case AdminCmdSubtype::ping:
        return "pong";
    default:
        return std::nullopt;
    }
}

const char* resultWord(bool failed)
{
    return failed ? "failed" : "success";
}

} // namespace

AdminCommandResponse AdminCommandResponse::result(
    bool failed, std::int64_t uid, std::optional<AdminCmdSubtype> subtype)
{
    AdminCommandResponse response;
    response.json_["uid"] = std::to_string(uid);
    response.json_["result"] = resultWord(failed);
    if (const auto word = replyTypeWord(subtype))
        response.json_["type"] = *word;
    return response;
}

AdminCommandResponse AdminCommandResponse::element(
    const JSONObject& element, std::int64_t uid, bool failed, std::int64_t elementCount)
{
    auto response = result(failed, uid, std::nullopt);
    if (failed) {
        response.json_["type"] = "elementNotFound";
        return response;
    }
    const auto rebuilt = response.rebuilding(element);
    for (const auto& [key, value] : rebuilt.items())
        response.json_[key] = value;
    response.json_["elementCount"] = elementCount;
    return response;
}

AdminCommandResponse AdminCommandResponse::value(const std::string& value, std::int64_t uid)
{
    AdminCommandResponse response;
    response.json_["uid"] = std::to_string(uid);
    response.json_["val"] = value;
    return response;
}

AdminCommandResponse AdminCommandResponse::structure(
    std::optional<JSONObject> structure, std::int64_t uid, std::optional<AdminCmdSubtype> subtype)
{
    AdminCommandResponse response;
    response.json_["uid"] = uid;
    if (const auto word = replyTypeWord(subtype))
        response.json_["type"] = *word;
    if (structure) {
        auto list = JSONObject::array();
        list.push_back(std::move(*structure));
        response.json_["structure"] = std::move(list);
    }
    return response;
}

AdminCommandResponse AdminCommandResponse::pong(std::int64_t uid)
{
    AdminCommandResponse response;
    response.json_["uid"] = uid;
    response.json_["type"] = "pong";
    return response;
}

void AdminCommandResponse::add(const std::vector<JSONObject>& elements)
{
    auto rebuilt = JSONObject::array();
    for (const auto& element : elements)
        rebuilt.push_back(rebuilding(element));
    json_["elements"] = std::move(rebuilt);
}

JSONObject AdminCommandResponse::rebuilding(const JSONObject& element) const
{
    auto rebuilt = JSONObject::object();
    if (!element.is_object())
        return rebuilt;
    for (const char* key : {"flag", "name", "_id"})
        if (const auto entry = element.find(key); entry != element.end())
            rebuilt[key] = *entry;
    if (const auto selectors = element.find("selectors");
        selectors != element.end() && selectors->is_object()) {
        rebuilt["selectors"] = *selectors;
    } else {
        const auto name = element.find("name");
        const std::string described = name == element.end() ? std::string()
            : name->is_string()                             ? name->get<std::string>()
                                                            : name->dump();
        VELM_LOG(LogLevel::warning, described + " missing XPath");
    }
    auto info = JSONObject::object();
    for (const auto& [key, value] : element.items())
        if (key != "selectors" && key != "flag" && key != "_id")
            info[key] = value;
    rebuilt["info"] = std::move(info);
    return rebuilt;
}

} // namespace velmora
