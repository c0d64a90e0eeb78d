#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGColor.h"

#include <memory>
#include <optional>

/// An immutable colour: red, green, blue and alpha in an extended sRGB space, so components
/// below 0 or above 1 are kept as given. A subclass may stand for a colour that has no such
/// components (a pattern, say): getRed() then fails and reads zeros. Any thread.
class UIColor : public NSObject {
public:
    UIColor(double red, double green, double blue, double alpha);

    static std::shared_ptr<UIColor> colorWithRed(double red, double green, double blue, double alpha);
    /// A grey: red, green and blue all white.
    static std::shared_ptr<UIColor> colorWithWhite(double white, double alpha);
    static std::shared_ptr<UIColor> clearColor();
    static std::shared_ptr<UIColor> whiteColor();
    static std::shared_ptr<UIColor> blackColor();
    /// The platform's default tint: red 0, green 122, blue 255 (of 255), opaque.
    static std::shared_ptr<UIColor> systemBlueColor();

    /// The components; false, with all four set to 0, for a colour that has none.
    bool getRed(double& red, double& green, double& blue, double& alpha) const;
    /// The colour as layers take it; all zeros for a colour without components.
    ::CGColor CGColor() const;

protected:
    /// A colour without red, green, blue and alpha components.
    UIColor() = default;

private:
    std::optional<::CGColor> components_;
};
