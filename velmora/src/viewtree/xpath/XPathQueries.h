#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The query texts that the selection code evaluates. Pure functions, any thread.

// query unchanged when it begins with "//", else "//" in front of it, so every evaluated query
// searches the whole tree: "/UIWindow" becomes "///UIWindow", which selects what "//UIWindow"
// selects.
std::string xPathWithDescendantPrefix(std::string_view query);

// Every element whose absolute frame holds the point, edges included.
std::string pointQuery(double x, double y);

} // namespace velmora
