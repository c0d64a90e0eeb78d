#include "ObjC/TypeName.h"

#include "Foundation/NoDestructor.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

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

static std::string demangledUnqualifiedName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return withoutScopes(status == 0 && demangled ? demangled.get() : type.name());
}

namespace {
// The names worked out so far, one per type: demangling costs far more than a look-up, and
// a walk over a view tree asks for the same few class names again and again.
struct TypeNameCache {
    // Guards names. Entries are never removed, so references to them stay valid.
    std::shared_mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};
} // namespace

const std::string& unqualifiedTypeName(const std::type_info& type)
{
    static NoDestructor<TypeNameCache> cache;
    const std::type_index key(type);
    {
        std::shared_lock lock(cache->mutex);
        if (const auto found = cache->names.find(key); found != cache->names.end())
            return found->second;
    }
    std::string name = demangledUnqualifiedName(type);
    std::scoped_lock lock(cache->mutex);
    return cache->names.try_emplace(key, std::move(name)).first->second;
}
