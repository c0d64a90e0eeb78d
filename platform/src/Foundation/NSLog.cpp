#include "Foundation/NSLog.h"

#include "Foundation/FileDescriptorIO.h"
#include "Foundation/NoDestructor.h"

#include <chrono>
#include <mutex>
#include <tuple>

#include <syslog.h>
#include <unistd.h>

namespace {

// Whether a system log listens at its socket. syslog() opens and fails a socket on every call
// while none does, which costs more than the rest of a line; so it is called only while the
// socket is there, and whether it is, is looked at once a second.
class SystemLogListener {
public:
    bool isListening()
    {
        const auto now = std::chrono::steady_clock::now();
        std::scoped_lock lock(mutex_);
        if (now >= nextLook_) {
            nextLook_ = now + std::chrono::seconds(1);
            const bool wasListening = listening_;
            listening_ = ::access("/dev/log", W_OK) == 0;
            // Connects at once, so that the first line already goes out in one call.
            if (listening_ && !wasListening)
                ::openlog(nullptr, LOG_NDELAY, LOG_USER);
        }
        return listening_;
    }

private:
    // Guards nextLook_ and listening_.
    std::mutex mutex_;
    std::chrono::steady_clock::time_point nextLook_ {};
    bool listening_ = false;
};

} // namespace

void NSLog(const std::string& line)
{
    static NoDestructor<SystemLogListener> systemLog;
    if (systemLog->isListening())
        syslog(LOG_USER | LOG_NOTICE, "%s", line.c_str());

    const std::string entry = line + '\n';
    // Guards standard error, so that each line goes out whole, in one piece after another.
    static std::mutex standardErrorMutex;
    std::scoped_lock lock(standardErrorMutex);
    // A failing standard error has nowhere to be reported.
    std::ignore = writeAll(STDERR_FILENO, entry);
}
