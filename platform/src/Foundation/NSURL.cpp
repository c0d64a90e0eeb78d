#include "Foundation/NSURL.h"

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/pchars.hpp>

#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

// Reads the port itself: Boost.URL takes any run of digits, and names none above 65535.
static bool readPort(std::string_view digits, std::optional<std::uint16_t>& port)
{
    if (digits.empty())
        return true;
    unsigned value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
        if (value > std::numeric_limits<std::uint16_t>::max())
            return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

std::optional<NSURL::Parts> NSURL::parse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto parsed = boost::urls::parse_uri_reference(text);
    if (!parsed)
        return std::nullopt;
    const boost::urls::url_view& url = *parsed;
    Parts parts;
    if (url.has_scheme())
        parts.scheme = std::string(url.scheme());
    if (url.has_authority()) {
        // Boost.URL 1.81 lets a path follow the authority without its '/' ("ws://host:8o/"
        // as port 8 and path "o/", boostorg/url#636); RFC 3986 does not.
        if (!url.encoded_path().empty() && !url.encoded_path().starts_with('/'))
            return std::nullopt;
        // Without its brackets for an IP literal, and with its escapes as written.
        const auto host = url.encoded_host_address();
        if (!host.empty())
            parts.host = std::string(host);
        if (url.has_port() && !readPort(url.port(), parts.port))
            return std::nullopt;
    }
    parts.path = std::string(url.encoded_path());
    if (url.has_query())
        parts.query = std::string(url.encoded_query());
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
    return URLWithString("file://" + boost::urls::encode(absolutePath, boost::urls::pchars + '/'));
}

std::string NSURL::path() const
{
    // The parser has checked that every '%' starts a complete escape.
    return boost::urls::pct_string_view(parts_.path).decode();
}

std::string NSURL::description() const
{
    return text_;
}
