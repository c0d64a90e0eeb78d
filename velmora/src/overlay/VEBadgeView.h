#pragma once

#include <UIKit/UIView.h>

#include <memory>
#include <optional>
#include <string>

class CAShapeLayer;
class NSLayoutConstraint;
class UIColor;
class UIImage;
class UIImageView;
class UILabel;

namespace velmora {

// The status badge: the logo, the status dot (or icon) with its text, and the server's name.
// Loaded from the nib "VEBadge", which connects every outlet; it sizes itself from its texts.
// Main thread only.
class VEBadgeView : public UIView {
public:
    // The nib's geometry, which the badge's own size follows.
    struct Layout {
        static constexpr double panelHeight = 70;
        static constexpr CGSize logoSize {120, 40};
        static constexpr double logoLeading = 15;
        static constexpr double statusLeading = 15;
        static constexpr double statusVerticalInset = 10;
        static constexpr double dotLeading = 15;
        static constexpr double dotSize = 19;
        static constexpr double dotToText = 10;
        static constexpr double panelTrailing = 20;
        static constexpr double serverGap = 6;
        static constexpr double serverHeight = 40;
        static constexpr double serverTextInset = 15;
    };

    VEBadgeView();

    // Outlets.
    std::shared_ptr<UIImageView> imgLogo;
    std::shared_ptr<UIImageView> imgStatus;
    std::shared_ptr<UIView> vwLogoAndStatus;
    std::shared_ptr<UIView> vwStatus;
    std::shared_ptr<UIView> vwServer;
    std::shared_ptr<UILabel> lblStatus;
    std::shared_ptr<UILabel> lblServer;
    std::shared_ptr<NSLayoutConstraint> trailingConstraint;

    // The status dot: a circle filled with the status colour, clear when an icon shows.
    const std::shared_ptr<CAShapeLayer>& iconShape() const { return iconShape_; }

    // Shows a status: its text, its icon (none shows the dot in tintColor instead), whether
    // the dot blinks, and the server's name (none hides the server part).
    virtual void update(const std::string& status, std::shared_ptr<UIImage> icon,
        const std::shared_ptr<UIColor>& tintColor, bool shouldBlink,
        const std::optional<std::string>& serverName);
    // Makes the dot fade out and in, 0.7 s each way, for good.
    virtual void startBlinking();

    // The panel's width follows the status text (and the server's name when shown).
    CGSize intrinsicContentSize() const override;

private:
    std::shared_ptr<CAShapeLayer> iconShape_;
};

} // namespace velmora
