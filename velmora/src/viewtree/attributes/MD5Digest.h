#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmora {

// The MD5 digest of bytes as 32 lower-case hexadecimal digits: the fingerprint of an image's
// PNG data. Any thread.
std::string md5HexDigest(std::span<const std::uint8_t> bytes);

} // namespace velmora
