#include "commands/AdminCmdSubtype.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::array<std::pair<AdminCmdSubtype, std::string_view>, 11> words {{
    {AdminCmdSubtype::showPointer, "inspectShow"},
    {AdminCmdSubtype::hidePointer, "inspectHide"},
    {AdminCmdSubtype::movePointer, "inspectMove"},
    {AdminCmdSubtype::selectElement, "selectElement"},
    {AdminCmdSubtype::goUnder, "goUnder"},
    {AdminCmdSubtype::goUpper, "goUpper"},
    {AdminCmdSubtype::getStructure, "getStructure"},
    {AdminCmdSubtype::info, "info"},
    {AdminCmdSubtype::getSuggestedElements, "getSuggestedElements"},
    {AdminCmdSubtype::hideSuggestedElements, "hideSuggestedElements"},
    {AdminCmdSubtype::ping, "ping"},
}};

} // namespace

std::string_view textValue(AdminCmdSubtype subtype)
{
    for (const auto& [candidate, word] : words)
        if (candidate == subtype)
            return word;
    return {};
}

std::optional<AdminCmdSubtype> adminCmdSubtype(std::string_view text)
{
    for (const auto& [subtype, word] : words)
        if (word == text)
            return subtype;
    return std::nullopt;
}

} // namespace velmora
