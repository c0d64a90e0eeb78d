// The readings of texts a server sends: colour patterns and hexadecimal colours, the attribute
// text encodings, the characters a set-text command types, the platform's number and truth
// readings, URLs. Each encoding must come back exactly through its inverse, each number through
// its text, a text from the characters it is typed as, and a path from its file URL.

#include "support/FuzzExpectation.h"

#include "commands/UserPerceivedCharacters.h"
#include "core/ValidUTF8.h"
#include "viewtree/attributes/UIColor+Velmora.h"
#include "viewtree/attributes/XMLTextEncoding.h"

#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSString.h>
#include <Foundation/NSURL.h>
#include <Foundation/NumberText.h>
#include <UIKit/UIColor.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

using namespace velmora;

namespace {

template <typename T> T leadingValue(std::string_view text)
{
    T value {};
    std::memcpy(&value, text.data(), std::min(sizeof value, text.size()));
    return value;
}

void checkColours(std::string_view text)
{
    if (const auto colour = velmora_initWithPattern(text))
        (void)rgbaText(*colour);
    if (const auto colour = initWithHex(text, 0.5))
        (void)rgbaText(*colour);
    // A colour of any components, as a host app may make one, has a text.
    const auto raw = leadingValue<double>(text);
    (void)rgbaText(UIColor(raw, -raw, raw * 255, raw));
}

void checkEncodings(std::string_view text)
{
    const std::string encoded = xmlAttributeEncoded(text);
    fuzzExpect(xmlAttributeDecoded(encoded) == text, "attribute decoding undoes attribute encoding");
    for (const std::string& escaped : {encoded, xmlEscaped(text)})
        fuzzExpect(escaped.find_first_of("\"'<>") == std::string::npos, "an encoded text holds no markup");
}

void checkTypedCharacters(std::string_view text)
{
    std::string typed;
    bool anyEmpty = false;
    forEachUserPerceivedCharacter(text, [&](std::string_view character) {
        anyEmpty = anyEmpty || character.empty();
        typed += character;
    });
    if (validUTF8(std::string(text)) != text) {
        fuzzExpect(typed.empty(), "a text that is not UTF-8 is typed as nothing");
        return;
    }
    fuzzExpect(!anyEmpty, "every character typed is a key");
    fuzzExpect(typed == text, "the characters typed make up the text");
}

void checkNumberReadings(std::string_view text)
{
    (void)NSString::floatValue(text);
    (void)NSString::integerValue(text);
    (void)NSString::boolValue(text);
    (void)NSString::scanHexInt(text);
    (void)NSString::stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet());

    // The texts the agent writes read back as the values they were written from.
    const auto single = leadingValue<float>(text);
    if (std::isfinite(single))
        fuzzExpect(NSString::floatValue(floatText(single)) == single, "a float's text reads back as it");
    const auto whole = leadingValue<std::int64_t>(text);
    fuzzExpect(NSString::integerValue(std::to_string(whole)) == whole, "an integer's text reads back as it");
    const auto bits = leadingValue<std::uint32_t>(text);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", bits);
    fuzzExpect(NSString::scanHexInt(hex) == bits, "a hexadecimal text reads back as its value");
    (void)doubleText(leadingValue<double>(text));
}

void checkURLs(std::string_view text)
{
    const std::string written(text);
    if (const auto url = NSURL::URLWithString(written)) {
        fuzzExpect(url->absoluteString() == written, "a URL keeps the text it was made from");
        fuzzExpect(
            written.find(url->percentEncodedPath()) != std::string::npos, "the path is part of the text");
        fuzzExpect(!url->host() || !url->host()->empty(), "a host is never empty");
        fuzzExpect(
            url->path().size() <= url->percentEncodedPath().size(), "decoding never lengthens the path");
    }
    // The server's texts become paths too (file names in the caches), and a path that starts at
    // the root needs no current directory.
    if (!text.empty() && text.front() == '/') {
        const auto file = NSURL::fileURLWithPath(written);
        fuzzExpect(
            file && file->scheme() == "file" && file->path() == written, "a file URL gives back its path");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkColours(text);
    checkEncodings(text);
    checkTypedCharacters(text);
    checkNumberReadings(text);
    checkURLs(text);
    return 0;
}
