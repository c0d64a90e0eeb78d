#include "support/ScopedEnvironmentVariable.h"

#include <cstdlib>
#include <utility>

static void setVariable(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), /*overwrite=*/1);
    else
        unsetenv(name.c_str());
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(
    std::string name, const std::optional<std::string>& value)
    : name_(std::move(name))
{
    if (const char* previous = std::getenv(name_.c_str()))
        previous_ = previous;
    setVariable(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    setVariable(name_, previous_);
}
