/*
 * Sets up links, addresses and IPv4 routes by talking rtnetlink to the kernel over one socket.
 * Each operation builds a message in a byte buffer, sends it and blocks until the kernel
 * acknowledges it, and the outcome comes back as an error code. The socket belongs to the network
 * namespace its thread was in when it was opened, while names are looked up in the caller's
 * current one, so both must be the same. Answers are not matched by sequence number, so calls on
 * one object must not overlap.
 */
#include "support/NamespaceNetwork.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <arpa/inet.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/veth.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One rtnetlink request: a header, a fixed part, and attributes that may nest.
class NetlinkRequest {
public:
    template <typename Fixed> NetlinkRequest(std::uint16_t type, std::uint16_t flags, const Fixed& fixed)
    {
        nlmsghdr header {};
        header.nlmsg_type = type;
        header.nlmsg_flags = static_cast<std::uint16_t>(NLM_F_REQUEST | NLM_F_ACK | flags);
        append(&header, sizeof header);
        append(&fixed, sizeof fixed);
    }

    // rta_len counts the 4-byte header and the data but not the padding. The name "lo" with its
    // terminator is 3 bytes, so rta_len is 7 while the buffer grows by 8.
    void addAttribute(std::uint16_t type, const void* data, std::size_t size)
    {
        rtattr attribute {};
        attribute.rta_type = type;
        attribute.rta_len = static_cast<std::uint16_t>(RTA_LENGTH(size));
        append(&attribute, sizeof attribute);
        append(data, size);
    }
    void addText(std::uint16_t type, const std::string& text)
    {
        addAttribute(type, text.c_str(), text.size() + 1);
    }
    template <typename Value> void addValue(std::uint16_t type, const Value& value)
    {
        addAttribute(type, &value, sizeof value);
    }
    template <typename Fixed> void addFixed(const Fixed& fixed) { append(&fixed, sizeof fixed); }

    // Returns the offset that endNested() takes.
    std::size_t beginNested(std::uint16_t type)
    {
        // An offset and not a pointer, because later appends may move the buffer.
        const auto offset = bytes_.size();
        addAttribute(type, nullptr, 0);
        return offset;
    }
    // Sets the length to all that was appended since beginNested(), so inner attributes are closed
    // before outer ones. With the kind "dummy" alone inside, that is 4 bytes of header plus a
    // 12-byte padded attribute, 16 in all.
    void endNested(std::size_t offset)
    {
        rtattr attribute;
        std::memcpy(&attribute, bytes_.data() + offset, sizeof attribute);
        attribute.rta_len = static_cast<std::uint16_t>(bytes_.size() - offset);
        std::memcpy(bytes_.data() + offset, &attribute, sizeof attribute);
    }

    const std::vector<char>& finished()
    {
        nlmsghdr header;
        std::memcpy(&header, bytes_.data(), sizeof header);
        header.nlmsg_len = static_cast<std::uint32_t>(bytes_.size());
        std::memcpy(bytes_.data(), &header, sizeof header);
        return bytes_;
    }

private:
    // Every part is padded to netlink's 4-byte alignment.
    void append(const void* data, std::size_t size)
    {
        const auto* begin = static_cast<const char*>(data);
        if (size)
            bytes_.insert(bytes_.end(), begin, begin + size);
        bytes_.resize(NLMSG_ALIGN(bytes_.size()), '\0');
    }

    std::vector<char> bytes_;
};

} // namespace

static std::error_code errorFromErrno()
{
    return {errno, std::system_category()};
}

NamespaceNetwork::NamespaceNetwork()
    : socket_(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE))
{
    if (socket_ < 0)
        throw std::system_error(errorFromErrno(), "netlink socket");
}

NamespaceNetwork::~NamespaceNetwork()
{
    ::close(socket_);
}

// Sends request and reads the kernel's acknowledgement.
static std::error_code perform(int socket, NetlinkRequest& request)
{
    const auto& bytes = request.finished();
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel)
        < 0)
        return errorFromErrno();
    alignas(nlmsghdr) char answer[8192];
    for (;;) {
        const auto received = ::recv(socket, answer, sizeof answer, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0)
            return errorFromErrno();
        auto length = static_cast<unsigned>(received);
        for (auto* header = reinterpret_cast<nlmsghdr*>(answer); NLMSG_OK(header, length);
             header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type != NLMSG_ERROR)
                continue;
            // An acknowledgement is an NLMSG_ERROR too, with 0 for success, which makes an error
            // code that tests false. Failures are negative errno values: -17 becomes 17, EEXIST.
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
            return {-error->error, std::system_category()};
        }
    }
}

// Returns 0 when there is no such link, as real indexes start at 1.
static int linkIndex(const std::string& name)
{
    return static_cast<int>(::if_nametoindex(name.c_str()));
}

std::error_code NamespaceNetwork::addLink(const std::string& name, const std::string& kind)
{
    // NLM_F_EXCL makes the kernel refuse a name that is taken, where it would otherwise change the
    // existing link.
    NetlinkRequest request(RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL, ifinfomsg {});
    request.addText(IFLA_IFNAME, name);
    const auto linkInfo = request.beginNested(IFLA_LINKINFO);
    request.addText(IFLA_INFO_KIND, kind);
    request.endNested(linkInfo);
    return perform(socket_, request);
}

std::error_code NamespaceNetwork::addVethPair(const std::string& name, const std::string& peerName)
{
    NetlinkRequest request(RTM_NEWLINK, NLM_F_CREATE | NLM_F_EXCL, ifinfomsg {});
    request.addText(IFLA_IFNAME, name);
    const auto linkInfo = request.beginNested(IFLA_LINKINFO);
    request.addText(IFLA_INFO_KIND, "veth");
    const auto data = request.beginNested(IFLA_INFO_DATA);
    // The peer is described like a link of its own: a fixed part, then its attributes.
    const auto peer = request.beginNested(VETH_INFO_PEER);
    request.addFixed(ifinfomsg {});
    request.addText(IFLA_IFNAME, peerName);
    request.endNested(peer);
    request.endNested(data);
    request.endNested(linkInfo);
    return perform(socket_, request);
}

std::error_code NamespaceNetwork::setLinkFlags(const std::string& name, unsigned flags)
{
    ifinfomsg link {};
    link.ifi_index = linkIndex(name);
    if (link.ifi_index == 0)
        return std::make_error_code(std::errc::no_such_device);
    link.ifi_flags = flags;
    // Only the bits in ifi_change are applied, so IFF_UP is the one flag this can set or clear.
    link.ifi_change = IFF_UP;
    NetlinkRequest request(RTM_NEWLINK, 0, link);
    return perform(socket_, request);
}

std::error_code NamespaceNetwork::setLinkUp(const std::string& name)
{
    return setLinkFlags(name, IFF_UP);
}

// The kernel also removes the IPv4 routes through a link that goes down, so a default route has to
// be added again after setLinkUp().
std::error_code NamespaceNetwork::setLinkDown(const std::string& name)
{
    return setLinkFlags(name, 0);
}

std::error_code NamespaceNetwork::addAddress(
    const std::string& linkName, const std::string& address, int prefixLength)
{
    in_addr parsed {};
    // The result is in network byte order, as the kernel expects. The text is checked before the
    // link, so a malformed address gives invalid_argument even for an unknown link.
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1)
        return std::make_error_code(std::errc::invalid_argument);
    ifaddrmsg fixed {};
    fixed.ifa_family = AF_INET;
    fixed.ifa_prefixlen = static_cast<unsigned char>(prefixLength);
    fixed.ifa_scope = RT_SCOPE_UNIVERSE;
    fixed.ifa_index = static_cast<unsigned>(linkIndex(linkName));
    if (fixed.ifa_index == 0)
        return std::make_error_code(std::errc::no_such_device);
    NetlinkRequest request(RTM_NEWADDR, NLM_F_CREATE | NLM_F_EXCL, fixed);
    request.addValue(IFA_LOCAL, parsed);
    request.addValue(IFA_ADDRESS, parsed);
    return perform(socket_, request);
}

// A destination length of 0 with no RTA_DST matches every address, which is what makes the route a
// default one.
static rtmsg defaultRoute(unsigned char scope)
{
    rtmsg route {};
    route.rtm_family = AF_INET;
    route.rtm_table = RT_TABLE_MAIN;
    route.rtm_protocol = RTPROT_BOOT;
    route.rtm_scope = scope;
    route.rtm_type = RTN_UNICAST;
    return route;
}

std::error_code NamespaceNetwork::addDefaultRoute(const std::string& linkName, const std::string& gateway)
{
    const auto index = static_cast<std::uint32_t>(linkIndex(linkName));
    if (index == 0)
        return std::make_error_code(std::errc::no_such_device);
    // Without a gateway, destinations count as directly on the link, hence link scope. With one,
    // the kernel must already be able to reach it, so the link needs its address and to be up
    // first.
    NetlinkRequest request(RTM_NEWROUTE, NLM_F_CREATE | NLM_F_EXCL,
        defaultRoute(gateway.empty() ? RT_SCOPE_LINK : RT_SCOPE_UNIVERSE));
    request.addValue(RTA_OIF, index);
    if (!gateway.empty()) {
        in_addr parsed {};
        if (::inet_pton(AF_INET, gateway.c_str(), &parsed) != 1)
            return std::make_error_code(std::errc::invalid_argument);
        request.addValue(RTA_GATEWAY, parsed);
    }
    return perform(socket_, request);
}

std::error_code NamespaceNetwork::deleteDefaultRoute(const std::string& linkName)
{
    const auto index = static_cast<std::uint32_t>(linkIndex(linkName));
    if (index == 0)
        return std::make_error_code(std::errc::no_such_device);
    // In a deletion RT_SCOPE_NOWHERE matches any scope, so this finds the route whether it was
    // added with a gateway or without.
    NetlinkRequest request(RTM_DELROUTE, 0, defaultRoute(RT_SCOPE_NOWHERE));
    request.addValue(RTA_OIF, index);
    return perform(socket_, request);
}
