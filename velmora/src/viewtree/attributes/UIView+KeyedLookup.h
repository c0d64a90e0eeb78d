#pragma once

#include <optional>
#include <string>
#include <string_view>

class UIView;

namespace velmora {

class ViewReading;

// The attribute text view gives for key. Every view answers "name" (its type name, or
// "VideoPlayer" for a video view), "flag" ("32", or "96" for a video view) and "_id" (its
// element identifier); buttons answer "color" with their title's colour, tab bars "tintColor"
// with none and "selectedImageTintColor" with their tint, table and collection cells "index"
// with their index path text and "reuseId" with their reuse identifier. Any other key is read
// by keyValueRead() and written by attributeText(). Texts that are not UTF-8 come back with
// U+FFFD in place of the bad bytes. Any thread.
std::optional<std::string> objectForKeyedSubscript(UIView& view, std::string_view key);
// The same for the view being read, with what the reading has worked out.
std::optional<std::string> objectForKeyedSubscript(ViewReading& reading, std::string_view key);

} // namespace velmora
