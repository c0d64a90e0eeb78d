#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

// The log file, kept open for appending while it exists. Each entry goes out through one
// O_APPEND descriptor under a lock, so entries of many threads land whole and one after
// another; nothing is buffered, so an entry is in the file once append() returns. A file
// that went away (deleted, or its folder with it) is noticed at the next append and made
// again. Any thread.
class LogFile {
public:
    // What an append that failed was doing, and why it failed.
    struct Failure {
        enum class Step { create, open, write };
        Step step;
        std::error_code error;
    };

    explicit LogFile(std::string path);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    const std::string& path() const { return path_; }

    // Appends the bytes at the end of the file, creating the file when it is missing.
    [[nodiscard]] std::optional<Failure> append(std::string_view bytes);

private:
    std::optional<Failure> openOnLock();
    void closeDescriptor();

    const std::string path_;

    // Guards descriptor_ and orders the appends.
    std::mutex mutex_;
    int descriptor_ = -1; // owned while not -1
};

} // namespace velmora
