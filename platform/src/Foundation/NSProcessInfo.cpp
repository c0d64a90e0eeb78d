/*
 * Reads the process environment afresh on each call, as a whole map or one variable at a time,
 * through a single shared object.
 */
#include "Foundation/NSProcessInfo.h"

#include <cstdlib>
#include <string_view>

#include <unistd.h>

NSProcessInfo& NSProcessInfo::processInfo()
{
    static NSProcessInfo processInfo;
    return processInfo;
}

std::map<std::string, std::string> NSProcessInfo::environment() const
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            continue; // not a variable: putenv() accepts such entries
        // Splits at the first '=', so "A=b=c" gives A the value "b=c"; of duplicate names the
        // first is kept.
        variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

std::optional<std::string> NSProcessInfo::environmentValue(const std::string& name) const
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}
