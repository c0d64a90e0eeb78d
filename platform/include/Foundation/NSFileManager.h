#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Operations on the items of the file system, by path. A failure's message() describes it
/// for people ("No such file or directory"). Any thread: the manager keeps no state, though
/// two threads changing the same path still race as they would anywhere.
class NSFileManager {
public:
    static NSFileManager& defaultManager();

    /// Removes the item at path, with everything in it. Fails when there is no item there.
    [[nodiscard]] std::error_code removeItemAtPath(const std::string& path);

    /// Creates a directory. Without intermediate directories it fails when the parent is
    /// missing or an item already exists at path. With them it creates the missing parents
    /// too, and an existing directory at path is a success.
    [[nodiscard]] std::error_code createDirectoryAtPath(
        const std::string& path, bool withIntermediateDirectories);

    /// True when an item exists at path; a symbolic link counts by what it points to.
    bool fileExistsAtPath(const std::string& path) const;

    /// Writes text (UTF-8) as the whole file at path, creating it or replacing what it held.
    /// Not atomic: a failure may leave part of the text behind.
    [[nodiscard]] std::error_code writeString(std::string_view text, const std::string& path);

private:
    NSFileManager() = default;
};
