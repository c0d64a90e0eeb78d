#include "core/logging/LogFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

static std::error_code lastError()
{
    return {errno, std::system_category()};
}

LogFile::LogFile(std::string path)
    : path_(std::move(path))
{
}

LogFile::~LogFile()
{
    closeDescriptor(); // No lock: nothing appends to a file that is being destroyed.
}

void LogFile::closeDescriptor()
{
    if (descriptor_ != -1)
        ::close(descriptor_); // Nothing was buffered, so a failing close loses nothing.
    descriptor_ = -1;
}

std::optional<LogFile::Failure> LogFile::openOnLock()
{
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (descriptor_ != -1)
        return std::nullopt;
    if (errno != ENOENT)
        return Failure {Failure::Step::open, lastError()};
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ != -1)
        return std::nullopt;
    return Failure {Failure::Step::create, lastError()};
}

std::optional<LogFile::Failure> LogFile::append(std::string_view bytes)
{
    std::scoped_lock lock(mutex_);
    // A file that was deleted has no links left; writing on would go nowhere anyone can read.
    struct stat status;
    if (descriptor_ != -1 && (::fstat(descriptor_, &status) != 0 || status.st_nlink == 0))
        closeDescriptor();
    if (descriptor_ == -1) {
        if (auto failure = openOnLock())
            return failure;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Failure {Failure::Step::write, lastError()};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

} // namespace velmora
