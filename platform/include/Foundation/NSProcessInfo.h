#pragma once

#include <map>
#include <optional>
#include <string>

/// The running process. Its environment is read live at every call, so a change made with
/// setenv() is seen at once. Any thread, as long as no thread changes the environment at the
/// same time (setenv() and unsetenv() are not thread-safe).
class NSProcessInfo {
public:
    static NSProcessInfo& processInfo();

    /// Every variable, by name.
    std::map<std::string, std::string> environment() const;

    /// One variable's value; none when it is not set. A variable set to "" gives "".
    std::optional<std::string> environmentValue(const std::string& name) const;

private:
    NSProcessInfo() = default;
};
