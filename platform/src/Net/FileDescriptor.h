/*
 * Closes a descriptor exactly once by letting one object at a time hold it: a move empties its
 * source, and the declared moves rule out copies.
 */
#pragma once

#include <utility>

#include <unistd.h>

// Owns a POSIX file descriptor; -1 holds none.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : descriptor_(descriptor)
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // The temporary ends up with the old descriptor and closes it; moving an object onto
        // itself keeps its descriptor.
        FileDescriptor(std::move(other)).swap(*this);
        return *this;
    }
    ~FileDescriptor()
    {
        // 0 is a valid descriptor.
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    void swap(FileDescriptor& other) noexcept { std::swap(descriptor_, other.descriptor_); }

private:
    int descriptor_ = -1;
};
