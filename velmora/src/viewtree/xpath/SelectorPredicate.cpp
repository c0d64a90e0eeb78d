/*
 * Turns one key of a selectors object and its JSON value into the text of an XPath condition on
 * attributes. selectorPredicate() dispatches on the key, and a value of the wrong type or one that
 * cannot be read gives an empty string, which means no condition. Input enters the expression as
 * checked number pieces, as literals, or as text rebuilt from a parsed colour.
 */
#include "viewtree/xpath/SelectorPredicate.h"

#include "viewtree/attributes/UIColor+Velmora.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/xpath/XPathLiteral.h"

#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSString.h>

#include <string_view>
#include <vector>

namespace velmora {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isXPathBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An XPath number, optionally negative, with blanks around it: nothing that could add a
// condition of its own.
bool isNumberPiece(std::string_view piece)
{
    while (!piece.empty() && isXPathBlank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && isXPathBlank(piece.back()))
        piece.remove_suffix(1);
    // Taken off after the blanks, so "- 5" fails at the inner blank and "--5" at the second minus.
    if (piece.starts_with('-'))
        piece.remove_prefix(1);
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    std::size_t i = 0;
    while (i < piece.size() && isDigit(piece[i]))
        ++i, ++digits;
    if (i < piece.size() && piece[i] == '.') {
        ++i;
        while (i < piece.size() && isDigit(piece[i]))
            ++i, ++fractionDigits;
    }
    // The whole piece must be consumed, with at least one digit: "12", "12." and ".5" pass; ".",
    // "1e5" and "1 or 1" do not.
    return i == piece.size() && digits + fractionDigits > 0;
}

// The pieces of "a,b" without the empty ones.
std::vector<std::string_view> commaPieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // "10,,20" gives 10 and 20: a later piece moves up into the place of an empty one.
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

std::string pairCondition(const JSONObject& value, std::string_view first, std::string_view second)
{
    if (!value.is_string())
        return {};
    // The pieces are views into value's own string, so they must not outlive it or be taken from a
    // temporary copy.
    const auto pieces = commaPieces(value.get_ref<const std::string&>());
    // Pieces after the second are ignored: "10,20,30" counts as "10,20".
    if (pieces.size() < 2 || !isNumberPiece(pieces[0]) || !isNumberPiece(pieces[1]))
        return {};
    // With left and top, "10,20" becomes @left = 10 and @top = 20.
    std::string condition = "@";
    condition.append(first).append(" = ").append(pieces[0]);
    condition.append(" and @").append(second).append(" = ").append(pieces[1]);
    return condition;
}

std::string textCondition(const JSONObject& value)
{
    if (!value.is_string())
        return {};
    const std::string text = NSString::stringByTrimmingCharactersInSet(
        value.get_ref<const std::string&>(), NSCharacterSet::whitespaceAndNewlineCharacterSet());
    if (text.empty())
        return {};
    const std::string literal = xPathLiteral(text);
    std::string condition = "(@text = " + literal + " or @placeholder = " + literal;
    // What the literal reads as, which a server's own 'quoted' text leaves without its quotes.
    const std::string_view meant = textQuotedAlready(text).value_or(text);
    const std::string encoded = xmlAttributeEncoded(meant);
    // The encoded spelling adds two more alternatives only where encoding changes the text.
    if (encoded != meant) {
        const std::string encodedLiteral = xPathStringLiteral(encoded);
        condition += " or @text = " + encodedLiteral + " or @placeholder = " + encodedLiteral;
    }
    // The parentheses keep the alternatives together, as "and" binds tighter than "or" in XPath.
    return condition + ")";
}

std::string colorCondition(const JSONObject& value)
{
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return {};
    const auto color = velmora_initWithPattern(value.get_ref<const std::string&>());
    if (!color)
        return {};
    // In XPath this comparison holds when at least one attribute equals the text, whatever its
    // name.
    return "@*=\"" + rgbaText(*color) + "\"";
}

} // namespace

std::string selectorPredicate(SelectorConditionKey key, const JSONObject& value)
{
    switch (key) {
    case SelectorConditionKey::text:
        return textCondition(value);
    case SelectorConditionKey::position:
        return pairCondition(value, "left", "top");
    case SelectorConditionKey::size:
        return pairCondition(value, "width", "height");
    case SelectorConditionKey::video:
        // Only the JSON boolean true sets the condition; false does not ask for elements without
        // video, and the string "true" gives nothing.
        return value.is_boolean() && value.get<bool>() ? "@name = \"VideoPlayer\"" : std::string();
    case SelectorConditionKey::color:
        return colorCondition(value);
    }
    return {};
}

} // namespace velmora
