#include "Net/NetlinkReachabilityMonitor.h"

#include "Foundation/NSThread.h"
#include "Net/FileDescriptor.h"
#include "Net/NetworkSnapshot.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <system_error>
#include <thread>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

static std::error_code lastError()
{
    return {errno, std::system_category()};
}

namespace {

// Listens to netlink's link, address and route groups on a reader thread of its own, and
// takes a new snapshot after each batch of notifications; a report goes out when the
// snapshot changed. Main thread only, like the interface.
class NetlinkReachabilityMonitor final : public ReachabilityMonitor {
public:
    ~NetlinkReachabilityMonitor() override { stopNotifier(); }

    std::error_code startNotifier() override
    {
        assertMainThread();
        if (reader_.joinable())
            return {};
        FileDescriptor socket {::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE)};
        if (!socket)
            return lastError();
        sockaddr_nl groups {};
        groups.nl_family = AF_NETLINK;
        groups.nl_groups
            = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
        if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&groups), sizeof groups) != 0)
            return lastError();
        FileDescriptor wakeUp {::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
        if (!wakeUp)
            return lastError();
        // Subscribed before the first snapshot, so no change between the two goes unseen.
        try {
            reader_ = std::thread(
                [this, socket = std::move(socket), wakeUp = wakeUp.get()] { readOnReader(socket, wakeUp); });
        } catch (const std::system_error& error) {
            return error.code();
        }
        wakeUp_ = std::move(wakeUp);
        return {};
    }

    void stopNotifier() override
    {
        if (!reader_.joinable())
            return;
        const std::uint64_t one = 1;
        // An eventfd write of 1 cannot fail short of a counter overflow, which one stop cannot cause.
        [[maybe_unused]] const auto written = ::write(wakeUp_.get(), &one, sizeof one);
        reader_.join();
        wakeUp_ = FileDescriptor();
        discardQueuedReports();
    }

private:
    // Reader thread. Returns when wakeUp becomes readable.
    void readOnReader(const FileDescriptor& socket, int wakeUp)
    {
        std::optional<NetworkSnapshot> last;
        for (;;) {
            auto snapshot = takeNetworkSnapshot();
            if (snapshot != last) {
                postReport(!snapshot.empty());
                last = std::move(snapshot);
            }
            pollfd watched[] = {{socket.get(), POLLIN, 0}, {wakeUp, POLLIN, 0}};
            while (::poll(watched, 2, -1) < 0) {
                if (errno != EINTR)
                    return; // Only bad arguments make poll fail: nothing more can be watched.
            }
            if (watched[1].revents)
                return;
            drain(socket);
        }
    }

    // Reader thread. The notifications only say that something changed: the next snapshot
    // reads what. An overrun (ENOBUFS) lost some of them, which the snapshot covers as well.
    static void drain(const FileDescriptor& socket)
    {
        alignas(nlmsghdr) char buffer[16 * 1024];
        for (;;) {
            const auto received = ::recv(socket.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (received < 0 && (errno == EINTR || errno == ENOBUFS))
                continue;
            if (received <= 0)
                return;
        }
    }

    // Made by startNotifier(), owned by it until stopNotifier() has joined the reader.
    FileDescriptor wakeUp_;
    std::thread reader_;
};

} // namespace

std::shared_ptr<ReachabilityMonitor> makeNetlinkReachabilityMonitor()
{
    return std::make_shared<NetlinkReachabilityMonitor>();
}
