/*
 * Collects the ways out of the device as texts in a set: usable interface addresses from
 * getifaddrs, and default routes from a netlink dump of the route tables. The two halves are
 * independent, so when one cannot be read the other still counts. Since a set sorts its items and
 * drops duplicates, the order in which the kernel lists things does not make two snapshots differ.
 */
#include "Net/NetworkSnapshot.h"

#include "Net/FileDescriptor.h"

#include <array>
#include <cstring>
#include <memory>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
struct FreeInterfaceAddresses {
    void operator()(ifaddrs* addresses) const noexcept { freeifaddrs(addresses); }
};
using InterfaceAddresses = std::unique_ptr<ifaddrs, FreeInterfaceAddresses>;
} // namespace

// 169.254.0.0/16 and fe80::/10 reach only the local link.
static bool isLinkLocal(const sockaddr& address)
{
    // Callers pass AF_INET or AF_INET6 only: whatever is not the first is read as the second.
    if (address.sa_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        return (ntohl(ipv4.sin_addr.s_addr) & 0xFFFF0000u) == 0xA9FE0000u;
    }
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    // A /10 prefix takes the first byte and the top two bits of the second, so fe80 to febf match.
    return ipv6.sin6_addr.s6_addr[0] == 0xFE && (ipv6.sin6_addr.s6_addr[1] & 0xC0) == 0x80;
}

static std::string addressText(const sockaddr& address)
{
    // INET6_ADDRSTRLEN is large enough for both families, the terminating zero included.
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = address.sa_family == AF_INET
        ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr)
        : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    inet_ntop(address.sa_family, bytes, text, sizeof text);
    return text;
}

static void addInterfaceAddresses(NetworkSnapshot& snapshot)
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return; // Nothing readable: these items stay out.
    const InterfaceAddresses addresses {list};
    for (const ifaddrs* entry = addresses.get(); entry; entry = entry->ifa_next) {
        const auto* address = entry->ifa_addr;
        // An interface can be listed without an address, and packet-level entries have other
        // families. Both must go before isLinkLocal reads the address as IPv4 or IPv6.
        if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6))
            continue;
        const unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK) || isLinkLocal(*address))
            continue;
        // The interface name is part of the item, so the same address moving to another interface
        // counts as a change.
        snapshot.insert(std::string("address ") + entry->ifa_name + " " + addressText(*address));
    }
}

static std::size_t addressSize(int family)
{
    // Other families give 0.
    return family == AF_INET ? sizeof(in_addr) : family == AF_INET6 ? sizeof(in6_addr) : 0;
}

// One item for a default route: family, table, output interface and gateway.
static std::string defaultRouteItem(const nlmsghdr& header)
{
    const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&header));
    // This header field has just eight bits. The RTA_TABLE attribute, when present, carries the
    // full 32-bit number and replaces it below.
    std::uint32_t table = route->rtm_table;
    std::uint32_t outputInterface = 0;
    std::string gateway;
    int length = static_cast<int>(RTM_PAYLOAD(&header));
    // RTA_NEXT also lowers length, which RTA_OK compares with the attribute's own size, so the
    // walk stays inside the message.
    for (auto* attribute = RTM_RTA(route); RTA_OK(attribute, length);
         attribute = RTA_NEXT(attribute, length)) {
        // Sizes are checked before copying, so a short attribute leaves the value as it was.
        const auto size = RTA_PAYLOAD(attribute);
        if (attribute->rta_type == RTA_TABLE && size >= sizeof table)
            std::memcpy(&table, RTA_DATA(attribute), sizeof table);
        else if (attribute->rta_type == RTA_OIF && size >= sizeof outputInterface)
            std::memcpy(&outputInterface, RTA_DATA(attribute), sizeof outputInterface);
        else if (attribute->rta_type == RTA_GATEWAY && size == addressSize(route->rtm_family)) {
            char text[INET6_ADDRSTRLEN] = {};
            inet_ntop(route->rtm_family, RTA_DATA(attribute), text, sizeof text);
            gateway = text;
        }
    }
    // A route without a gateway, as on a point-to-point link, ends in a blank: "route 2 254 3 "
    // for IPv4, table 254, interface 3.
    return "route " + std::to_string(route->rtm_family) + " " + std::to_string(table) + " "
        + std::to_string(outputInterface) + " " + gateway;
}

static bool isDefaultRoute(const nlmsghdr& header)
{
    // The length check comes first, because the rtmsg fields are read only after it.
    if (header.nlmsg_type != RTM_NEWROUTE || header.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return false;
    const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(&header));
    // A destination prefix of length 0 matches every address. The unicast type leaves out default
    // routes that reject or drop traffic.
    return route->rtm_dst_len == 0 && route->rtm_type == RTN_UNICAST;
}

static void addDefaultRoutes(NetworkSnapshot& snapshot)
{
    const FileDescriptor socket {::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)};
    if (!socket)
        return; // Nothing readable: these items stay out.
    struct {
        nlmsghdr header;
        rtmsg route;
    } request {};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    // NLM_F_DUMP asks for the whole table instead of one route, and AF_UNSPEC below for all
    // address families.
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.route.rtm_family = AF_UNSPEC;
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket.get(), &request, request.header.nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel),
            sizeof kernel)
        < 0)
        return;
    // Netlink messages are 4-byte aligned; the buffer must be too.
    alignas(nlmsghdr) std::array<char, 32 * 1024> buffer;
    // A dump can span several datagrams, each with several messages. The socket blocks, so the end
    // has to be taken from NLMSG_DONE or an error message; waiting for another datagram after it
    // would hang.
    for (;;) {
        const auto received = ::recv(socket.get(), buffer.data(), buffer.size(), 0);
        // Routes added before a failed read stay in the snapshot.
        if (received <= 0)
            return;
        auto length = static_cast<unsigned>(received);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, length);
             header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR)
                return;
            if (isDefaultRoute(*header))
                snapshot.insert(defaultRouteItem(*header));
        }
    }
}

NetworkSnapshot takeNetworkSnapshot()
{
    NetworkSnapshot snapshot;
    addInterfaceAddresses(snapshot);
    addDefaultRoutes(snapshot);
    return snapshot;
}
