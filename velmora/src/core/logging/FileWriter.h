#pragma once

#include <string>

namespace velmora {

// Receives every console line, with its date in front, for the log file.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    virtual void write(const std::string& msg) = 0;
};

} // namespace velmora
