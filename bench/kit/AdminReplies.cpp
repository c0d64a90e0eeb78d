#include "kit/AdminReplies.h"

#include <boost/beast/core/buffers_to_string.hpp>

std::string adminCommandFrame(const std::string& type, std::int64_t uid)
{
    return nlohmann::json::array({"adminCommand", {{"type", type}, {"uid", uid}}}).dump();
}

std::optional<nlohmann::json> structureReply(
    const boost::beast::flat_buffer& reply, std::int64_t uid, const std::string& type)
{
    auto frame = nlohmann::json::parse(boost::beast::buffers_to_string(reply.data()), nullptr, false);
    if (!frame.is_array() || frame.size() != 2 || frame[0] != "passToAdmin")
        return std::nullopt;
    auto& payload = frame[1];
    const bool answers = payload.value("uid", std::int64_t {0}) == uid && payload.value("type", "") == type
        && payload["structure"].is_array() && payload["structure"].size() == 1
        && payload["structure"][0].value("nodeName", "") == "UIWindow";
    if (!answers)
        return std::nullopt;
    return std::move(payload);
}
