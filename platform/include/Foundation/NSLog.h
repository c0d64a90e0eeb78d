#pragma once

#include <string>

/// Writes one line, unchanged, to standard error (with a line feed added) and to the system
/// log; the line is never read as a format. Lines of concurrent calls never mix on standard
/// error. Any thread.
void NSLog(const std::string& line);
