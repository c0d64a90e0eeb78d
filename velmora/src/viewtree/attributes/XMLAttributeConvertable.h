#pragma once

#include <UIKit/NSTextAlignment.h>
#include <UIKit/UIControl.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIViewContentMode.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class UIColor;
class UIImage;

namespace velmora {

// The attribute texts of the values that write themselves: the overloads of xmlAttributeValue()
// below. Any thread.

// A control's state bits, apart from the plain integers they are.
struct UIControlStateValue {
    UIControlState state;
};

template <std::same_as<bool> Bool> std::string xmlAttributeValue(Bool value)
{
    return value ? "true" : "false";
}
// Decimal; also the text of a keyboard type.
std::string xmlAttributeValue(std::int64_t value);
// Encoded by xmlAttributeEncoded().
std::string xmlAttributeValue(std::string_view text);
// rgbaText().
std::string xmlAttributeValue(const UIColor& color);
// The MD5 digest of the PNG data, in lower-case hexadecimal; "" for an image without PNG data.
std::string xmlAttributeValue(const UIImage& image);
// "left", "center", "right", "justified", "natural"; any other value "unknown".
std::string xmlAttributeValue(NSTextAlignment alignment);
// "scaleToFill" to "bottomRight"; any other value "unknown".
std::string xmlAttributeValue(UIViewContentMode mode);
// "none", "rectangle", "bezel", "rounded"; any other value "unknown".
std::string xmlAttributeValue(UITextBorderStyle style);
// One exact state only: "normal", "highlighted", "disabled", "selected", "focused",
// "application" (its whole mask), "reserved" (its whole mask); "" for anything else, so a
// highlighted and focused control gives "".
std::string xmlAttributeValue(UIControlStateValue state);

// The same word tables for raw numbers, which may be out of any enumeration's range.
std::string textAlignmentWord(std::int64_t rawValue);
std::string contentModeWord(std::int64_t rawValue);
std::string borderStyleWord(std::int64_t rawValue);

} // namespace velmora
