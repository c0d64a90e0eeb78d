#pragma once

#include <string>
#include <system_error>

/// Changes the network of the calling thread's namespace through rtnetlink, for tests that
/// run in a network namespace of their own. Each call waits for the kernel's answer and
/// returns its error. IPv4 only.
class NamespaceNetwork {
public:
    /// Throws std::system_error when no netlink socket can be opened.
    NamespaceNetwork();
    ~NamespaceNetwork();
    NamespaceNetwork(const NamespaceNetwork&) = delete;
    NamespaceNetwork& operator=(const NamespaceNetwork&) = delete;

    /// A link of a kind without a peer, such as "dummy".
    std::error_code addLink(const std::string& name, const std::string& kind);
    /// Two "veth" links connected to each other.
    std::error_code addVethPair(const std::string& name, const std::string& peerName);
    std::error_code setLinkUp(const std::string& name);
    std::error_code setLinkDown(const std::string& name);
    std::error_code addAddress(const std::string& linkName, const std::string& address, int prefixLength);
    /// A default route out of linkName, through gateway unless it is empty.
    std::error_code addDefaultRoute(const std::string& linkName, const std::string& gateway = "");
    std::error_code deleteDefaultRoute(const std::string& linkName);

private:
    std::error_code setLinkFlags(const std::string& name, unsigned flags);

    int socket_;
};
