#pragma once

#include "core/RawValue.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

// The message type named by an inbound frame's event; it picks the factory and the reply event.
enum class CommandType { admin, deviceStatus, previewData, testQuery, testSummary, dataGrabber };

template <> struct RawValues<CommandType> {
    static constexpr std::array<std::pair<CommandType, std::string_view>, 6> table {{
        {CommandType::admin, "adminCommand"},
        {CommandType::deviceStatus, "deviceStatus"},
        {CommandType::previewData, "previewData"},
        {CommandType::testQuery, "testQuery"},
        {CommandType::testSummary, "testSummary"},
        {CommandType::dataGrabber, "dataGrabber"},
    }};
};

// The reply events of the types that have their own; built on first use.
const std::map<CommandType, std::string>& responseEventNames();

// The event that replies and error replies of a type go out on: its entry in
// responseEventNames(), else the type's own text.
std::string replyEventName(CommandType type);

} // namespace velmora
