#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using StringsTable = std::map<std::string, std::string>;

// A strings table in its text form, UTF-8:
//     /* comment */ "key" = "value"; // comment
// Quoted texts may hold \" \\ \n \t \r and \Uxxxx (a UTF-16 unit: a surrogate pair gives one
// character, a lone surrogate U+FFFD); any other escaped character stands for itself. A later
// entry for a key replaces an earlier one. None when the text breaks the form anywhere or is not UTF-8.
std::optional<StringsTable> parseStringsTable(std::string_view text);
