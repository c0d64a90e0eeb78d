#include "viewtree/xpath/XPathSelector.h"

namespace velmora {

namespace {

// path with every run of three or more "/" made "//", leaving the insides of quoted literals
// (an identifier may hold "///") as they are.
std::string collapsedSlashes(std::string_view path)
{
    std::string result;
    result.reserve(path.size());
    char openQuote = 0;
    std::size_t i = 0;
    while (i < path.size()) {
        const char c = path[i];
        if (openQuote != 0) {
            if (c == openQuote)
                openQuote = 0;
            result += c;
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            openQuote = c;
            result += c;
            ++i;
            continue;
        }
        if (c != '/') {
            result += c;
            ++i;
            continue;
        }
        std::size_t run = 0;
        while (i < path.size() && path[i] == '/')
            ++run, ++i;
        result.append(run >= 3 ? 2 : run, '/');
    }
    return result;
}

} // namespace

XPathSelector::XPathSelector(std::string_view path, std::vector<std::string> components)
    : path_(collapsedSlashes(path))
    , components_(std::move(components))
{
    for (auto& component : components_) {
        if (!component.starts_with('/'))
            component.insert(component.begin(), '/');
    }
}

std::string XPathSelector::visiblePath() const
{
    std::string joined;
    for (const auto& component : components_)
        joined += component;
    return joined;
}

std::string XPathSelector::path(std::size_t lastComponents) const
{
    if (components_.size() < lastComponents)
        return path_;
    std::string joined;
    for (std::size_t i = components_.size() - lastComponents; i < components_.size(); ++i)
        joined += isExceptionComponent(components_[i]) ? std::string("/") : components_[i];
    return joined;
}

bool XPathSelector::isExceptionComponent(std::string_view component)
{
    for (const auto& [exception, text] : RawValues<Exceptions>::table) {
        if (component.find(text) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace velmora
