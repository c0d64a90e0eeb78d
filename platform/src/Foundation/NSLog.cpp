#include "Foundation/NSLog.h"

#include "Foundation/FileDescriptorIO.h"

#include <mutex>
#include <tuple>

#include <syslog.h>
#include <unistd.h>

void NSLog(const std::string& line)
{
    syslog(LOG_USER | LOG_NOTICE, "%s", line.c_str());

    const std::string entry = line + '\n';
    // Guards standard error, so that each line goes out whole, in one piece after another.
    static std::mutex standardErrorMutex;
    std::scoped_lock lock(standardErrorMutex);
    // A failing standard error has nowhere to be reported.
    std::ignore = writeAll(STDERR_FILENO, entry);
}
