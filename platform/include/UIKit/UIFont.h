#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/UIFontDescriptor.h"

#include <memory>
#include <string>

/// The thickness of a font's strokes, with the platform's values: from -1 (lightest) through
/// 0 (regular) to 1 (heaviest).
using UIFontWeight = double;
inline constexpr UIFontWeight UIFontWeightUltraLight = -0.8;
inline constexpr UIFontWeight UIFontWeightThin = -0.6;
inline constexpr UIFontWeight UIFontWeightLight = -0.4;
inline constexpr UIFontWeight UIFontWeightRegular = 0;
inline constexpr UIFontWeight UIFontWeightMedium = 0.23;
inline constexpr UIFontWeight UIFontWeightSemibold = 0.3;
inline constexpr UIFontWeight UIFontWeightBold = 0.4;
inline constexpr UIFontWeight UIFontWeightHeavy = 0.56;
inline constexpr UIFontWeight UIFontWeightBlack = 0.62;

/// A typeface at a size: an immutable value object, equal to another with the same name,
/// family, size and weight. The system fonts are of the family "System", named after their
/// weight ("System-Regular", "System-Bold", "System-Light", ...). A font of weight semibold
/// or heavier has the bold trait. Any thread.
class UIFont final : public NSObject {
public:
    /// A pointSize below 0, or not a number, is taken as 0.
    UIFont(std::string fontName, std::string familyName, double pointSize, UIFontWeight weight);

    static std::shared_ptr<UIFont> systemFontOfSize(double pointSize);
    static std::shared_ptr<UIFont> systemFontOfSize(double pointSize, UIFontWeight weight);
    static std::shared_ptr<UIFont> boldSystemFontOfSize(double pointSize);

    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    double pointSize() const { return pointSize_; }
    UIFontWeight weight() const { return weight_; }
    /// Its symbolic traits hold UIFontDescriptorTraitBold for a bold font.
    UIFontDescriptor fontDescriptor() const;

    /// "<UIFont: name, family, 17.0 pt>".
    std::string description() const override;

    friend bool operator==(const UIFont& a, const UIFont& b);

private:
    std::string fontName_;
    std::string familyName_;
    double pointSize_;
    UIFontWeight weight_;
};
