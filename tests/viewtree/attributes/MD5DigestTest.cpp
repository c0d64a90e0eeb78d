#include "viewtree/attributes/MD5Digest.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace velmora;

TEST(MD5DigestTest, KnownDigestsInLowerCaseHex)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [text, digest] : cases) {
        SCOPED_TRACE(text);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        EXPECT_EQ(md5HexDigest({bytes, text.size()}), digest);
    }
}
