#include "viewtree/attributes/MD5Digest.h"

#include <openssl/evp.h>

#include <array>
#include <cassert>

namespace velmora {

std::string md5HexDigest(std::span<const std::uint8_t> bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int length = 0;
    const int succeeded = EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    // MD5 is built into every OpenSSL the agent links with; it fails only without memory.
    assert(succeeded == 1 && length == 16 && "MD5 digest failed");
    (void)succeeded;
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int index = 0; index < length; ++index) {
        text.push_back(digits[digest[index] >> 4]);
        text.push_back(digits[digest[index] & 0x0F]);
    }
    return text;
}

} // namespace velmora
