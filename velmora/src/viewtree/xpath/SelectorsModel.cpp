#include "viewtree/xpath/SelectorsModel.h"

#include "viewtree/xpath/RegularExpressionText.h"
#include "viewtree/xpath/SelectorConditionKey.h"
#include "viewtree/xpath/SelectorPredicate.h"

#include <Foundation/NSCharacterSet.h>
#include <Foundation/NSRegularExpression.h>
#include <Foundation/NSString.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 4> ignoredKeys {"css", "xpath", "ifMultipleFoundReturn", "attributes"};

// A comma, with any blanks around it, right after a digit or a quote.
constexpr std::string_view attributeSeparatorPattern = R"((?<=[0-9]|\"|\')(?:\s*),(?:\s*))";

// n - 1 for an integral JSON number n, saturated at the 64-bit range; none for anything else.
std::optional<std::int64_t> predecessorIndex(const JSONObject& value)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n == 0)
            return -1;
        return n - 1 > static_cast<std::uint64_t>(highest) ? highest : static_cast<std::int64_t>(n - 1);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n == lowest ? lowest : n - 1;
    }
    if (value.is_number_float()) {
        const double n = value.get<double>();
        if (!std::isfinite(n) || std::trunc(n) != n)
            return std::nullopt;
        // 2^63 is the first double beyond the range; every double below it is exact here.
        constexpr double limit = 9223372036854775808.0;
        if (n >= limit)
            return highest;
        if (n < -limit)
            return lowest;
        const auto whole = static_cast<std::int64_t>(n);
        return whole == lowest ? lowest : whole - 1;
    }
    return std::nullopt;
}

std::string trimmed(std::string_view text)
{
    return NSString::stringByTrimmingCharactersInSet(
        text, NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

std::string withAttributeSign(std::string test)
{
    if (!test.starts_with('@'))
        test.insert(test.begin(), '@');
    return test;
}

// The matches that lie outside quoted values: a quote opens a value that the same quote closes.
std::vector<NSTextCheckingResult> matchesOutsideQuotes(
    std::string_view text, const std::vector<NSTextCheckingResult>& matches)
{
    std::vector<NSTextCheckingResult> outside;
    char openQuote = 0;
    std::size_t scanned = 0;
    for (const auto& match : matches) {
        for (; scanned < match.range.location && scanned < text.size(); ++scanned) {
            const char c = text[scanned];
            if (openQuote == 0 && (c == '\'' || c == '"'))
                openQuote = c;
            else if (c == openQuote)
                openQuote = 0;
        }
        if (openQuote == 0)
            outside.push_back(match);
    }
    return outside;
}

} // namespace

SelectorsModel::SelectorsModel(JSONObject selectors)
    : selectors_(std::move(selectors))
{
    xPath_ = parse(selectors_);
    if (selectors_.is_object()) {
        if (const auto found = selectors_.find("ifMultipleFoundReturn"); found != selectors_.end())
            xPathReturnIdx_ = predecessorIndex(*found);
    }
}

std::string SelectorsModel::parse(const JSONObject& xpath) const
{
    if (!xpath.is_object())
        return "//*";
    const auto base = xpath.find("xpath");
    std::string expression = base != xpath.end() && base->is_string() ? base->get<std::string>() : "//*";

    std::string conditions;
    if (const auto attributes = xpath.find("attributes");
        attributes != xpath.end() && attributes->is_string())
        conditions = normalizeStringified(attributes->get_ref<const std::string&>());

    // Named references, not structured bindings: clang 14 cannot capture those in the lambda
    // that builds a log message.
    for (const auto& item : xpath.items()) {
        const std::string& key = item.key();
        const JSONObject& value = item.value();
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end())
            continue;
        const auto conditionKey = fromRawValue<SelectorConditionKey>(key);
        if (!conditionKey) {
            VELM_LOG(LogLevel::error, "Unknown selector " + key);
            continue;
        }
        const std::string condition = selectorPredicate(*conditionKey, value);
        if (condition.empty())
            continue;
        if (!conditions.empty())
            conditions += " and ";
        conditions += condition;
    }
    if (conditions.empty())
        return expression;
    return expression + "[" + conditions + "]";
}

std::string SelectorsModel::normalizeStringified(std::string_view attrs) const
{
    std::string errorDescription;
    const auto separator
        = NSRegularExpression::regularExpressionWithPattern(std::string(attributeSeparatorPattern),
            NSRegularExpressionOptions::caseInsensitive, errorDescription);
    if (!separator) {
        VELM_LOG(LogLevel::error, "Can't create regular expression: " + errorDescription);
        return {};
    }
    const auto pieces = splitText(attrs, matchesOutsideQuotes(attrs, separator->matchesInString(attrs)));
    if (pieces.empty()) {
        std::string test = trimmed(attrs);
        return test.empty() ? test : withAttributeSign(std::move(test));
    }
    std::string tests;
    for (const auto& piece : pieces) {
        std::string test = trimmed(piece);
        if (test.empty())
            continue;
        if (!tests.empty())
            tests += " and ";
        tests += withAttributeSign(std::move(test));
    }
    return tests;
}

} // namespace velmora
