#include "commands/UserPerceivedCharacters.h"

#include <Foundation/NSRegularExpression.h>

#include <algorithm>
#include <cstddef>

namespace velmora {

namespace {

// Bytes of text segmented at a time, unless one character is longer. Small, because the
// expression pairs a flag's regional indicators by counting every one before it in the piece: in
// a run of flags each character costs as much as the piece holds of them (50,000 flags take 3 s
// in pieces of 64 KiB, 20 ms in pieces of 256 bytes).
constexpr std::size_t pieceBytes = 256;

// At most size bytes of the front of text, ending where a code point begins: a piece cut inside
// one would not be UTF-8, and the expression matches nothing in such a text.
std::string_view codePointPrefix(std::string_view text, std::size_t size)
{
    std::size_t end = std::min(size, text.size());
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

void forEachUserPerceivedCharacter(std::string_view text, const std::function<void(std::string_view)>& visit)
{
    static const auto cluster = [] {
        std::string error;
        return NSRegularExpression::regularExpressionWithPattern(
            "\\X", NSRegularExpressionOptions::none, error);
    }();
    // The expression finds nothing in a text that is not UTF-8: one search checks it whole.
    if (!cluster || text.empty() || !cluster->firstMatch(text))
        return;
    std::size_t start = 0;
    std::size_t size = pieceBytes;
    while (start < text.size()) {
        const auto piece = codePointPrefix(text.substr(start), size);
        const bool isLastPiece = start + piece.size() == text.size();
        const auto matches = cluster->matchesInString(piece);
        // The characters cover the piece; its last one may go on past the piece's end, unless
        // the piece ends the text, so it is read again at the front of the next piece.
        const std::size_t whole = isLastPiece || matches.empty() ? matches.size() : matches.size() - 1;
        if (whole == 0) {
            if (isLastPiece || piece.empty())
                return; // nothing to find: not reached for UTF-8 text
            size *= 2; // one character fills the piece
            continue;
        }
        for (std::size_t i = 0; i < whole; ++i)
            visit(text.substr(start + matches[i].range.location, matches[i].range.length));
        start += matches[whole - 1].range.location + matches[whole - 1].range.length;
        size = pieceBytes;
    }
}

} // namespace velmora
