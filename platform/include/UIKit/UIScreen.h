#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGRect.h"

#include <mutex>

/// The display. There is one, the main screen, whose size a host or a test may set.
/// Any thread.
class UIScreen final : public NSObject {
public:
    static UIScreen& mainScreen();

    /// (0, 0, 1920, 1080) until set.
    CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    /// Points to pixels: always 1.
    double scale() const { return 1.0; }

private:
    UIScreen() = default;

    // Guards bounds_.
    mutable std::mutex mutex_;
    CGRect bounds_ = CGRectMake(0, 0, 1920, 1080);

    template <typename> friend class NoDestructor;
};
