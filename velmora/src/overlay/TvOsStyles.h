/*
 * Holds the TV look as inline numbers and hex texts, and declares the getters that need UIKit
 * objects. Several values depend on one another or on numbers kept elsewhere, so they have to
 * change together.
 */
#pragma once

#include "overlay/StylesProtocol.h"

namespace velmora {

// The overlay's look on a TV: constants only. Any thread.
class TvOsStyles final : public StylesProtocol {
public:
    // The text carries no opacity; UIElementsFactory joins it with selectionAlpha() for the fill,
    // and the border takes the same colour.
    std::string_view selectionColorHex() const override { return "#7777EE"; }
    double selectionAlpha() const override { return 0.5; }
    double selectionBorderWidth() const override { return 1; }

    // Used twice by UIElementsFactory: with suggestionAlpha() for the frame's fill, and at full
    // opacity behind the number label.
    std::string_view suggestionColorHex() const override { return "#f06460"; }
    double suggestionAlpha() const override { return 0.5; }
    std::shared_ptr<UIColor> suggestionOutlineColor() const override;
    double suggestionOutlineWidth() const override { return 1; }
    // Two points drawn, then two points of gap, repeated along the outline.
    std::vector<double> suggestionOutlineDash() const override { return {2, 2}; }

    CGSize indexLabelSize() const override { return {40, 40}; }
    // Half of the 40-point side in indexLabelSize(), which makes the label a circle; another size
    // needs another radius.
    double indexLabelCornerRadius() const override { return 20; }
    std::shared_ptr<UIFont> indexLabelFont() const override;
    std::shared_ptr<UIColor> indexLabelTextColor() const override;

    std::shared_ptr<UIColor> previewBackgroundColor() const override;
    double previewCornerRadius() const override { return 10; }
    std::shared_ptr<UIFont> previewTitleFont() const override;
    std::shared_ptr<UIFont> previewDescriptionFont() const override;
    int previewDescriptionLines() const override { return 2; }
    double previewTextSpacing() const override { return 10; }
    double previewIconSpacing() const override { return 15; }
    double previewTrailingInset() const override { return 30; }
    double previewStackSpacing() const override { return 5; }

    std::shared_ptr<UIColor> badgePanelColor() const override;
    double badgeCornerRadius() const override { return 10; }
    std::shared_ptr<UIColor> badgeStatusColor() const override;
    std::shared_ptr<UIColor> badgeServerTextColor() const override;
    std::shared_ptr<UIColor> badgeServerBackgroundColor() const override;
    double badgeServerBorderWidth() const override { return 2; }
    // VEBadgeView::Layout::dotSize holds the same 19 for the badge's width, so a change here alone
    // would leave that width out of step.
    double badgeDotSize() const override { return 19; }
    double badgeTrailingInset() const override { return 30; }

    std::shared_ptr<UIColor> notFoundBackdropColor() const override;
    std::shared_ptr<UIColor> notFoundPanelColor() const override;
    std::shared_ptr<UIColor> notFoundTextColor() const override;
    std::shared_ptr<UIFont> notFoundFont() const override;
    // A panel 400 points wide gets corners of 400 * 0.05 = 20 points.
    double notFoundCornerRatio() const override { return 0.05; }

    std::shared_ptr<UIColor> testResultBackdropColor() const override;
};

} // namespace velmora
