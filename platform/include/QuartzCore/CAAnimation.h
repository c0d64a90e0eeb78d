#pragma once

#include "Foundation/NSTimeInterval.h"
#include "ObjC/NSObject.h"

#include <optional>
#include <string>

/// What every layer animation has: its timing. An animation is a description that a layer
/// keeps under a key (CALayer::addAnimation); nothing here runs it or changes a model value.
/// Main thread only.
class CAAnimation : public NSObject {
public:
    /// Seconds of one pass; 0 stands for the platform's default of 0.25.
    NSTimeInterval duration() const { return duration_; }
    void setDuration(NSTimeInterval duration);

    /// Whether each pass runs forwards and then backwards.
    bool autoreverses() const { return autoreverses_; }
    void setAutoreverses(bool autoreverses);

    /// How many passes run; infinity (std::numeric_limits<float>::infinity()) repeats for good,
    /// 0 means one.
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float repeatCount);

    /// The timing curve by name (kCAMediaTimingFunctionEaseIn, ...); none is linear pacing.
    const std::optional<std::string>& timingFunctionName() const { return timingFunctionName_; }
    void setTimingFunctionName(std::optional<std::string> name);

private:
    NSTimeInterval duration_ = 0;
    bool autoreverses_ = false;
    float repeatCount_ = 0;
    std::optional<std::string> timingFunctionName_;
};
