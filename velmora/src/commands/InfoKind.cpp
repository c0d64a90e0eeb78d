#include "commands/InfoKind.h"

namespace velmora {

std::string_view textValue(InfoKind kind)
{
    return kind == InfoKind::location ? "location" : "video";
}

std::optional<InfoKind> infoKind(std::string_view text)
{
    for (const auto kind : {InfoKind::location, InfoKind::video})
        if (textValue(kind) == text)
            return kind;
    return std::nullopt;
}

} // namespace velmora
