#pragma once

#include <string>
#include <string_view>

namespace velmora {

// U+FFFD REPLACEMENT CHARACTER, in UTF-8: what stands for bytes a text cannot carry.
inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// text with every ill-formed UTF-8 sequence replaced by U+FFFD (one per maximal ill-formed
// subpart, as Unicode recommends). Texts read from the app are bytes; one that is not UTF-8
// would make the JSON writer refuse the whole reply it is part of. A valid text is returned as
// it is, without a copy. Any thread.
std::string validUTF8(std::string text);
// The same, in place: a valid text is left as it is, without a move.
void makeValidUTF8(std::string& text);

} // namespace velmora
