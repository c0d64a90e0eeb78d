#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// The admin command word of an "adminCommand" payload's "type".
enum class AdminCmdSubtype {
    showPointer,
    hidePointer,
    movePointer,
    selectElement,
    goUnder,
    goUpper,
    getStructure,
    info,
    getSuggestedElements,
    hideSuggestedElements,
    ping
};

// The word on the wire ("inspectShow" for showPointer).
std::string_view textValue(AdminCmdSubtype subtype);

// The subtype whose word is exactly text (case-sensitive); none for any other text.
std::optional<AdminCmdSubtype> adminCmdSubtype(std::string_view text);

// The admin commands that keep their subtype.
class AdminCommandProtocol {
public:
    virtual ~AdminCommandProtocol() = default;
    virtual AdminCmdSubtype subtype() const = 0;
};

} // namespace velmora
