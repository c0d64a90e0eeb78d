#include "viewtree/XMLTextEncoding.h"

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

} // namespace

std::string xmlAttributeEncoded(std::string_view text)
{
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
