#include "viewtree/attributes/XMLTextEncoding.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace velmora {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// Each replacement runs over the whole text before the next one, as literal replacements do.
std::string replacingInOrder(std::string_view text, std::initializer_list<Replacement> replacements)
{
    std::string result(text);
    for (const auto& [target, replacement] : replacements) {
        std::size_t found = result.find(target);
        // Most texts hold none of the targets: they are not copied again for each.
        if (found == std::string::npos)
            continue;
        std::string next;
        next.reserve(result.size());
        std::size_t start = 0;
        for (; found != std::string::npos; found = result.find(target, start)) {
            next.append(result, start, found - start).append(replacement);
            start = found + target.size();
        }
        next.append(result, start, std::string::npos);
        result = std::move(next);
    }
    return result;
}

// Whether text holds any of "&", the double quote, "'", "<" and ">": one table pass, where the
// replacements would search five times.
bool holdsMarkup(std::string_view text)
{
    static constexpr auto markup = [] {
        std::array<bool, 256> isMarkup {};
        for (const unsigned char character : std::string_view("&\"'<>"))
            isMarkup[character] = true;
        return isMarkup;
    }();
    return std::any_of(text.begin(), text.end(),
        [](char character) { return markup[static_cast<unsigned char>(character)]; });
}

} // namespace

std::string xmlAttributeEncoded(std::string_view text)
{
    // Most texts are plain.
    if (!holdsMarkup(text))
        return std::string(text);
    return replacingInOrder(
        text, {{"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#x27;"}, {"<", "&lt;"}, {">", "&gt;"}});
}

std::string xmlAttributeDecoded(std::string_view text)
{
    return replacingInOrder(
        text, {{"&quot;", "\""}, {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}});
}

std::string xmlEscaped(std::string_view text)
{
    return replacingInOrder(
        text, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}});
}

} // namespace velmora
