#include "viewtree/attributes/XMLTextEncoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

TEST(XMLTextEncodingTest, AttributeEncodingAndItsInverse)
{
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"a<b&c", "a&lt;b&amp;c"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it&#x27;s"},
        {"x > y", "x &gt; y"},
        {"&lt;", "&amp;lt;"}, // an entity in the text stays one after the round trip
        {"&amp;quot;", "&amp;amp;quot;"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xmlAttributeEncoded(c.text), c.encoded);
        EXPECT_EQ(xmlAttributeDecoded(c.encoded), c.text);
    }
}

TEST(XMLTextEncodingTest, EscapingForURLsUsesApos)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"https://example.test/v?a=1&b=2", "https://example.test/v?a=1&amp;b=2"},
        {"'<\">'", "&apos;&lt;&quot;&gt;&apos;"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xmlEscaped(c.text), c.escaped);
    }
}
