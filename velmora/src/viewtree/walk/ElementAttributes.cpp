/*
 * Copies the present values into an owned map, hinting the end because forEach yields names
 * ascending.
 */
#include "viewtree/walk/ElementAttributes.h"

namespace velmora {

XMLAttributeMap ElementAttributes::map() const
{
    XMLAttributeMap values;
    forEach([&](XMLAttribute attribute, const std::string& value) {
        values.emplace_hint(values.end(), std::string(rawValue(attribute)), value);
    });
    return values;
}

} // namespace velmora
