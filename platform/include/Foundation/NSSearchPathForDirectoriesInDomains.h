#pragma once

#include <string>
#include <vector>

/// The well-known folders that can be looked up.
enum NSSearchPathDirectory {
    /// The app's own caches folder.
    NSCachesDirectory,
};

/// Whose folders to look up.
enum NSSearchPathDomainMask {
    /// The user's.
    NSUserDomainMask,
};

/// The folders of a kind, as a list. For the user's caches it holds one folder of this app's
/// own, $XDG_CACHE_HOME/<executable's file name>, with $HOME/.cache in place of
/// $XDG_CACHE_HOME when that is unset, empty or relative. The folder is created when missing
/// (the folder above it too). Callers may delete what they put in it, so it is never the
/// shared cache root. The list is empty when no variable gives a folder, and for other
/// domains. Without expandTilde a folder under $HOME is given as "~/...". Any thread, while no
/// thread changes the environment.
std::vector<std::string> NSSearchPathForDirectoriesInDomains(
    NSSearchPathDirectory directory, NSSearchPathDomainMask domainMask, bool expandTilde);
