/*
 * Registers the overlay's nib builders on a bundle, so that loading a nib by name runs code that
 * makes the views.
 */
#include "overlay/OverlayNibs.h"

#include "core/FrameworkBundle.h"

#include <Foundation/NSBundle.h>

#include <mutex>
#include <string>

namespace velmora {

void registerOverlayNibs(const std::shared_ptr<NSBundle>& bundle)
{
    if (!bundle)
        return;
    // Weakly: the builders are kept by the bundle itself.
    const std::weak_ptr<NSBundle> weakBundle = bundle;
    // The weak pointer is locked at each load; a strong one would form a cycle and keep the bundle
    // alive for good.
    bundle->registerNib(std::string(badgeNibName),
        [weakBundle](const std::shared_ptr<NSObject>&) { return buildBadgeNib(weakBundle.lock()); });
    bundle->registerNib(std::string(elementNotFoundNibName), [weakBundle](const std::shared_ptr<NSObject>&) {
        return buildElementNotFoundNib(weakBundle.lock());
    });
    bundle->registerNib(std::string(previewMessageNibName),
        [](const std::shared_ptr<NSObject>&) { return buildPreviewMessageNib(); });
}

std::shared_ptr<NSBundle> overlayBundle()
{
    static std::once_flag registered;
    auto bundle = frameworkBundle();
    // Concurrent callers wait here until the first registration ends, so none gets the bundle
    // while it is half done.
    std::call_once(registered, [&] { registerOverlayNibs(bundle); });
    return bundle;
}

} // namespace velmora
