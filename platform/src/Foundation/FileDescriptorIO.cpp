/*
 * Wraps write() and close() so that failures come back as error codes, an empty code meaning
 * success.
 */
#include "Foundation/FileDescriptorIO.h"

#include <cerrno>

#include <unistd.h>

std::error_code lastSystemError()
{
    return {errno, std::system_category()};
}

std::error_code writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastSystemError();
        }
        // write() may take fewer bytes than offered: after 4 of 10, the loop goes on with the last
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code closeDescriptor(int descriptor)
{
    // Not retried on EINTR: on Linux the descriptor is released whatever close() reports.
    if (::close(descriptor) != 0 && errno != EINTR)
        return lastSystemError();
    return {};
}
