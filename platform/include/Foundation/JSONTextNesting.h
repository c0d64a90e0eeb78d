#pragma once

#include <cstddef>
#include <string_view>

/// Whether JSON text nests arrays and objects deeper than limit, counting the brackets outside
/// strings: a look that needs no parse, so a document too deep for later walks can be refused
/// before it is parsed. Malformed text is left for a parser to refuse.
bool isJSONTextNestedDeeperThan(std::string_view text, std::size_t limit);
