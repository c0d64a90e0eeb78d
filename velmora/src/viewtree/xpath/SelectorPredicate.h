#pragma once

#include "core/JSONObject.h"
#include "viewtree/xpath/SelectorConditionKey.h"

#include <string>

namespace velmora {

// The XPath condition that one condition key of a selectors object states with value; the empty
// text for none: a value of another kind, an empty or unusable text. Pure, any thread.
//
// - "text": the trimmed text equals the element's "text" or "placeholder"; when the attribute
//   encoding changes the text, the encoded text is compared too, because those attributes hold
//   it encoded (a text-storage view holds it raw).
// - "position", "size": "left"/"top" or "width"/"height" equal the first two pieces of
//   "a,b"; each piece must be a number (blanks around it are kept as written).
// - "video": true only; the element is a video player.
// - "color": any attribute equals the colour's rgba text.
std::string selectorPredicate(SelectorConditionKey key, const JSONObject& value);

} // namespace velmora
