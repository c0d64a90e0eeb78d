#pragma once

#include <memory>

class NSBundle;

namespace velmora {

// The agent's own bundle, "Velmora.bundle" beside the library (the source tree's resources when
// the library runs from its build tree): the overlay's nibs, images and texts, and the version
// sent at registration. None when neither folder exists. Any thread.
std::shared_ptr<NSBundle> frameworkBundle();

} // namespace velmora
