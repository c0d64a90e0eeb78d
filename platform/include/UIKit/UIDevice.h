#pragma once

#include "ObjC/NSObject.h"

#include <mutex>
#include <string>

/// The device the app runs on; its system version is settable so that hosts and tests can
/// take the paths of older systems. Any thread.
class UIDevice final : public NSObject {
public:
    static UIDevice& currentDevice();

    /// "17.0" until set.
    std::string systemVersion() const;
    void setSystemVersion(std::string version);
    /// Whether the system version is major.minor or later, reading the version's first two
    /// dot-separated numbers (a missing or unreadable one counts as 0).
    bool isSystemVersionAtLeast(int major, int minor) const;

private:
    UIDevice() = default;

    // Guards systemVersion_.
    mutable std::mutex mutex_;
    std::string systemVersion_ = "17.0";

    template <typename> friend class NoDestructor;
};
