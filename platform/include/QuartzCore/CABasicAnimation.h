#pragma once

#include "ObjC/ObjCValue.h"
#include "QuartzCore/CAAnimation.h"

#include <memory>
#include <string>

/// An animation of one layer property ("opacity", ...) between two values. Either value
/// may be none, meaning the layer's current model value. Main thread only.
class CABasicAnimation : public CAAnimation {
public:
    explicit CABasicAnimation(std::string keyPath = {});
    static std::shared_ptr<CABasicAnimation> animationWithKeyPath(std::string keyPath);

    const std::string& keyPath() const { return keyPath_; }
    void setKeyPath(std::string keyPath);

    const ObjCValue& fromValue() const { return fromValue_; }
    void setFromValue(ObjCValue value);
    const ObjCValue& toValue() const { return toValue_; }
    void setToValue(ObjCValue value);

private:
    std::string keyPath_;
    ObjCValue fromValue_;
    ObjCValue toValue_;
};
