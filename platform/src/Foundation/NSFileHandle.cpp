/*
 * Owns one file descriptor opened for writing, from the factory until closeFile() or the
 * destructor gives it up. A descriptor of -1 marks a closed handle, on which the other calls
 * report bad_file_descriptor.
 */
#include "Foundation/NSFileHandle.h"

#include "Foundation/FileDescriptorIO.h"

#include <tuple>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

std::shared_ptr<NSFileHandle> NSFileHandle::fileHandleForWritingAtPath(
    const std::string& path, std::error_code& error)
{
    // Without O_CREAT or O_TRUNC a missing file is an error and existing content stays. Writing
    // begins at offset 0, over that content, unless seekToEndOfFile() comes first.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor == -1) {
        error = lastSystemError();
        return nullptr;
    }
    error.clear();
    return std::make_shared<NSFileHandle>(PrivateTag {}, descriptor);
}

NSFileHandle::NSFileHandle(PrivateTag, int descriptor)
    : descriptor_(descriptor)
{
}

NSFileHandle::~NSFileHandle()
{
    if (descriptor_ != -1)
        std::ignore = closeDescriptor(descriptor_); // Nobody is left to hear about it.
}

std::error_code NSFileHandle::seekToEndOfFile()
{
    if (descriptor_ == -1)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (::lseek(descriptor_, 0, SEEK_END) == -1)
        return lastSystemError();
    return {};
}

std::error_code NSFileHandle::writeData(std::string_view bytes)
{
    if (descriptor_ == -1)
        return std::make_error_code(std::errc::bad_file_descriptor);
    return writeAll(descriptor_, bytes);
}

std::error_code NSFileHandle::closeFile()
{
    if (descriptor_ == -1)
        return std::make_error_code(std::errc::bad_file_descriptor);
    // The field becomes -1 before the close, so even a failed close is not repeated by the
    // destructor.
    return closeDescriptor(std::exchange(descriptor_, -1));
}
