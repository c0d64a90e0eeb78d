/*
 * Keeps a layer's geometry, appearance, place in the tree and animations. Geometry is stored as a
 * frame origin plus bounds, and position() is derived from them as the centre. All tree changes
 * pass through insertSublayer() and removeFromSuperlayer(), which keep the superlayer's list and
 * the sublayer's back reference in step. Changes assert the main thread, and nothing here triggers
 * drawing.
 */
#include "QuartzCore/CALayer.h"

#include "Foundation/NSThread.h"
#include "QuartzCore/CAAnimation.h"

#include <algorithm>

void CALayer::setBounds(const CGRect& bounds)
{
    assertMainThread();
    if (bounds.size != bounds_.size) {
        // The anchor point is the centre: a new size grows or shrinks around the position.
        const CGPoint centre = position();
        frameOrigin_ = {centre.x - bounds.size.width / 2, centre.y - bounds.size.height / 2};
    }
    bounds_ = bounds;
}

CGPoint CALayer::position() const
{
    return {frameOrigin_.x + bounds_.size.width / 2, frameOrigin_.y + bounds_.size.height / 2};
}

void CALayer::setPosition(CGPoint position)
{
    assertMainThread();
    frameOrigin_ = {position.x - bounds_.size.width / 2, position.y - bounds_.size.height / 2};
}

CGRect CALayer::frame() const
{
    return {frameOrigin_, bounds_.size};
}

void CALayer::setFrame(const CGRect& frame)
{
    assertMainThread();
    // The origin is stored as given, so a frame reads back exactly as it was set.
    frameOrigin_ = frame.origin;
    // Only the size is replaced: the bounds origin, which shifts the sublayers, is kept.
    bounds_.size = frame.size;
}

void CALayer::setOpacity(double opacity)
{
    assertMainThread();
    opacity_ = opacity;
}

void CALayer::setHidden(bool hidden)
{
    assertMainThread();
    hidden_ = hidden;
}

void CALayer::setBackgroundColor(std::optional<CGColor> color)
{
    assertMainThread();
    backgroundColor_ = color;
}

void CALayer::setBorderColor(std::optional<CGColor> color)
{
    assertMainThread();
    borderColor_ = color;
}

void CALayer::setBorderWidth(double width)
{
    assertMainThread();
    borderWidth_ = width;
}

void CALayer::setCornerRadius(double radius)
{
    assertMainThread();
    cornerRadius_ = radius;
}

void CALayer::setMaskedCorners(CACornerMask corners)
{
    assertMainThread();
    maskedCorners_ = corners;
}

void CALayer::setMasksToBounds(bool masks)
{
    assertMainThread();
    masksToBounds_ = masks;
}

void CALayer::setOpaque(bool opaque)
{
    assertMainThread();
    opaque_ = opaque;
}

void CALayer::setContents(std::shared_ptr<NSObject> contents)
{
    assertMainThread();
    contents_ = std::move(contents);
}

// Starts at this layer and walks up. insertSublayer() uses it to refuse a layer that would end up
// inside itself, since such a cycle would make rendering recurse without end.
bool CALayer::isSelfOrAncestor(const CALayer& layer) const
{
    for (auto ancestor = std::static_pointer_cast<const CALayer>(shared_from_this()); ancestor;
         ancestor = ancestor->superlayer()) {
        if (ancestor.get() == &layer)
            return true;
    }
    return false;
}

// Changes only the list; the callers take care of the detached layer's superlayer_.
void CALayer::detachSublayer(const CALayer& layer)
{
    std::erase_if(sublayers_, [&](const auto& sublayer) { return sublayer.get() == &layer; });
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer)
{
    // The index is clamped after the layer has left its old place, so this is always the top.
    insertSublayer(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index)
{
    assertMainThread();
    if (!layer || isSelfOrAncestor(*layer))
        return;
    // Keeps the layer alive while it moves.
    const std::shared_ptr<CALayer> moving = layer;
    if (auto previous = moving->superlayer())
        previous->detachSublayer(*moving);
    // Index counts positions after the removal. With sublayers A, B, C, inserting A at 3 first
    // leaves B, C, then clamps to 2 and gives B, C, A.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), moving);
    moving->superlayer_ = std::static_pointer_cast<CALayer>(shared_from_this());
}

void CALayer::removeFromSuperlayer()
{
    assertMainThread();
    auto previous = superlayer();
    if (!previous)
        return;
    // Cleared first, while this layer is certainly still alive.
    superlayer_.reset();
    // The superlayer may hold the last reference: keep this layer alive until we return.
    const auto self = shared_from_this();
    previous->detachSublayer(*this);
}

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, std::string key)
{
    assertMainThread();
    if (!animation)
        return;
    // Keeps keys unique. An animation that replaces another goes to the end of the order that
    // animationKeys() reports.
    removeAnimationForKey(key);
    animations_.emplace_back(std::move(key), std::move(animation));
}

void CALayer::removeAnimationForKey(std::string_view key)
{
    assertMainThread();
    std::erase_if(animations_, [&](const auto& entry) { return entry.first == key; });
}

void CALayer::removeAllAnimations()
{
    assertMainThread();
    animations_.clear();
}

std::shared_ptr<CAAnimation> CALayer::animationForKey(std::string_view key) const
{
    // A linear search that returns null for an unknown key.
    for (const auto& [entryKey, animation] : animations_) {
        if (entryKey == key)
            return animation;
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(animations_.size());
    for (const auto& entry : animations_)
        keys.push_back(entry.first);
    return keys;
}
