#pragma once

#include <functional>
#include <string>

/// What a check that ran in a child process found.
struct ChildOutcome {
    enum class Kind { passed, failed, skipped };
    Kind kind = Kind::passed;
    std::string message;

    static ChildOutcome passed() { return {}; }
    static ChildOutcome failed(std::string message) { return {Kind::failed, std::move(message)}; }
    static ChildOutcome skipped(std::string message) { return {Kind::skipped, std::move(message)}; }
};

/// Runs check in a forked child process and returns its outcome. Only the calling thread is
/// copied into the child, where it is the main thread. GoogleTest assertions made in the child
/// stay there: the check tells what it found by its result. A child that dies or throws fails.
ChildOutcome runInChildProcess(const std::function<ChildOutcome()>& check);

/// The same, with the child in a network namespace of its own, entered directly when the
/// process may, else through a user namespace; skipped when neither is possible.
ChildOutcome runInNetworkNamespace(const std::function<ChildOutcome()>& check);
