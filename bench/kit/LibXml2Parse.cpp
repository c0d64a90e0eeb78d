#include "kit/LibXml2Parse.h"

#include "kit/Figures.h"

#include <libxml/parser.h>

double parseSeconds(const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    xmlDoc* document = xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr, 97);
    const auto seconds = secondsSince(start);
    xmlFreeDoc(document);
    return seconds;
}
