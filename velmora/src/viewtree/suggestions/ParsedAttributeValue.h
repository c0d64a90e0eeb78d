#pragma once

#include <string>

namespace velmora {

// What a parser of the view tree's XML text reads back of an attribute's value: the text holds
// each value as appendEscapedAttributeValue writes it, which keeps every byte but those XML
// cannot carry (C0 controls but TAB, LF and CR, U+FFFE and U+FFFF become U+FFFD). Bytes that are
// no UTF-8 come back as they are, even an encoded surrogate, at which libxml2 would drop the rest
// of the element. Any thread.
std::string parsedAttributeValue(const std::string& value);

} // namespace velmora
