#include "core/FrameworkBundle.h"

#include <Foundation/NSBundle.h>

namespace velmora {

std::shared_ptr<NSBundle> frameworkBundle()
{
    // Any symbol of this library tells where the library is.
    static const std::shared_ptr<NSBundle> bundle = NSBundle::bundleBesideLibraryContaining(
        reinterpret_cast<const void*>(&frameworkBundle), "Velmora.bundle", VELMORA_SOURCE_BUNDLE_DIR);
    return bundle;
}

} // namespace velmora
