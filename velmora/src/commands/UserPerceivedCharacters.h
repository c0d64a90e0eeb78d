#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The user-perceived characters (extended grapheme clusters) of a UTF-8 text, in order, so that
// a base letter with its combining marks or a joined emoji is typed as one key; none for a text
// that is not valid UTF-8.
std::vector<std::string> userPerceivedCharacters(std::string_view text);

} // namespace velmora
