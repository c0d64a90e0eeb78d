#pragma once

#include "ObjC/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

/// An existing file opened for writing, positioned at its start. One thread at a time; the
/// file is closed by closeFile() or when the handle goes away.
class NSFileHandle final : public NSObject {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    /// Opens the file at path for writing, without creating it. Null, with error set, when it
    /// cannot be opened (a missing file, say); error.message() describes it for people.
    static std::shared_ptr<NSFileHandle> fileHandleForWritingAtPath(
        const std::string& path, std::error_code& error);

    NSFileHandle(PrivateTag, int descriptor);
    ~NSFileHandle() override;

    /// Moves the position to the end of the file, for appending.
    [[nodiscard]] std::error_code seekToEndOfFile();
    /// Writes all the bytes at the position and moves it past them.
    [[nodiscard]] std::error_code writeData(std::string_view bytes);
    /// Closes the file; a late write error of the system shows here. Later calls fail with
    /// std::errc::bad_file_descriptor.
    [[nodiscard]] std::error_code closeFile();

private:
    int descriptor_; // owned while not -1
};
