#include "viewtree/xpath/XPathQueries.h"

#include <Foundation/NumberText.h>

namespace velmora {

std::string xPathWithDescendantPrefix(std::string_view query)
{
    if (query.starts_with("//"))
        return std::string(query);
    return "//" + std::string(query);
}

std::string pointQuery(double x, double y)
{
    const std::string xText = doubleText(x);
    const std::string yText = doubleText(y);
    return "//*[(@leftAbsolute <= " + xText + " and\n@leftAbsolute + @width >= " + xText
        + ") and (@topAbsolute <= " + yText + "\nand @topAbsolute + @height >= " + yText + ")]";
}

} // namespace velmora
