#include "viewtree/suggestions/LowercaseLetters.h"

#include "core/ValidUTF8.h"

#include <Foundation/NSRegularExpression.h>

#include <memory>
#include <string>

namespace velmora {

namespace {

const NSRegularExpression& lowercaseLetter()
{
    // Compiled once; the platform's expressions are Unicode-aware, so \p{Ll} is the category.
    static const auto expression = [] {
        std::string error;
        return NSRegularExpression::regularExpressionWithPattern(
            "\\p{Ll}", NSRegularExpressionOptions::none, error);
    }();
    return *expression;
}

} // namespace

bool containsLowercaseLetter(std::string_view text)
{
    return lowercaseLetter().firstMatch(validUTF8(std::string(text))).has_value();
}

} // namespace velmora
