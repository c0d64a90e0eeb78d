#include "kit/LibXml2Parse.h"

#include "kit/Figures.h"

#include <libxml/parser.h>

xml::Doc parseAsTheAgentDoes(const std::string& text)
{
    return xml::Doc(xmlReadMemory(text.c_str(), static_cast<int>(text.size() + 1), "", nullptr,
        XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

LibXml2Evaluation parseAndEvaluate(const std::string& text, const std::string& query)
{
    LibXml2Evaluation evaluation;
    evaluation.document = parseAsTheAgentDoes(text);
    evaluation.context.reset(xmlXPathNewContext(evaluation.document.get()));
    evaluation.context->node = xmlDocGetRootElement(evaluation.document.get());
    evaluation.result.reset(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.c_str()), evaluation.context.get()));
    return evaluation;
}

double parseSeconds(const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    const auto document = parseAsTheAgentDoes(text);
    return secondsSince(start);
}

double parseAndEvaluateSeconds(const std::string& text, const std::string& query)
{
    const auto start = std::chrono::steady_clock::now();
    const auto evaluation = parseAndEvaluate(text, query);
    return secondsSince(start);
}
