#pragma once

#include <Foundation/LibXml2Handles.h>

#include <string>

// libxml2 doing what the agent does with a tree's text, the yardstick of the view-tree
// benchmarks.

// text parsed as the agent parses it: XML_PARSE_RECOVER | XML_PARSE_NOERROR | XML_PARSE_NOWARNING.
xml::Doc parseAsTheAgentDoes(const std::string& text);

// text parsed so, and query evaluated with the root element as context node; freed in the
// right order when it goes.
struct LibXml2Evaluation {
    xml::Doc document;
    xml::XPathContext context;
    xml::XPathObject result;
};
LibXml2Evaluation parseAndEvaluate(const std::string& text, const std::string& query);

// Seconds the parse of text takes; the document is freed outside the time, before it returns.
double parseSeconds(const std::string& text);

// Seconds the parse of text and the evaluation of query take; what they made is freed outside
// the time, before it returns.
double parseAndEvaluateSeconds(const std::string& text, const std::string& query);
