#pragma once

#include <string_view>

namespace velmora {

// Whether text holds a lower-case letter (a Unicode scalar of the general category Ll). Bytes
// that are not UTF-8 are read as U+FFFD, which is no letter. Any thread.
bool containsLowercaseLetter(std::string_view text);

} // namespace velmora
