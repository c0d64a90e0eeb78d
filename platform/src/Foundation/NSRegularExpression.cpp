#include "Foundation/NSRegularExpression.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <utility>

namespace {
struct FreeCompileContext {
    void operator()(pcre2_compile_context* context) const noexcept { pcre2_compile_context_free(context); }
};
struct FreeMatchData {
    void operator()(pcre2_match_data* data) const noexcept { pcre2_match_data_free(data); }
};
using CompileContext = std::unique_ptr<pcre2_compile_context, FreeCompileContext>;
using MatchData = std::unique_ptr<pcre2_match_data, FreeMatchData>;
} // namespace

void NSRegularExpression::FreeCode::operator()(pcre2_real_code_8* code) const noexcept
{
    pcre2_code_free(code);
}

static std::string compileErrorDescription(int errorCode, PCRE2_SIZE errorOffset)
{
    PCRE2_UCHAR message[256];
    const int length = pcre2_get_error_message(errorCode, message, sizeof message);
    std::string description = length > 0
        ? std::string(reinterpret_cast<const char*>(message), static_cast<std::size_t>(length))
        : "error " + std::to_string(errorCode);
    return description + " at offset " + std::to_string(errorOffset);
}

std::shared_ptr<NSRegularExpression> NSRegularExpression::regularExpressionWithPattern(
    const std::string& pattern, NSRegularExpressionOptions options, std::string& errorDescription)
{
    CompileContext context {pcre2_compile_context_create(nullptr)};
    if (!context) {
        errorDescription = "out of memory";
        return nullptr;
    }
    // Every Unicode line terminator ends a line, so "." matches none of them.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANY);

    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (options == NSRegularExpressionOptions::caseInsensitive)
        flags |= PCRE2_CASELESS;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    Code code {pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
        &errorOffset, context.get())};
    if (!code) {
        errorDescription = compileErrorDescription(errorCode, errorOffset);
        return nullptr;
    }
    errorDescription.clear();
    return std::make_shared<NSRegularExpression>(PrivateTag {}, pattern, std::move(code));
}

NSRegularExpression::NSRegularExpression(PrivateTag, std::string pattern, Code code)
    : pattern_(std::move(pattern))
    , code_(std::move(code))
{
}

// The offset after the character at offset; a CR LF pair counts as one, as it is one line end.
static std::size_t nextCharacter(std::string_view text, std::size_t offset)
{
    if (text.compare(offset, 2, "\r\n") == 0)
        return offset + 2;
    ++offset;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
        ++offset;
    return offset;
}

template <typename Found> void NSRegularExpression::forEachMatch(std::string_view text, Found found) const
{
    // Match data per call: the compiled code is shared between threads, the data is not.
    MatchData data {pcre2_match_data_create_from_pattern(code_.get(), nullptr)};
    if (!data)
        return;
    // An empty view may hold no pointer at all, which PCRE2 refuses.
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
    std::size_t offset = 0;
    bool afterEmptyMatch = false;
    // The first search checks the whole text for valid UTF-8; later ones need not again.
    std::uint32_t checkOption = 0;
    for (;;) {
        const std::uint32_t options
            = checkOption | (afterEmptyMatch ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0);
        const int result
            = pcre2_match(code_.get(), subject, text.size(), offset, options, data.get(), nullptr);
        checkOption = PCRE2_NO_UTF_CHECK;
        if (result == PCRE2_ERROR_NOMATCH && afterEmptyMatch) {
            // No non-empty match where the empty one was: search again one character on.
            if (offset >= text.size())
                return;
            offset = nextCharacter(text, offset);
            afterEmptyMatch = false;
            continue;
        }
        if (result < 0)
            return; // no further match, invalid UTF-8, or the match limit was reached
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
        const std::size_t start = ovector[0];
        const std::size_t end = ovector[1];
        if (start > end)
            return; // only \K inside a look-ahead does this; nothing sensible follows
        if (!found(NSTextCheckingResult {{start, end - start}, std::string(text.substr(start, end - start))}))
            return;
        afterEmptyMatch = start == end;
        offset = end;
    }
}

std::vector<NSTextCheckingResult> NSRegularExpression::matchesInString(std::string_view text) const
{
    std::vector<NSTextCheckingResult> matches;
    forEachMatch(text, [&](NSTextCheckingResult match) {
        matches.push_back(std::move(match));
        return true;
    });
    return matches;
}

std::optional<NSTextCheckingResult> NSRegularExpression::firstMatch(std::string_view text) const
{
    std::optional<NSTextCheckingResult> first;
    forEachMatch(text, [&](NSTextCheckingResult match) {
        first = std::move(match);
        return false;
    });
    return first;
}

std::size_t NSRegularExpression::numberOfMatches(std::string_view text) const
{
    std::size_t count = 0;
    forEachMatch(text, [&](const NSTextCheckingResult&) {
        ++count;
        return true;
    });
    return count;
}
