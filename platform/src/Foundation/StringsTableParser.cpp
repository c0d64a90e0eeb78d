/*
 * Reads a strings table in one pass from left to right, after checking that the whole text is
 * valid UTF-8. The parser's methods share one offset into the text: each starts where the one
 * before stopped and moves it past what it has read. Failure at any step ends the parse without a
 * table, so entries read before the error are not handed out.
 */
#include "Foundation/StringsTableParser.h"

#include "Foundation/UTF8.h"

#include <cstdint>

namespace {
// Serves one parse, as the offset is not reset. It keeps a view, so the text must outlive it.
class StringsTableParser {
public:
    explicit StringsTableParser(std::string_view text)
        : text_(text)
    {
    }

    std::optional<StringsTable> parse()
    {
        // A byte order mark is three bytes in UTF-8 and can stand only at the start, so it is
        // stepped over once.
        if (text_.starts_with("\xEF\xBB\xBF"))
            offset_ = 3;
        StringsTable table;
        for (;;) {
            if (!skipBlanksAndComments())
                return std::nullopt;
            // The end of the text is accepted here alone, between entries; an empty text therefore
            // gives an empty table.
            if (offset_ == text_.size())
                return table;
            auto key = readQuoted();
            if (!key || !skipBlanksAndComments() || !consume('='))
                return std::nullopt;
            if (!skipBlanksAndComments())
                return std::nullopt;
            auto value = readQuoted();
            if (!value || !skipBlanksAndComments() || !consume(';'))
                return std::nullopt;
            table.insert_or_assign(std::move(*key), std::move(*value));
        }
    }

private:
    static bool isBlank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    // Moves on only when the character matches, so a failed call leaves the offset where it was.
    bool consume(char expected)
    {
        if (offset_ >= text_.size() || text_[offset_] != expected)
            return false;
        ++offset_;
        return true;
    }

    // False on a comment that is never closed.
    bool skipBlanksAndComments()
    {
        while (offset_ < text_.size()) {
            if (isBlank(text_[offset_])) {
                ++offset_;
            } else if (text_.compare(offset_, 2, "//") == 0) {
                const auto end = text_.find('\n', offset_);
                // A line comment may end with the text instead of a line break.
                offset_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (text_.compare(offset_, 2, "/*") == 0) {
                const auto end = text_.find("*/", offset_ + 2);
                if (end == std::string_view::npos)
                    return false;
                offset_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // Exactly four hex digits, in either case, most significant first: "00e9" builds 0x0, 0x0,
    // 0xE, 0xE9. On a bad digit the offset stays past it, so a caller that wants to go on has to
    // restore it.
    std::optional<std::uint16_t> readUTF16Unit()
    {
        if (text_.size() - offset_ < 4)
            return std::nullopt;
        std::uint16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[offset_++];
            unit = static_cast<std::uint16_t>(unit << 4);
            if (c >= '0' && c <= '9')
                unit = static_cast<std::uint16_t>(unit | (c - '0'));
            else if (c >= 'a' && c <= 'f')
                unit = static_cast<std::uint16_t>(unit | (c - 'a' + 10));
            else if (c >= 'A' && c <= 'F')
                unit = static_cast<std::uint16_t>(unit | (c - 'A' + 10));
            else
                return std::nullopt;
        }
        return unit;
    }

    // After "\U": one character, from a pair of escapes when the first is a high surrogate.
    std::optional<char32_t> readUnicodeEscape()
    {
        const auto unit = readUTF16Unit();
        if (!unit)
            return std::nullopt;
        if (*unit < 0xD800 || *unit > 0xDFFF)
            return *unit;
        // Only a high surrogate, 0xD800 to 0xDBFF, can open a pair. A low one that comes first
        // goes straight to the replacement character.
        if (*unit <= 0xDBFF && text_.compare(offset_, 2, "\\U") == 0) {
            const std::size_t pairStart = offset_;
            offset_ += 2;
            const auto low = readUTF16Unit();
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            if (low && *low >= 0xDC00 && *low <= 0xDFFF)
                return 0x10000 + ((static_cast<char32_t>(*unit) - 0xD800) << 10) + (*low - 0xDC00);
            offset_ = pairStart; // not a pair: the second escape is read on its own
        }
        return 0xFFFD;
    }

    std::optional<std::string> readQuoted()
    {
        if (!consume('"'))
            return std::nullopt;
        std::string text;
        while (offset_ < text_.size()) {
            const char c = text_[offset_++];
            if (c == '"')
                return text;
            if (c != '\\') {
                // Bytes are copied one by one, line breaks included. In valid UTF-8 no byte of a
                // multi-byte character equals a quote or a backslash, so none is mistaken for one.
                text += c;
                continue;
            }
            if (offset_ == text_.size())
                return std::nullopt;
            const char escaped = text_[offset_++];
            switch (escaped) {
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case 'U': {
                const auto character = readUnicodeEscape();
                if (!character)
                    return std::nullopt;
                appendUTF8(text, *character);
                break;
            }
            default:
                // For an escaped multi-byte character this adds the first byte, and the loop
                // copies the rest as plain text.
                text += escaped; // \" and \\ among them
                break;
            }
        }
        return std::nullopt; // never closed
    }

    std::string_view text_;
    std::size_t offset_ = 0;
};
} // namespace

std::optional<StringsTable> parseStringsTable(std::string_view text)
{
    // Checked up front because the parser copies bytes without looking at their coding.
    if (!isValidUTF8(text))
        return std::nullopt;
    return StringsTableParser(text).parse();
}
