#pragma once

#include "ObjC/NSObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// An immutable URL: a text that is a URI reference, with its parts.
///
/// Accepted grammar: the URI-reference of RFC 3986 as Boost.URL parses it (an absolute URI or
/// a relative reference, so "abc", "/a/b?q" and "//host/x" are valid), with two restrictions:
/// the empty text is invalid, and a port, when it has digits, is at most 65535. Every
/// character must belong to the RFC's sets for its part, so a blank, a '"', a '<', a non-ASCII
/// byte or a '[' outside an IP literal make the text invalid, and every '%' must be followed by
/// two hex digits. Nothing is normalized: the parts are read as written. Immutable, so any
/// thread.
class NSURL final : public NSObject {
    struct PrivateToken { };
    struct Parts {
        std::optional<std::string> scheme;
        std::optional<std::string> host;
        std::optional<std::uint16_t> port;
        std::string path;
        std::optional<std::string> query;
    };

public:
    /// The URL for text; none when text is no valid URI reference (see the class comment).
    static std::shared_ptr<NSURL> URLWithString(const std::string& text);
    /// A "file" URL for a file system path: "file://" followed by the absolute path with every
    /// byte outside RFC 3986's path characters percent-encoded (a blank becomes "%20"). A
    /// relative path is taken from the current directory; the empty path means that directory.
    static std::shared_ptr<NSURL> fileURLWithPath(const std::string& path);

    /// The text the URL was made from, unchanged.
    const std::string& absoluteString() const { return text_; }
    /// The scheme as written ("wss"); none for a relative reference.
    const std::optional<std::string>& scheme() const { return parts_.scheme; }
    /// The host as written, an IP literal without its brackets ("::1"); none when the URL has
    /// no authority or its host is empty ("file:///tmp").
    const std::optional<std::string>& host() const { return parts_.host; }
    /// The port; none when the authority gives none or only the ':'.
    const std::optional<std::uint16_t>& port() const { return parts_.port; }
    /// The path with its percent escapes decoded ("/a b" for "/a%20b"); may be empty.
    std::string path() const;
    /// The path as written, percent escapes kept.
    const std::string& percentEncodedPath() const { return parts_.path; }
    /// The text after the first '?' up to any '#', as written; none without a '?'.
    const std::optional<std::string>& query() const { return parts_.query; }

    /// The absolute string.
    std::string description() const override;

    // Public for std::make_shared only: the token keeps construction to the factories.
    NSURL(PrivateToken, std::string text, Parts parts);

private:
    static std::optional<Parts> parse(std::string_view text);

    std::string text_;
    Parts parts_;
};
