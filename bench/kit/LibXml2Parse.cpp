#include "kit/LibXml2Parse.h"

#include "kit/Figures.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

double parseSeconds(const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    xmlDoc* document = xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr, 97);
    const auto seconds = secondsSince(start);
    xmlFreeDoc(document);
    return seconds;
}

double parseAndEvaluateSeconds(const std::string& text, const std::string& query)
{
    const auto start = std::chrono::steady_clock::now();
    xmlDoc* document = xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr, 97);
    xmlXPathContext* context = xmlXPathNewContext(document);
    context->node = xmlDocGetRootElement(document);
    xmlXPathObject* result = xmlXPathEvalExpression(BAD_CAST query.c_str(), context);
    const auto seconds = secondsSince(start);
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
    return seconds;
}
