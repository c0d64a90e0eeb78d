#include "ObjC/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

static std::string withoutScopes(const std::string& name)
{
    int depth = 0;
    std::size_t start = 0;
    std::size_t end = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') {
            if (depth == 0)
                end = i;
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            end = name.size();
            ++i;
        }
    }
    return name.substr(start, end - start);
}

std::string unqualifiedTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return withoutScopes(status == 0 && demangled ? demangled.get() : type.name());
}
