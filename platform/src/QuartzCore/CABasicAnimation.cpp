/*
 * Holds the key path and the two end values of an animation. Creating one makes no thread check,
 * but each setter asserts the main thread before it replaces a value.
 */
#include "QuartzCore/CABasicAnimation.h"

#include "Foundation/NSThread.h"

CABasicAnimation::CABasicAnimation(std::string keyPath)
    : keyPath_(std::move(keyPath))
{
}

std::shared_ptr<CABasicAnimation> CABasicAnimation::animationWithKeyPath(std::string keyPath)
{
    return std::make_shared<CABasicAnimation>(std::move(keyPath));
}

void CABasicAnimation::setKeyPath(std::string keyPath)
{
    assertMainThread();
    keyPath_ = std::move(keyPath);
}

void CABasicAnimation::setFromValue(ObjCValue value)
{
    assertMainThread();
    fromValue_ = std::move(value);
}

void CABasicAnimation::setToValue(ObjCValue value)
{
    assertMainThread();
    toValue_ = std::move(value);
}
