/*
 * Turns colours into "rgba(...)" text and colour patterns back into colours. A pattern is tested
 * with its spaces removed, but its numbers are then read from the text as it came; one that has no
 * rgb form is tried as hexadecimal when it begins with "#". Both readers divide 0 to 255
 * components by 255 before they build the colour. The only state kept between calls is the
 * compiled expression.
 */
#include "viewtree/attributes/UIColor+Velmora.h"

#include "viewtree/attributes/TruncatedInteger.h"

#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSRegularExpression.h>
#include <Foundation/NSString.h>
#include <Foundation/NumberText.h>
#include <UIKit/UIColor.h>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Compiled on the first call and kept for the life of the process; the language makes concurrent
// first calls wait for that one compilation. The static owns the expression, so the raw pointer
// stays valid. The caller tests it for null and then goes on without the rgb form.
const NSRegularExpression* rgbPatternExpression()
{
    static const std::shared_ptr<NSRegularExpression> expression = [] {
        std::string error;
        return NSRegularExpression::regularExpressionWithPattern(
            R"(rgba?\(\d{1,3}\,\d{1,3},\d{1,3}(,\d\.?\d*?)?\))", NSRegularExpressionOptions::none, error);
    }();
    return expression.get();
}

// Empty pieces are kept, so a piece's position is its component: "1,,2" gives "1", "" and "2".
// Empty text gives one empty piece.
std::vector<std::string_view> piecesSeparatedByComma(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// "rgba(0, 0, 255, 0.5)" is split into "0", " 0", " 255" and " 0.5"; floatValue skips the leading
// spaces, so blue is 255 / 255 = 1.0 and alpha 0.5.
std::shared_ptr<UIColor> colorOfRGBPattern(std::string_view pattern)
{
    // The pattern's own text, spaces included, between its first "(" and the next ")" or "(".
    const std::size_t open = pattern.find('(');
    if (open == std::string_view::npos)
        return nullptr;
    const std::string_view inside = pattern.substr(open + 1);
    const auto pieces = piecesSeparatedByComma(inside.substr(0, inside.find_first_of(")(")));
    if (pieces.size() < 3)
        return nullptr;
    const float red = NSString::floatValue(pieces[0]);
    const float green = NSString::floatValue(pieces[1]);
    const float blue = NSString::floatValue(pieces[2]);
    // Alpha is written as a fraction already, so it is not divided by 255; three pieces mean an
    // opaque colour.
    const float alpha = pieces.size() > 3 ? NSString::floatValue(pieces[3]) : 1.0F;
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

// Characters, not bytes: a continuation byte starts none.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string rgbaText(const UIColor& color)
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    color.getRed(red, green, blue, alpha); // A colour without components reads zeros.
    // Components are cut, not rounded: 0.5 * 255 is 127.5 and is written 127, so reading the text
    // back gives slightly less than 0.5.
    return "rgba(" + std::to_string(truncatedInteger(red * 255)) + ","
        + std::to_string(truncatedInteger(green * 255)) + "," + std::to_string(truncatedInteger(blue * 255))
        + "," + doubleText(alpha) + ")";
}

std::shared_ptr<UIColor> velmora_initWithPattern(std::string_view pattern)
{
    std::string withoutSpaces(pattern);
    // The expression admits no spaces, so they go before the match. Other white space stays, and a
    // tab between two numbers prevents a match.
    std::erase(withoutSpaces, ' ');
    const NSRegularExpression* expression = rgbPatternExpression();
    if (expression && expression->firstMatch(withoutSpaces))
        return colorOfRGBPattern(pattern);
    if (pattern.starts_with('#'))
        return initWithHex(pattern, 1.0);
    return nullptr;
}

std::shared_ptr<UIColor> initWithHex(std::string_view hex, double alpha)
{
    std::string digits
        = NSString::stringByTrimmingCharactersInSet(hex, NSCharacterSet::whitespaceAndNewlineCharacterSet());
    std::erase(digits, '#');
    const auto value = NSString::scanHexInt(digits);
    if (!value)
        return nullptr;
    // Takes the eight bits that start at shift as a fraction: for "FF000080", byte(24) is 0xFF /
    // 255 = 1.0 and byte(0) is 0x80 / 255, about 0.502.
    const auto byte = [&](int shift) {
        return static_cast<double>((*value >> shift) & 0xFF) / 255.0;
    };
    // The length has to choose the layout, because the number alone cannot: "FF0000" and
    // "00FF0000" both scan to 0xFF0000, yet the first is red and the second a green with alpha 0.
    switch (characterCount(digits)) {
    case 8:
        return UIColor::colorWithRed(byte(24), byte(16), byte(8), byte(0));
    case 6:
        return UIColor::colorWithRed(byte(16), byte(8), byte(0), alpha);
    default:
        return nullptr;
    }
}

} // namespace velmora
