#include "Foundation/NSURL.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include <arpa/inet.h>

// Character classes of RFC 3986, in ASCII only: a locale must not change what a URL is.
static bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

static bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

static bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

static bool isUnreserved(char c)
{
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

static bool isSubDelimiter(char c)
{
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

static bool isPathCharacter(char c)
{
    return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@';
}

// True when every character of text is allowed by isAllowed or starts a "%" HEXDIG HEXDIG.
template <typename Predicate> static bool consistsOf(std::string_view text, Predicate isAllowed)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
            i += 2;
        } else if (!isAllowed(text[i])) {
            return false;
        }
    }
    return true;
}

static bool isQueryOrFragment(std::string_view text)
{
    return consistsOf(text, [](char c) { return isPathCharacter(c) || c == '/' || c == '?'; });
}

static bool isPath(std::string_view text)
{
    return consistsOf(text, [](char c) { return isPathCharacter(c) || c == '/'; });
}

static bool isScheme(std::string_view text)
{
    if (text.empty() || !isAlpha(text.front()))
        return false;
    return std::all_of(text.begin(), text.end(),
        [](char c) { return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
}

// IPvFuture = "v" 1*HEXDIG "." 1*( unreserved / sub-delims / ":" )
static bool isFutureIPAddress(std::string_view text)
{
    if (text.size() < 4 || (text[0] != 'v' && text[0] != 'V'))
        return false;
    const auto dot = text.find('.');
    if (dot == std::string_view::npos || dot == 1 || dot + 1 == text.size())
        return false;
    const auto version = text.substr(1, dot - 1);
    const auto address = text.substr(dot + 1);
    return std::all_of(version.begin(), version.end(), isHexDigit)
        && std::all_of(address.begin(), address.end(),
            [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':'; });
}

static bool isIPLiteralContent(std::string_view text)
{
    const std::string address(text);
    in6_addr parsed {};
    return inet_pton(AF_INET6, address.c_str(), &parsed) == 1 || isFutureIPAddress(text);
}

// authority = [ userinfo "@" ] host [ ":" port ]; fills host and port.
static bool parseAuthority(
    std::string_view authority, std::optional<std::string>& host, std::optional<std::uint16_t>& port)
{
    if (const auto at = authority.find('@'); at != std::string_view::npos) {
        const auto userInfo = authority.substr(0, at);
        if (!consistsOf(userInfo, [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':'; }))
            return false;
        authority.remove_prefix(at + 1);
    }
    std::string_view hostText;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos || !isIPLiteralContent(authority.substr(1, close - 1)))
            return false;
        hostText = authority.substr(1, close - 1);
        const auto rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            portText = rest.substr(1);
        }
    } else {
        const auto colon = authority.find(':');
        hostText = authority.substr(0, colon);
        if (colon != std::string_view::npos)
            portText = authority.substr(colon + 1);
        // A reg-name; IPv4 addresses are a subset of it.
        if (!consistsOf(hostText, [](char c) { return isUnreserved(c) || isSubDelimiter(c); }))
            return false;
    }
    if (!std::all_of(portText.begin(), portText.end(), isDigit))
        return false;
    if (!portText.empty()) {
        // Leading zeros are allowed ("0080"), so compare the value, not the length.
        const auto significant = portText.substr(std::min(portText.find_first_not_of('0'), portText.size()));
        unsigned value = 0;
        if (significant.size() > 5)
            return false;
        std::from_chars(significant.data(), significant.data() + significant.size(), value);
        if (value > 65535)
            return false;
        port = static_cast<std::uint16_t>(value);
    }
    if (!hostText.empty())
        host = std::string(hostText);
    return true;
}

std::optional<NSURL::Parts> NSURL::parse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    Parts parts;
    if (const auto hash = text.find('#'); hash != std::string_view::npos) {
        if (!isQueryOrFragment(text.substr(hash + 1)))
            return std::nullopt;
        text = text.substr(0, hash);
    }
    if (const auto question = text.find('?'); question != std::string_view::npos) {
        const auto query = text.substr(question + 1);
        if (!isQueryOrFragment(query))
            return std::nullopt;
        parts.query = std::string(query);
        text = text.substr(0, question);
    }
    // A ':' before the first '/' ends a scheme; in a relative path it would be ambiguous.
    const auto colon = text.find(':');
    if (colon != std::string_view::npos && colon < text.find('/')) {
        if (!isScheme(text.substr(0, colon)))
            return std::nullopt;
        parts.scheme = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.substr(0, 2) == "//") {
        text.remove_prefix(2);
        const auto slash = text.find('/');
        if (!parseAuthority(text.substr(0, slash), parts.host, parts.port))
            return std::nullopt;
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    }
    if (!isPath(text))
        return std::nullopt;
    parts.path = std::string(text);
    return parts;
}

NSURL::NSURL(PrivateToken, std::string text, Parts parts)
    : text_(std::move(text))
    , parts_(std::move(parts))
{
}

std::shared_ptr<NSURL> NSURL::URLWithString(const std::string& text)
{
    auto parts = parse(text);
    if (!parts)
        return nullptr;
    return std::make_shared<NSURL>(PrivateToken {}, text, std::move(*parts));
}

std::shared_ptr<NSURL> NSURL::fileURLWithPath(const std::string& path)
{
    std::string absolutePath = path;
    if (absolutePath.empty() || absolutePath.front() != '/') {
        std::error_code error;
        auto directory = std::filesystem::current_path(error).string();
        // Without a current directory the path can only be taken from the root.
        if (error || directory.empty() || directory.back() != '/')
            directory += '/';
        absolutePath = directory + absolutePath;
    }
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string text = "file://";
    for (const char c : absolutePath) {
        if (isPathCharacter(c) || c == '/') {
            text += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += '%';
            text += hexDigits[byte >> 4];
            text += hexDigits[byte & 0x0F];
        }
    }
    return URLWithString(text);
}

static int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

std::string NSURL::path() const
{
    // The parser has checked that every '%' starts a complete escape.
    std::string decoded;
    const std::string& encoded = parts_.path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            decoded += static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
            i += 2;
        } else {
            decoded += encoded[i];
        }
    }
    return decoded;
}

std::string NSURL::description() const
{
    return text_;
}
