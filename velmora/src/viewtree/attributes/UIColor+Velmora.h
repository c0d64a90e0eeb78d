#pragma once

#include <memory>
#include <string>
#include <string_view>

class UIColor;

namespace velmora {

// Colours as the agent writes and reads them: the "rgba(R,G,B,A)" text of attribute values and
// styles, and the colour patterns a server writes in selectors. Any thread.

// "rgba(" R "," G "," B "," A ")", no spaces: R, G and B are the components times 255, cut
// toward zero ("rgba(127,0,255,0.25)"; extended components give values outside 0 to 255, NaN
// gives 0 and the rest saturate at the integer range); A is the alpha as a double text. A
// colour without components reads as all zeros.
std::string rgbaText(const UIColor& color);

// The colour of an rgb or rgba pattern ("rgb(255, 0, 0)", "rgba(0,0,255,0.5)") or of a "#"
// hexadecimal pattern ("#FF000080"); none for anything else ("red", "FF0000", "#F00").
std::shared_ptr<UIColor> velmora_initWithPattern(std::string_view pattern);

// The colour of six (RRGGBB, with alpha) or eight (RRGGBBAA, whose alpha wins) hexadecimal
// digits, after white space at the ends and every "#" are dropped; none for another length or
// when no hexadecimal number starts the text.
std::shared_ptr<UIColor> initWithHex(std::string_view hex, double alpha);

} // namespace velmora
