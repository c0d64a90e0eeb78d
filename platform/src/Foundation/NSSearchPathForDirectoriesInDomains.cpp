#include "Foundation/NSSearchPathForDirectoriesInDomains.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSProcessInfo.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>

#include <errno.h>

// The cache root of the user: $XDG_CACHE_HOME, else $HOME/.cache; a relative or empty value
// means the variable is not set.
static std::optional<std::string> userCacheRoot()
{
    const auto& processInfo = NSProcessInfo::processInfo();
    if (const auto cacheHome = processInfo.environmentValue("XDG_CACHE_HOME");
        cacheHome && cacheHome->starts_with('/'))
        return *cacheHome;
    if (const auto home = processInfo.environmentValue("HOME"); home && home->starts_with('/'))
        return *home + "/.cache";
    return std::nullopt;
}

static std::string executableName()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_filename())
        return executable.filename().string();
    return program_invocation_short_name;
}

std::vector<std::string> NSSearchPathForDirectoriesInDomains(
    NSSearchPathDirectory directory, NSSearchPathDomainMask domainMask, bool expandTilde)
{
    if (directory != NSCachesDirectory || domainMask != NSUserDomainMask)
        return {};
    const auto root = userCacheRoot();
    if (!root)
        return {};
    std::string folder = *root + "/" + executableName();
    // A folder that cannot be made is still the app's: the calls that use it report that.
    std::ignore
        = NSFileManager::defaultManager().createDirectoryAtPath(folder, /*withIntermediateDirectories=*/true);

    if (!expandTilde) {
        const auto home = NSProcessInfo::processInfo().environmentValue("HOME");
        if (home && !home->empty() && *home != "/" && folder.starts_with(*home + "/"))
            folder = "~" + folder.substr(home->size());
    }
    return {folder};
}
