#include "Net/WebSocketEndpoint.h"

#include "Foundation/NSURL.h"
#include "Net/URLRequest.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>

constexpr auto defaultTimeout = std::chrono::seconds(60);
constexpr auto defaultIdleLimit = std::chrono::seconds(30);
constexpr auto longestTimeout = std::chrono::hours(24);

static std::string lowercased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

static bool isIPAddress(const std::string& host)
{
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

static std::chrono::steady_clock::duration timeoutFor(
    double seconds, std::chrono::steady_clock::duration fallback)
{
    if (!(seconds > 0))
        return fallback;
    if (seconds >= std::chrono::duration<double>(longestTimeout).count())
        return longestTimeout;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

std::optional<WebSocketEndpoint> endpointForRequest(const URLRequest& request, std::string& failure)
{
    const auto& url = request.url;
    if (!url) {
        failure = "The request has no URL";
        return std::nullopt;
    }
    const auto scheme = lowercased(url->scheme().value_or(""));
    if (scheme != "ws" && scheme != "wss") {
        failure = "Unsupported URL scheme in " + url->absoluteString();
        return std::nullopt;
    }
    if (!url->host()) {
        failure = "The URL has no host: " + url->absoluteString();
        return std::nullopt;
    }
    WebSocketEndpoint endpoint;
    endpoint.isSecure = scheme == "wss";
    endpoint.host = *url->host();
    endpoint.isIPAddress = isIPAddress(endpoint.host);
    const std::uint16_t defaultPort = endpoint.isSecure ? 443 : 80;
    const std::uint16_t port = url->port().value_or(defaultPort);
    endpoint.service = std::to_string(port);
    endpoint.hostField
        = endpoint.host.find(':') == std::string::npos ? endpoint.host : "[" + endpoint.host + "]";
    if (port != defaultPort)
        endpoint.hostField += ":" + endpoint.service;
    endpoint.target = url->percentEncodedPath().empty() ? "/" : url->percentEncodedPath();
    if (url->query())
        endpoint.target += "?" + *url->query();
    endpoint.timeout = timeoutFor(request.timeoutInterval, defaultTimeout);
    endpoint.idleLimit = timeoutFor(request.idleInterval, defaultIdleLimit);
    return endpoint;
}
