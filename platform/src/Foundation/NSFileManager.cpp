/*
 * Offers file operations on paths that report failure as an error code instead of throwing a
 * filesystem error. Whole-file writes go through an output stream that is opened, written and
 * closed within the one call.
 */
#include "Foundation/NSFileManager.h"

#include "Foundation/FileDescriptorIO.h"
#include "Foundation/NSOutputStream.h"

#include <filesystem>

#include <sys/stat.h>

NSFileManager& NSFileManager::defaultManager()
{
    static NSFileManager manager;
    return manager;
}

std::error_code NSFileManager::removeItemAtPath(const std::string& path)
{
    std::error_code error;
    // remove_all() reports success for a missing item; removing nothing is a failure here.
    const auto status = std::filesystem::symlink_status(path, error);
    if (error)
        return error;
    // The status is that of a link itself, so a link whose target is gone still counts as present
    // and can be removed.
    if (!std::filesystem::exists(status))
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::filesystem::remove_all(path, error);
    return error;
}

std::error_code NSFileManager::createDirectoryAtPath(
    const std::string& path, bool withIntermediateDirectories)
{
    if (!withIntermediateDirectories) {
        // mkdir() itself: std::filesystem::create_directory() accepts an existing directory.
        if (::mkdir(path.c_str(), 0777) != 0)
            return lastSystemError();
        return {};
    }
    std::error_code error;
    // Unlike the branch above, this succeeds when the directory is already there.
    std::filesystem::create_directories(path, error);
    return error;
}

bool NSFileManager::fileExistsAtPath(const std::string& path) const
{
    struct stat status;
    // stat() follows links, so a dangling link counts as missing, as does a path that may not be
    // searched.
    return ::stat(path.c_str(), &status) == 0;
}

std::error_code NSFileManager::writeString(std::string_view text, const std::string& path)
{
    const auto stream = NSOutputStream::outputStreamToFileAtPath(path);
    if (!stream)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (auto error = stream->open())
        return error;
    const auto writeError = stream->write(text);
    const auto closeError = stream->close();
    // The stream is closed even after a failed write. The write error came first and wins;
    // otherwise a failed close is still reported.
    return writeError ? writeError : closeError;
}
