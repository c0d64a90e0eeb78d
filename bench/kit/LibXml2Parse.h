#pragma once

#include <string>

// Seconds libxml2 takes to parse text as the agent does (xmlReadMemory with the options 97),
// the yardstick of the view-tree benchmarks. The document is freed outside the time, before it
// returns.
double parseSeconds(const std::string& text);

// Seconds libxml2 takes to parse text and evaluate query with the root element as context
// node, as the agent does; what they made is freed outside the time, before it returns.
double parseAndEvaluateSeconds(const std::string& text, const std::string& query);
