#pragma once

#include "Foundation/NSTextCheckingResult.h"
#include "ObjC/NSObject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

/// How a pattern is compiled.
enum class NSRegularExpressionOptions {
    none,
    caseInsensitive,
};

/// A compiled regular expression over UTF-8 text (PCRE2 syntax, which has look-behind,
/// look-ahead and lazy quantifiers). \d, \s and \w are Unicode-aware, and "." matches no line
/// terminator (LF, CR, VT, FF, U+0085, U+2028, U+2029). Ranges are UTF-8 byte offsets. A text
/// that is not valid UTF-8 has no match. Immutable once made: any thread, concurrently.
class NSRegularExpression final : public NSObject {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };
    struct FreeCode {
        void operator()(pcre2_real_code_8* code) const noexcept;
    };
    using Code = std::unique_ptr<pcre2_real_code_8, FreeCode>;

public:
    /// The compiled pattern; null when it does not compile, with errorDescription saying why
    /// and where ("missing closing parenthesis at offset 4").
    static std::shared_ptr<NSRegularExpression> regularExpressionWithPattern(
        const std::string& pattern, NSRegularExpressionOptions options, std::string& errorDescription);

    NSRegularExpression(PrivateTag, std::string pattern, Code code);

    /// Every match, in order, none overlapping; an empty match is followed by a search one
    /// character further on.
    std::vector<NSTextCheckingResult> matchesInString(std::string_view text) const;
    std::optional<NSTextCheckingResult> firstMatch(std::string_view text) const;
    std::size_t numberOfMatches(std::string_view text) const;

    const std::string& pattern() const { return pattern_; }

private:
    // Calls found for each match in order until it returns false.
    template <typename Found> void forEachMatch(std::string_view text, Found found) const;

    const std::string pattern_;
    const Code code_;
};
