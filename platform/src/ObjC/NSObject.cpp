#include "ObjC/NSObject.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

static std::atomic<std::uint64_t> lastSerial{0};

NSObject::NSObject()
    : serial_(lastSerial.fetch_add(1, std::memory_order_relaxed) + 1)
{
}

NSObject::~NSObject() = default;

// "velmora::demo::PosterCell" -> "PosterCell"; template arguments are dropped with the scope.
static std::string unqualifiedName(const std::string& name)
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

std::string NSObject::className() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return unqualifiedName(status == 0 && demangled ? demangled.get() : mangled);
}

std::string NSObject::description() const
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return "<" + className() + ": " + address + ">";
}
