#pragma once

#include <functional>
#include <string_view>

namespace velmora {

// Calls visit with each user-perceived character (extended grapheme cluster) of a UTF-8 text, in
// order, so that a base letter with its combining marks or a joined emoji is typed as one key;
// with none for a text that is not valid UTF-8. Each character is a view into text. The text is
// read in pieces of bounded size, so a long one needs no more memory than a short one.
void forEachUserPerceivedCharacter(std::string_view text, const std::function<void(std::string_view)>& visit);

} // namespace velmora
