#include "viewtree/xpath/XPathLiteral.h"

namespace velmora {

namespace {

constexpr char doubleQuote = '"';
constexpr char singleQuote = '\'';

void appendQuoted(std::string& literal, std::string_view piece)
{
    const char quote = piece.find(singleQuote) == std::string_view::npos ? singleQuote : doubleQuote;
    literal += quote;
    literal += piece;
    literal += quote;
}

} // namespace

std::string xPathStringLiteral(std::string_view text)
{
    if (text.find(doubleQuote) == std::string_view::npos)
        return std::string(1, doubleQuote).append(text).append(1, doubleQuote);

    constexpr std::string_view quoteArgument = "'\"'";
    std::string arguments;
    std::size_t argumentCount = 0;
    const auto addArgument = [&](auto append) {
        if (argumentCount++ > 0)
            arguments += ',';
        append();
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t quote = text.find(doubleQuote, start);
        const auto piece
            = text.substr(start, quote == std::string_view::npos ? text.size() - start : quote - start);
        if (!piece.empty())
            addArgument([&] { appendQuoted(arguments, piece); });
        if (quote == std::string_view::npos)
            break;
        addArgument([&] { arguments += quoteArgument; });
        start = quote + 1;
    }
    // concat() needs two arguments; one alone is the literal itself.
    if (argumentCount == 1)
        return arguments;
    return "concat(" + arguments + ")";
}

std::optional<std::string_view> textQuotedAlready(std::string_view text)
{
    // A lone single quote is no literal.
    if (text.size() < 2 || text.front() != singleQuote || text.find(doubleQuote) != std::string_view::npos)
        return std::nullopt;
    const auto rest = text.substr(1);
    const std::size_t next = rest.find(singleQuote);
    if (next == std::string_view::npos)
        return rest;
    if (next == rest.size() - 1)
        return rest.substr(0, next);
    return std::nullopt;
}

std::string xPathLiteral(std::string_view text)
{
    if (const auto quoted = textQuotedAlready(text))
        return std::string(1, singleQuote).append(*quoted).append(1, singleQuote);
    return xPathStringLiteral(text);
}

} // namespace velmora
