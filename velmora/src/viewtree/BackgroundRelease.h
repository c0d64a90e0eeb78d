#pragma once

#include <memory>

namespace velmora {

// Drops a reference on a thread of its own, so that the caller need not wait while something
// large (a parsed view tree of tens of megabytes) is freed. The thing must be safe to free on any
// thread. Any thread.
void releaseInBackground(std::shared_ptr<void> object);

} // namespace velmora
