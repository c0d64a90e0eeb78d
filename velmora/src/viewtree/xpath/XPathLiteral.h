#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// XPath 1.0 string literals. XPath has no escape inside a literal, so a text that holds a double
// quote is written as a concat() of pieces, each between the one kind of quote it does not hold.
// Pure functions, any thread.

// The literal that XPath reads as exactly text: text between double quotes when it holds none;
// otherwise concat() of the pieces between the double quotes, each between single quotes (or
// between double quotes when it holds a single quote), with '"' for each double quote. A text
// that is one double quote alone is the literal '"' by itself.
std::string xPathStringLiteral(std::string_view text);

// The text between the quotes when text is a literal that a server has already put between
// single quotes: a single quote first, no double quote, and no other single quote before the end
// ('Play' and 'Play, whose closing quote is missing, both give Play); none otherwise.
std::optional<std::string_view> textQuotedAlready(std::string_view text);

// The literal of a "text" selector. A text that a server has already put between single quotes,
// such as 'Play' (or 'Play, whose closing quote is added), stays that literal; every other text
// gets xPathStringLiteral(), so that no text can close its literal and add a condition.
std::string xPathLiteral(std::string_view text);

} // namespace velmora
