#pragma once

#include <string>

// Seconds libxml2 takes to parse text as the agent does (xmlReadMemory with the options 97),
// the yardstick of the view-tree benchmarks. The document is freed outside the time.
double parseSeconds(const std::string& text);
