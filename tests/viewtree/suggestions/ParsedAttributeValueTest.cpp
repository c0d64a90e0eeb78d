#include "viewtree/suggestions/ParsedAttributeValue.h"

#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/XMLAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmora;
using namespace std::string_literals;

namespace {

// The attributes libxml2 reads back from the XML text of one element with these attributes.
XMLAttributeMap parsedByLibxml2(XMLAttributeMap attributes)
{
    XMLAdapter tree(std::make_shared<XMLElement>("UIView", std::move(attributes)));
    const auto hits = tree.perform("/*");
    if (!hits || hits->nodes().size() != 1) {
        ADD_FAILURE() << "the element's text did not parse";
        return {};
    }
    return XMLAdapter(*hits->nodes().front()).xml()->attributes();
}

} // namespace

TEST(ParsedAttributeValueTest, IsWhatLibxml2ReadsBackOfEveryKindOfValue)
{
    const std::vector<std::string> values {
        "",
        "plain text",
        "&\"'<> &amp; &#9;",
        "\t\n\r\r\n  two spaces",
        "nul \0 and \x01 \x1F controls"s,
        "non-characters \xEF\xBF\xBE \xEF\xBF\xBF, replacement \xEF\xBF\xBD, lead at the end \xEF",
        "\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F",
        "no UTF-8: caf\xE9",
        "overlong \xC0\xAF and lone \x80",
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(parsedAttributeValue(value), parsedByLibxml2({{"a", value}}).at("a"));
    }
}

TEST(ParsedAttributeValueTest, ValuesAfterOneThatIsNoUTF8AreReadAsTheyAre)
{
    // libxml2 reads the rest of a text byte by byte once it meets bytes that are no UTF-8.
    const XMLAttributeMap attributes {{"a", "caf\xE9"}, {"b", "\xC3\xBC\xE2\x82\xAC \x01"}, {"c", "&\t"}};
    const auto parsed = parsedByLibxml2(attributes);
    for (const auto& [name, value] : attributes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(parsedAttributeValue(value), parsed.at(name));
    }
}
