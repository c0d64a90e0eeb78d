#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The entity encodings the agent applies to texts before they go into the view-tree XML; the
// serializer escapes once more when it writes, and the parser undoes only that level. Pure
// functions, any thread.

// Attribute texts and stored XPaths: "&", the double quote, "'", "<" and ">", in that order
// ("&" first, so nothing is encoded twice; "'" as "&#x27;").
std::string xmlAttributeEncoded(std::string_view text);

// The exact inverse of xmlAttributeEncoded(): "&amp;" goes last, so an encoded "&lt;" comes
// back as "&lt;".
std::string xmlAttributeDecoded(std::string_view text);

// Video URL texts: "&", "<", ">", the double quote and "'" (as "&apos;"), in that order.
std::string xmlEscaped(std::string_view text);

} // namespace velmora
