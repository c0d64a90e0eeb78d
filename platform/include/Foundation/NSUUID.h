#pragma once

#include <array>
#include <cstdint>
#include <string>

/// A random universally unique identifier (version 4, RFC 4122 variant), from the system's
/// random source. A value; any thread.
class NSUUID {
public:
    /// A new random identifier.
    NSUUID();

    /// The canonical upper-case form, 8-4-4-4-12 hex digits: "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    std::string UUIDString() const;

private:
    std::array<std::uint8_t, 16> bytes_;
};
