#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// Appends the text of nlohmann's compact dump (ensure_ascii off) of a value, refusing on the way
// what the JSON writer refuses: a number that is not finite, text that is not UTF-8, binary or
// discarded values, nesting deeper than a limit. One walk both checks and writes, where a check
// before the dump would walk a big payload twice. Output is byte for byte the dump's.
class CompactJSONWriter {
public:
    CompactJSONWriter(std::string& text, std::size_t nestingLimit);
    CompactJSONWriter(const CompactJSONWriter&) = delete;
    CompactJSONWriter& operator=(const CompactJSONWriter&) = delete;

    // False when the value holds something refused; the text then holds part of it.
    bool write(const nlohmann::json& value) { return write(value, 1); }

private:
    bool write(const nlohmann::json& value, std::size_t depth);

    std::string& text_;
    std::size_t nestingLimit_;
};
