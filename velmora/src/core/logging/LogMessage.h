#pragma once

#include <functional>
#include <string>

namespace velmora {

// Produces a log call's message; run only when the call is actually written.
using LogMessage = std::function<std::string()>;

} // namespace velmora
