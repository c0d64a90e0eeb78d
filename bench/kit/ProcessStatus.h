#pragma once

#include <optional>
#include <string>

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); none when it cannot be read.
std::optional<double> statusBytes(const std::string& field);
