#pragma once

/// How much the user is waiting for a queue's work, from most to least urgent, then the
/// platform's default. Queues store it for their callers; this platform does not schedule
/// by it.
enum class NSQualityOfService {
    userInteractive,
    userInitiated,
    utility,
    background,
    /// The platform's "default" level (the name itself is a C++ keyword).
    default_,
};
