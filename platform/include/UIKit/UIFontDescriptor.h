#pragma once

#include <cstdint>

/// Style traits of a font, as a bit set with the platform's values.
using UIFontDescriptorSymbolicTraits = std::uint32_t;
inline constexpr UIFontDescriptorSymbolicTraits UIFontDescriptorTraitBold = 1u << 1;

/// What describes a font beyond its name and size; here, its symbolic traits. A value type.
class UIFontDescriptor final {
public:
    explicit UIFontDescriptor(UIFontDescriptorSymbolicTraits traits)
        : symbolicTraits_(traits)
    {
    }

    UIFontDescriptorSymbolicTraits symbolicTraits() const { return symbolicTraits_; }

    friend bool operator==(const UIFontDescriptor&, const UIFontDescriptor&) = default;

private:
    UIFontDescriptorSymbolicTraits symbolicTraits_;
};
