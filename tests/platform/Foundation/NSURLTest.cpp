#include <Foundation/NSURL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

TEST(NSURLTest, AcceptsOnlyURIReferences)
{
    struct Case {
        std::string text;
        bool isValid;
    };
    const Case cases[] = {
        {"wss://automation.example.tv/device", true}, {"ws://127.0.0.1:8080/", true},
        {"ws://[::1]:80/x", true}, {"ws://[v1.fe80::a+en1]/", true}, {"abc", true}, // a relative path
        {"/a/b?q=1#top", true}, {"//host/only", true}, {"?q", true}, {"#f", true},
        {"mailto:someone@example.com", true}, {"a%20b", true},
        {"http://user:pw@host:0080/p;x=1/q?a=/?#f/?", true}, {"http://host:", true}, // an empty port
        {"", false}, {"a b", false}, {"ws://host/a b", false}, {"50%", false}, {"%4", false}, {"%zz", false},
        {"ws://host/\"x\"", false}, {"ws://host/<x>", false}, {"ws://host/caf\xc3\xa9", false},
        {"ws://host/a#b#c", false}, {"ws://ho[st/", false}, {"ws://[::1/", false}, {"ws://[zz::1]/", false},
        {"ws://[::1]x/", false}, {"ws://host:8o/", false}, {"ws://host:65536/", false},
        {"ws://host:65535/", true}, {"ws://a@b@c/", false},
        {"1ws://host/", false}, // no scheme, and a ':' in the first relative segment
        {":x", false}, {"ws://host/a\\b", false},
        // No URL for Boost.URL, though RFC 3986 would read them: a host that starts as an IPv4
        // address and goes on, and an upper-case 'V' in a future IP literal.
        {"ws://1.2.3.4-4/", false}, {"ws://[V1.fe80::a]/", false},
        {"ws://a.b:a", false}, // a path after the authority without its '/'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NSURL::URLWithString(c.text) != nullptr, c.isValid);
    }
}

TEST(NSURLTest, SplitsTheTextIntoItsParts)
{
    struct Case {
        std::string text;
        std::optional<std::string> scheme;
        std::optional<std::string> host;
        std::optional<std::uint16_t> port;
        std::string path;
        std::optional<std::string> query;
    };
    const Case cases[] = {
        {"wss://automation.example.tv/device", "wss", "automation.example.tv", std::nullopt, "/device",
            std::nullopt},
        {"WS://Host:9000", "WS", "Host", 9000, "", std::nullopt},
        {"ws://[::1]:80/a%20b?x=%41&y#frag", "ws", "::1", 80, "/a b", "x=%41&y"},
        {"ws://u:p@h:/?", "ws", "h", std::nullopt, "/", ""},
        {"file:///tmp/x", "file", std::nullopt, std::nullopt, "/tmp/x", std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt, "abc", std::nullopt},
        {"//h/p", std::nullopt, "h", std::nullopt, "/p", std::nullopt},
        {"urn:a:b", "urn", std::nullopt, std::nullopt, "a:b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = NSURL::URLWithString(c.text);
        ASSERT_NE(url, nullptr);
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->description(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
    }
}

TEST(NSURLTest, KeepsThePathsEscapesInItsEncodedForm)
{
    const auto url = NSURL::URLWithString("ws://h/a%2Fb%20c");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->percentEncodedPath(), "/a%2Fb%20c");
    EXPECT_EQ(url->path(), "/a/b c");
}

TEST(NSURLTest, FileURLsPercentEncodeTheAbsolutePath)
{
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"/var/cache/my app/Logs", "file:///var/cache/my%20app/Logs"},
        {"/a%b#c?d", "file:///a%25b%23c%3Fd"},
        {"/caf\xc3\xa9", "file:///caf%C3%A9"},
        {"/", "file:///"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto url = NSURL::fileURLWithPath(c.path);
        ASSERT_NE(url, nullptr);
        EXPECT_EQ(url->absoluteString(), c.expected);
        EXPECT_EQ(url->path(), c.path);
    }
}

TEST(NSURLTest, FileURLsTakeARelativePathFromTheCurrentDirectory)
{
    const auto url = NSURL::fileURLWithPath("some file");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->path(), (std::filesystem::current_path() / "some file").string());
}
