#pragma once

#include <boost/beast/core/flat_buffer.hpp>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The frame of an admin command of type ("getStructure", "getSuggestedElements") with uid.
std::string adminCommandFrame(const std::string& type, std::int64_t uid);

// The payload of the frame in reply when it answers uid with a reply of type ("structure",
// "suggestedElements") whose structure has the window at its top; none otherwise.
std::optional<nlohmann::json> structureReply(
    const boost::beast::flat_buffer& reply, std::int64_t uid, const std::string& type);
