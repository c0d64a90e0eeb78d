#include "support/ChildProcessCheck.h"

#include <Foundation/NSThread.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static void writeAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return; // The parent reports the missing result.
        written += static_cast<std::size_t>(result);
    }
}

static std::string readAll(int descriptor)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const auto result = ::read(descriptor, buffer, sizeof buffer);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(result));
    }
}

static bool writeFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return !file.fail();
}

// Child process only: a user namespace makes the process root of its own network namespace.
static bool enterNetworkNamespace(std::string& failure)
{
    if (::unshare(CLONE_NEWNET) == 0)
        return true;
    const auto directError = errno;
    const auto user = ::getuid();
    const auto group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        failure = std::string("cannot create a network namespace: ") + std::strerror(directError)
            + "; through a user namespace: " + std::strerror(errno);
        return false;
    }
    if (!writeFile("/proc/self/setgroups", "deny")
        || !writeFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1")
        || !writeFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1")) {
        failure = "cannot map the user into the new user namespace";
        return false;
    }
    return true;
}

static ChildOutcome runInChild(const std::function<ChildOutcome()>& check, bool inNetworkNamespace)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return ChildOutcome::failed(std::string("pipe: ") + std::strerror(errno));
    // Output still buffered would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return ChildOutcome::failed(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        NSThread::adoptCurrentThreadAsMain();
        ChildOutcome outcome;
        std::string failure;
        if (inNetworkNamespace && !enterNetworkNamespace(failure)) {
            outcome = ChildOutcome::skipped(failure);
        } else {
            try {
                outcome = check();
            } catch (const std::exception& error) {
                outcome = ChildOutcome::failed(std::string("exception: ") + error.what());
            }
        }
        const char kind = outcome.kind == ChildOutcome::Kind::passed ? 'P'
            : outcome.kind == ChildOutcome::Kind::skipped            ? 'S'
                                                                     : 'F';
        writeAll(pipeEnds[1], kind + outcome.message);
        ::close(pipeEnds[1]);
        // Skips the parent's exit handlers and the test framework's teardown.
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    const auto result = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (result.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ChildOutcome::failed(
            "the child process ended without a result, status " + std::to_string(status));
    const auto message = result.substr(1);
    if (result[0] == 'P')
        return ChildOutcome::passed();
    if (result[0] == 'S')
        return ChildOutcome::skipped(message);
    return ChildOutcome::failed(message);
}

ChildOutcome runInChildProcess(const std::function<ChildOutcome()>& check)
{
    return runInChild(check, /*inNetworkNamespace=*/false);
}

ChildOutcome runInNetworkNamespace(const std::function<ChildOutcome()>& check)
{
    return runInChild(check, /*inNetworkNamespace=*/true);
}
