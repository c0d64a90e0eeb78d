#pragma once

#include <QuartzCore/CGSize.h>

#include <memory>
#include <string_view>
#include <vector>

class UIColor;
class UIFont;

namespace velmora {

// The overlay's look: colours, fonts and sizes of its elements, as read-only values. Colours
// given as "#" hex texts become colours through colorOfHex(). Any thread.
class StylesProtocol {
public:
    virtual ~StylesProtocol() = default;

    // Selection frame: fill and border.
    virtual std::string_view selectionColorHex() const = 0;
    virtual double selectionAlpha() const = 0;
    virtual double selectionBorderWidth() const = 0;

    // Suggestion frame: fill, dashed outline; also the number label's background.
    virtual std::string_view suggestionColorHex() const = 0;
    virtual double suggestionAlpha() const = 0;
    virtual std::shared_ptr<UIColor> suggestionOutlineColor() const = 0;
    virtual double suggestionOutlineWidth() const = 0;
    // Drawn and gap lengths in turn.
    virtual std::vector<double> suggestionOutlineDash() const = 0;

    // Suggestion number label.
    virtual CGSize indexLabelSize() const = 0;
    virtual double indexLabelCornerRadius() const = 0;
    virtual std::shared_ptr<UIFont> indexLabelFont() const = 0;
    virtual std::shared_ptr<UIColor> indexLabelTextColor() const = 0;

    // Preview message card.
    virtual std::shared_ptr<UIColor> previewBackgroundColor() const = 0;
    // Of the left corners only.
    virtual double previewCornerRadius() const = 0;
    virtual std::shared_ptr<UIFont> previewTitleFont() const = 0;
    virtual std::shared_ptr<UIFont> previewDescriptionFont() const = 0;
    virtual int previewDescriptionLines() const = 0;
    virtual double previewTextSpacing() const = 0;
    virtual double previewIconSpacing() const = 0;
    virtual double previewTrailingInset() const = 0;
    // Between stacked messages.
    virtual double previewStackSpacing() const = 0;

    // Status badge.
    virtual std::shared_ptr<UIColor> badgePanelColor() const = 0;
    virtual double badgeCornerRadius() const = 0;
    virtual std::shared_ptr<UIColor> badgeStatusColor() const = 0;
    virtual std::shared_ptr<UIColor> badgeServerTextColor() const = 0;
    virtual std::shared_ptr<UIColor> badgeServerBackgroundColor() const = 0;
    virtual double badgeServerBorderWidth() const = 0;
    virtual double badgeDotSize() const = 0;
    virtual double badgeTrailingInset() const = 0;

    // Element-not-found notice.
    virtual std::shared_ptr<UIColor> notFoundBackdropColor() const = 0;
    virtual std::shared_ptr<UIColor> notFoundPanelColor() const = 0;
    virtual std::shared_ptr<UIColor> notFoundTextColor() const = 0;
    virtual std::shared_ptr<UIFont> notFoundFont() const = 0;
    // The panel's corner radius per point of its width.
    virtual double notFoundCornerRatio() const = 0;

    // Test-result picture.
    virtual std::shared_ptr<UIColor> testResultBackdropColor() const = 0;
};

} // namespace velmora
