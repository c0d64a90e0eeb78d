#pragma once

#include <UIKit/UIView.h>

#include <memory>

class CAShapeLayer;
class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UIStackView;

namespace velmora {

class StylesProtocol;

// One message of the preview stack: a card with a picture, a title and a description. Loaded
// from the nib "PreviewMessage", which connects every outlet; it sizes itself from its content.
// Main thread only.
class PreviewMessageView : public UIView {
public:
    // The nib's geometry, which the card's own size follows.
    struct Layout {
        static constexpr double contentTop = 15;
        static constexpr double contentBottom = 15;
        static constexpr double contentLeading = 20;
        static constexpr CGSize iconSize {40, 40};
    };

    // Outlets.
    std::shared_ptr<UILabel> lblTitle;
    std::shared_ptr<UILabel> lblDescr;
    std::shared_ptr<UIImageView> imgIcon;
    std::shared_ptr<UIStackView> verticalStack;
    std::shared_ptr<UIStackView> horisontalStack;
    // The content's distance from the card's trailing edge.
    std::shared_ptr<NSLayoutConstraint> trailingConstraint;

    // Outlines the card with curved left corners when set; nothing sets it.
    std::shared_ptr<CAShapeLayer> cornersLayer;
    // The overlay's style; none for a card the element factory did not style.
    std::shared_ptr<StylesProtocol> style;

    virtual void setAccessibilityIdentifiers();

    CGSize intrinsicContentSize() const override;
};

} // namespace velmora
