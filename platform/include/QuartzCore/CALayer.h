#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGRect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAAnimation;
class CGContext;

/// The corners a corner radius rounds: a bit set of the kCALayer...Corner values.
using CACornerMask = std::uint32_t;
inline constexpr CACornerMask kCALayerMinXMinYCorner = 1;
inline constexpr CACornerMask kCALayerMaxXMinYCorner = 2;
inline constexpr CACornerMask kCALayerMinXMaxYCorner = 4;
inline constexpr CACornerMask kCALayerMaxXMaxYCorner = 8;

/// A node of the layer tree that a renderer draws: geometry, colours, border and corners,
/// contents, ordered sublayers (strong) and a weak superlayer, and animations kept by key.
/// The anchor point is always the centre, so the frame is the bounds' size placed around
/// the position; there are no transforms. A sublayer keeps its frame when its superlayer
/// changes: only a view's own backing layer follows the view (UIView drives it). Adding an
/// animation never changes a model value. Main thread only.
class CALayer : public NSObject {
public:
    CALayer() = default;

    /// The layer's own coordinate space; a change of size keeps the position.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    /// The centre of the frame, in the superlayer's coordinates.
    CGPoint position() const;
    void setPosition(CGPoint position);
    /// The rectangle the layer covers in its superlayer's coordinates. Setting it keeps the
    /// bounds' origin; reading it back gives exactly what was set.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    /// Always (0.5, 0.5).
    CGPoint anchorPoint() const { return {0.5, 0.5}; }

    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    /// None (the default) draws no background.
    const std::optional<CGColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<CGColor> color);
    /// Opaque black by default, drawn only with a border width above 0.
    const std::optional<CGColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<CGColor> color);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    /// All four corners by default.
    CACornerMask maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(CACornerMask corners);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);

    /// What the layer shows inside its bounds: a CGImage (UIImage::CGImage()), scaled to fill
    /// the bounds; other objects show nothing. None by default.
    const std::shared_ptr<NSObject>& contents() const { return contents_; }
    void setContents(std::shared_ptr<NSObject> contents);

    /// Back to front.
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    /// None at the top of a tree.
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    /// Appends on top; a layer with another superlayer leaves it first. Adding the layer
    /// itself or one of its ancestors would make a cycle and does nothing.
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    /// Inserts at index (clamped to the number of sublayers), as addSublayer() otherwise.
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    /// Does nothing at the top of a tree.
    void removeFromSuperlayer();

    /// Keeps the animation under key, replacing any animation held under the same key.
    /// The layer keeps the object itself: don't change it afterwards. A null one is ignored.
    void addAnimation(std::shared_ptr<CAAnimation> animation, std::string key);
    /// Does nothing when no animation is held under key.
    void removeAnimationForKey(std::string_view key);
    void removeAllAnimations();
    /// None when no animation is held under key.
    std::shared_ptr<CAAnimation> animationForKey(std::string_view key) const;
    /// In the order the animations were added.
    std::vector<std::string> animationKeys() const;

    /// Draws the layer and its sublayers into context, the layer's top-left corner at the
    /// context's origin (its own position does not count): background colour and contents
    /// within the corner radius of the masked corners, then drawInContext(), then the
    /// sublayers in order at their frames (offset by the bounds origin), then the border, all
    /// at the layer's opacity and clipped to the rounded bounds when it masks to them. Hidden
    /// layers, and layers whose geometry is not finite, draw nothing.
    void renderInContext(CGContext& context) const;

protected:
    /// Draws what a layer class adds, in the layer's own coordinates, after its background and
    /// contents and below its sublayers. The base draws nothing.
    virtual void drawInContext(CGContext& context) const;

private:
    bool isSelfOrAncestor(const CALayer& layer) const;
    void detachSublayer(const CALayer& layer);

    CGRect bounds_;
    CGPoint frameOrigin_;
    double opacity_ = 1;
    bool hidden_ = false;
    std::optional<CGColor> backgroundColor_;
    std::optional<CGColor> borderColor_ = CGColor {0, 0, 0, 1};
    double borderWidth_ = 0;
    double cornerRadius_ = 0;
    CACornerMask maskedCorners_
        = kCALayerMinXMinYCorner | kCALayerMaxXMinYCorner | kCALayerMinXMaxYCorner | kCALayerMaxXMaxYCorner;
    bool masksToBounds_ = false;
    bool opaque_ = false;
    std::shared_ptr<NSObject> contents_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::pair<std::string, std::shared_ptr<CAAnimation>>> animations_;
};
