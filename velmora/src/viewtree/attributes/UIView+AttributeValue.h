#pragma once

#include "viewtree/attributes/XMLAttribute.h"

#include <optional>
#include <string>

class UIView;

namespace velmora {

class ViewReading;

// The text of attribute for view, read live by the attribute's group: the keyed lookup (with
// "tagInt", "color", "imageHash" and "keyboard" asked as "tag", "textColor", "image" and
// "keyboardType"), the font, the geometry (as double texts, "leftAbsolute" and "topAbsolute" in
// window coordinates), a host text view's text storage (not encoded), a stacked image's
// fingerprint, or the video readings. None means the element gets no such attribute; "" is an
// attribute with an empty value. Texts that are not UTF-8 come back with U+FFFD in place of the
// bad bytes. Any thread: every UIKit read is made on the main thread.
std::optional<std::string> attributeValue(UIView& view, XMLAttribute attribute);
// The same value for the view being read, with what the reading has worked out, written into
// `into`, whose storage is reused; false, with `into` empty, for none.
bool attributeValue(ViewReading& reading, XMLAttribute attribute, std::string& into);

} // namespace velmora
