#pragma once

#include <chrono>
#include <optional>
#include <string>

struct URLRequest;

// Where and how a WebSocket client connects, as read from its request.
struct WebSocketEndpoint {
    bool isSecure = false;
    // For the resolver, SNI and the certificate check; an IPv6 literal without brackets.
    std::string host;
    bool isIPAddress = false;
    // The port as the resolver's service text.
    std::string service;
    // The Host header field: the host, with the port unless it is the scheme's default.
    std::string hostField;
    // The request target: the URL's path and query, "/" for an empty path.
    std::string target;
    std::chrono::steady_clock::duration timeout {};
    // Silence after which an open connection is given up; also bounds a close handshake.
    std::chrono::steady_clock::duration idleLimit {};
};

// The endpoint for request; none when the request has no URL with the scheme "ws" or "wss"
// (in any case) and a host, with the reason in failure.
std::optional<WebSocketEndpoint> endpointForRequest(const URLRequest& request, std::string& failure);
