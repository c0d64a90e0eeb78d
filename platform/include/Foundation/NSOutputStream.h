#pragma once

#include "ObjC/NSObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

/// Writes bytes to a file from its start: open() creates the file or truncates it. For whole
/// files such as dumps. One thread at a time; the file is closed by close() or when the
/// stream goes away.
class NSOutputStream final : public NSObject {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    /// A stream to the file at path, not yet open; null when the path is empty.
    static std::shared_ptr<NSOutputStream> outputStreamToFileAtPath(const std::string& path);

    NSOutputStream(PrivateTag, std::string path);
    ~NSOutputStream() override;

    /// Creates or truncates the file. Fails when it cannot be opened or the stream was opened
    /// before; the stream then has no space available.
    [[nodiscard]] std::error_code open();
    /// True while the stream is open and no write has failed.
    bool hasSpaceAvailable() const;
    /// Writes all the bytes. Fails when the stream has no space available or the write fails.
    [[nodiscard]] std::error_code write(std::string_view bytes);
    /// Closes the file; a late write error of the system shows here. Closing a stream that is
    /// not open does nothing.
    [[nodiscard]] std::error_code close();

private:
    enum class Status { notOpen, open, failed, closed };

    const std::string path_;
    Status status_ = Status::notOpen;
    int descriptor_ = -1; // owned while not -1
};
