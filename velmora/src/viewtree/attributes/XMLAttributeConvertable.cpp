#include "viewtree/attributes/XMLAttributeConvertable.h"

#include "viewtree/attributes/MD5Digest.h"
#include "viewtree/attributes/UIColor+Velmora.h"
#include "viewtree/attributes/XMLTextEncoding.h"

#include <UIKit/UIImage.h>

#include <array>

namespace velmora {

namespace {

template <std::size_t count>
std::string wordAt(const std::array<std::string_view, count>& words, std::int64_t rawValue)
{
    if (rawValue < 0 || rawValue >= static_cast<std::int64_t>(count))
        return "unknown";
    return std::string(words[static_cast<std::size_t>(rawValue)]);
}

} // namespace

std::string xmlAttributeValue(std::int64_t value)
{
    return std::to_string(value);
}

std::string xmlAttributeValue(std::string_view text)
{
    return xmlAttributeEncoded(text);
}

std::string xmlAttributeValue(const UIColor& color)
{
    return rgbaText(color);
}

std::string xmlAttributeValue(const UIImage& image)
{
    const auto png = UIImagePNGRepresentation(image);
    return png ? md5HexDigest(*png) : std::string();
}

std::string textAlignmentWord(std::int64_t rawValue)
{
    static constexpr std::array<std::string_view, 5> words {
        "left", "center", "right", "justified", "natural"};
    return wordAt(words, rawValue);
}

std::string contentModeWord(std::int64_t rawValue)
{
    static constexpr std::array<std::string_view, 13> words {"scaleToFill", "scaleAspectFit",
        "scaleAspectFill", "redraw", "center", "top", "bottom", "left", "right", "topLeft", "topRight",
        "bottomLeft", "bottomRight"};
    return wordAt(words, rawValue);
}

std::string borderStyleWord(std::int64_t rawValue)
{
    static constexpr std::array<std::string_view, 4> words {"none", "rectangle", "bezel", "rounded"};
    return wordAt(words, rawValue);
}

std::string xmlAttributeValue(NSTextAlignment alignment)
{
    return textAlignmentWord(static_cast<std::int64_t>(alignment));
}

std::string xmlAttributeValue(UIViewContentMode mode)
{
    return contentModeWord(static_cast<std::int64_t>(mode));
}

std::string xmlAttributeValue(UITextBorderStyle style)
{
    return borderStyleWord(static_cast<std::int64_t>(style));
}

std::string xmlAttributeValue(UIControlStateValue value)
{
    switch (value.state) {
    case UIControlStateNormal:
        return "normal";
    case UIControlStateHighlighted:
        return "highlighted";
    case UIControlStateDisabled:
        return "disabled";
    case UIControlStateSelected:
        return "selected";
    case UIControlStateFocused:
        return "focused";
    case UIControlStateApplication:
        return "application";
    case UIControlStateReserved:
        return "reserved";
    default:
        return "";
    }
}

} // namespace velmora
