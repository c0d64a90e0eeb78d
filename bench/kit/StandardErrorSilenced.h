#pragma once

#include <fcntl.h>
#include <unistd.h>

// Sends standard error to /dev/null while it lives. The agent writes every frame it receives and
// sends into a debug log line there, and a terminal would time its own drawing of megabytes of
// text; the lines still reach the agent's log file.
class StandardErrorSilenced {
public:
    StandardErrorSilenced()
        : saved_(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null != -1) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~StandardErrorSilenced()
    {
        if (saved_ != -1) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

private:
    int saved_;
};
