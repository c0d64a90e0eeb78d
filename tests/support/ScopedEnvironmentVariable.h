#pragma once

#include <optional>
#include <string>

/// Sets (or, with none, unsets) an environment variable for the life of the object and then
/// restores what it was. Tests only, on one thread: the environment is not thread-safe.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable();

private:
    std::string name_;
    std::optional<std::string> previous_;
};
