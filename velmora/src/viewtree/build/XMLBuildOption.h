#pragma once

#include <string>
#include <utility>

namespace velmora {

// Which attributes each element of a build gets, and whether the build goes below its first
// view. A value; any thread.
class XMLBuildOption final {
public:
    enum class Case { basic, geometry, element, full, suggestions, selectors };

    static XMLBuildOption basic() { return XMLBuildOption(Case::basic, {}); }
    static XMLBuildOption geometry() { return XMLBuildOption(Case::geometry, {}); }
    static XMLBuildOption element() { return XMLBuildOption(Case::element, {}); }
    static XMLBuildOption full() { return XMLBuildOption(Case::full, {}); }
    static XMLBuildOption suggestions() { return XMLBuildOption(Case::suggestions, {}); }
    // The elements carry the attributes the query names, and "_id".
    static XMLBuildOption selectors(std::string query)
    {
        return XMLBuildOption(Case::selectors, std::move(query));
    }

    Case optionCase() const { return case_; }
    // The XPath query of selectors(); empty for the other cases.
    const std::string& query() const { return query_; }

    friend bool operator==(const XMLBuildOption&, const XMLBuildOption&) = default;

private:
    XMLBuildOption(Case optionCase, std::string query)
        : case_(optionCase)
        , query_(std::move(query))
    {
    }

    Case case_;
    std::string query_;
};

} // namespace velmora
