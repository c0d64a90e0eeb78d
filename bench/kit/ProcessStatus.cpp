#include "kit/ProcessStatus.h"

#include <fstream>

std::optional<double> statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) * 1024; // given in kB
    }
    return std::nullopt;
}
