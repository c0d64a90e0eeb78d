#include "viewtree/attributes/UIView+UndefinedKey.h"

#include "core/logging/Logger.h"

#include <UIKit/UIView.h>

#include <atomic>
#include <cassert>
#include <mutex>
#include <string>

namespace velmora {

ObjCValue valueForUndefinedKey(const UIView& view, std::string_view key)
{
    if (key != "keyboardType") {
        VELM_LOG_AS("ViewLogger", LogTag::interactor, LogLevel::error,
            "KVC undefined key: " + std::string(key) + " on type " + view.className());
    }
    return {};
}

void installUndefinedKeyOverride()
{
    // Asked before every attribute read: the usual answer costs one load.
    static std::atomic<bool> done {false};
    if (done.load(std::memory_order_acquire))
        return;
    static std::once_flag installed;
    std::call_once(installed, [] {
        const bool replaced = UIView::replaceMethod(
            "valueForUndefinedKey:", UIViewUndefinedKeyImplementation(&valueForUndefinedKey));
        // The selector is one of UIView's own: replacing it cannot fail.
        assert(replaced && "valueForUndefinedKey: missing from UIView's method table");
        (void)replaced;
    });
    done.store(true, std::memory_order_release);
}

} // namespace velmora
