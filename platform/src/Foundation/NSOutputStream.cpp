/*
 * Writes a file through a raw descriptor whose life runs one way. The status gates the calls:
 * opening works once, writing only while open, and a failure of either marks the stream failed.
 * Closing is accepted in any state, and the destructor releases a descriptor still held.
 */
#include "Foundation/NSOutputStream.h"

#include "Foundation/FileDescriptorIO.h"

#include <tuple>
#include <utility>

#include <fcntl.h>

std::shared_ptr<NSOutputStream> NSOutputStream::outputStreamToFileAtPath(const std::string& path)
{
    if (path.empty())
        return nullptr;
    return std::make_shared<NSOutputStream>(PrivateTag {}, path);
}

NSOutputStream::NSOutputStream(PrivateTag, std::string path)
    : path_(std::move(path))
{
}

NSOutputStream::~NSOutputStream()
{
    if (descriptor_ != -1)
        std::ignore = closeDescriptor(descriptor_); // Nobody is left to hear about it.
}

std::error_code NSOutputStream::open()
{
    if (status_ != Status::notOpen)
        return std::make_error_code(std::errc::operation_not_permitted);
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ == -1) {
        status_ = Status::failed;
        return lastSystemError();
    }
    status_ = Status::open;
    return {};
}

bool NSOutputStream::hasSpaceAvailable() const
{
    return status_ == Status::open;
}

std::error_code NSOutputStream::write(std::string_view bytes)
{
    if (status_ != Status::open)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (auto error = writeAll(descriptor_, bytes)) {
        // The descriptor stays held after a failed write, until close() or the destructor releases
        // it.
        status_ = Status::failed;
        return error;
    }
    return {};
}

std::error_code NSOutputStream::close()
{
    status_ = Status::closed;
    if (descriptor_ == -1)
        return {};
    // Cleared first, so that neither a second close() nor the destructor closes a number the
    // system may have reused.
    const int descriptor = std::exchange(descriptor_, -1);
    return closeDescriptor(descriptor);
}
