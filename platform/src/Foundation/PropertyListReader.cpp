/*
 * Parses a property list with libxml2 and turns its element tree into JSON by recursive descent.
 * readValue picks the reading from the element's name, and the dictionary and array readers call
 * it again for their children. A broken value gives nullopt, which passes up through each level
 * until the top turns it into an empty object, so a caller sees the whole dictionary or none of
 * it. A discarded JSON value instead drops just its own entry.
 */
#include "Foundation/PropertyListReader.h"

#include "Foundation/LibXml2Handles.h"

#include <libxml/parser.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// A value that a plist element stands for: none when the file is broken there; a discarded
// JSON value for a kind that is left out (date, data).
using PlistValue = std::optional<nlohmann::json>;

// Declared ahead because the container readers and readValue call each other.
static PlistValue readValue(const xmlNode* element);

static bool hasName(const xmlNode* node, const char* name)
{
    return xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// Skips the text nodes that indentation leaves between elements, and comments too. It may return
// the node it was given, so callers pass node->next to move on; null in gives null out.
static const xmlNode* nextElement(const xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

static std::string textOf(const xmlNode* element)
{
    // xmlNodeGetContent returns an allocated copy, which the handle frees once the std::string has
    // been built from it.
    const xml::Text content {xmlNodeGetContent(element)};
    return content ? std::string(reinterpret_cast<const char*>(content.get())) : std::string();
}

// The result points into text, so it is valid just as long as the caller's string lives.
static std::string_view trimmedBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// from_chars accepts no leading blanks, hence the trimming, and must use up all that is left: " 42
// " gives 42, while "42px", an empty element and an out-of-range number give none.
template <typename Number> static std::optional<Number> readNumber(const xmlNode* element)
{
    const std::string text = textOf(element);
    const std::string_view digits = trimmedBlanks(text);
    Number number {};
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

static PlistValue readDictionary(const xmlNode* element)
{
    auto dictionary = nlohmann::json::object();
    for (const xmlNode* key = nextElement(element->children); key; key = nextElement(key->next)) {
        // Children come in pairs, a key and then its value. A key at the end without a value, or a
        // value where a key belongs, breaks the dictionary.
        const xmlNode* value = nextElement(key->next);
        if (!hasName(key, "key") || !value)
            return std::nullopt;
        auto member = readValue(value);
        if (!member)
            return std::nullopt;
        // A skipped value still counts as the key's partner, so the pairs after it stay aligned.
        // When a key repeats, the later value replaces the earlier one.
        if (!member->is_discarded())
            dictionary[textOf(key)] = std::move(*member);
        // Steps onto the value, so that the loop's key->next starts behind the pair.
        key = value;
    }
    return dictionary;
}

static PlistValue readArray(const xmlNode* element)
{
    auto array = nlohmann::json::array();
    for (const xmlNode* item = nextElement(element->children); item; item = nextElement(item->next)) {
        auto value = readValue(item);
        if (!value)
            return std::nullopt;
        if (!value->is_discarded())
            array.push_back(std::move(*value));
    }
    return array;
}

// Recursion is bounded: libxml2 refuses documents nested deeper than 256 elements.
static PlistValue readValue(const xmlNode* element)
{
    if (hasName(element, "dict"))
        return readDictionary(element);
    if (hasName(element, "array"))
        return readArray(element);
    if (hasName(element, "string"))
        return nlohmann::json(textOf(element));
    if (hasName(element, "true"))
        return nlohmann::json(true);
    if (hasName(element, "false"))
        return nlohmann::json(false);
    if (hasName(element, "integer")) {
        const auto number = readNumber<std::int64_t>(element);
        return number ? PlistValue(nlohmann::json(*number)) : std::nullopt;
    }
    if (hasName(element, "real")) {
        const auto number = readNumber<double>(element);
        // from_chars also reads "inf" and "nan", which JSON numbers cannot express.
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        return nlohmann::json(*number);
    }
    if (hasName(element, "date") || hasName(element, "data"))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    // An unknown element name counts as broken, unlike date and data, which are left out quietly.
    return std::nullopt;
}

nlohmann::json readPropertyListDictionary(const std::string& path)
{
    // libxml2's one-time set-up is not safe to race; a static's initialisation is.
    [[maybe_unused]] static const bool initialized = (xmlInitParser(), true);
    // No network, and no complaints on standard error: a broken file is an empty dictionary.
    const xml::Doc doc {
        xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)};
    if (!doc)
        return nlohmann::json::object();
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !hasName(root, "plist"))
        return nlohmann::json::object();
    const xmlNode* top = nextElement(root->children);
    // The plist element must hold one dict and no second element beside it.
    if (!top || !hasName(top, "dict") || nextElement(top->next))
        return nlohmann::json::object();
    auto dictionary = readDictionary(top);
    return dictionary ? std::move(*dictionary) : nlohmann::json::object();
}
