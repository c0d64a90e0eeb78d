/*
 * Describes fonts as plain values: a name, a family, a size in points and a weight. The system
 * factories meet in one function, which composes the name from the nearest named weight while the
 * font keeps the exact weight asked for.
 */
#include "UIKit/UIFont.h"

#include "Foundation/NumberText.h"

#include <cmath>
#include <iterator>
#include <string_view>

static constexpr std::string_view systemFamilyName = "System";

UIFont::UIFont(std::string fontName, std::string familyName, double pointSize, UIFontWeight weight)
    : fontName_(std::move(fontName))
    , familyName_(std::move(familyName))
    , pointSize_(pointSize > 0 ? pointSize : 0) // also catches NaN
    , weight_(weight)
{
}

// The name of the nearest named weight.
static std::string_view weightName(UIFontWeight weight)
{
    struct NamedWeight {
        UIFontWeight weight;
        std::string_view name;
    };
    static constexpr NamedWeight names[] = {
        {UIFontWeightUltraLight, "UltraLight"},
        {UIFontWeightThin, "Thin"},
        {UIFontWeightLight, "Light"},
        {UIFontWeightRegular, "Regular"},
        {UIFontWeightMedium, "Medium"},
        {UIFontWeightSemibold, "Semibold"},
        {UIFontWeightBold, "Bold"},
        {UIFontWeightHeavy, "Heavy"},
        {UIFontWeightBlack, "Black"},
    };
    // With a NaN or infinite weight no comparison below can be true, and the first entry,
    // UltraLight, would win.
    if (!std::isfinite(weight))
        return "Regular";
    const NamedWeight* nearest = std::begin(names);
    for (const auto& named : names) {
        // Strictly less, so a weight exactly between two names takes the one earlier in the table.
        if (std::abs(named.weight - weight) < std::abs(nearest->weight - weight))
            nearest = &named;
    }
    return nearest->name;
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(double pointSize)
{
    return systemFontOfSize(pointSize, UIFontWeightRegular);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(double pointSize, UIFontWeight weight)
{
    // The regular weight gives "System-Regular". Two weights that share a nearest name get the
    // same font name, yet the fonts stay unequal because operator== compares the weights too.
    std::string name(systemFamilyName);
    name += '-';
    name += weightName(weight);
    return std::make_shared<UIFont>(std::move(name), std::string(systemFamilyName), pointSize, weight);
}

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(double pointSize)
{
    return systemFontOfSize(pointSize, UIFontWeightBold);
}

UIFontDescriptor UIFont::fontDescriptor() const
{
    // Semibold already counts as bold here, not just UIFontWeightBold and up.
    return UIFontDescriptor(weight_ >= UIFontWeightSemibold ? UIFontDescriptorTraitBold : 0);
}

std::string UIFont::description() const
{
    return "<UIFont: " + fontName_ + ", " + familyName_ + ", " + doubleText(pointSize_) + " pt>";
}

bool operator==(const UIFont& a, const UIFont& b)
{
    // Sizes compare exactly, without tolerance. NaN cannot get in the way there, as the
    // constructor turns it into 0.
    return a.fontName_ == b.fontName_ && a.familyName_ == b.familyName_ && a.pointSize_ == b.pointSize_
        && a.weight_ == b.weight_;
}
