/*
 * Looks texts up in the framework bundle and caches the overlay's own ones. The macro turns each
 * name and key into an accessor whose local static holds the result, while localizedText itself
 * looks the key up on each call.
 */
#include "overlay/LocalizedTexts.h"

#include "core/FrameworkBundle.h"

#include <Foundation/NSBundle.h>

namespace velmora {

std::string localizedText(const std::string& key)
{
    const auto bundle = frameworkBundle();
    // Without a bundle the key serves as the text, so callers still get something to show.
    return bundle ? bundle->localizedStringForKey(key, "", "") : key;
}

// One function per text: the static makes each lookup happen once, thread-safely.
#define VELMORA_LOCALIZED_TEXT(function, key)                                                                \
    const std::string& LocalizedTexts::function()                                                            \
    {                                                                                                        \
        static const std::string text = localizedText(key);                                                  \
        return text;                                                                                         \
    }

// Whatever the first call yields is kept, a fallback key included. The returned reference points
// to the static, so callers may hold on to it without copying.
VELMORA_LOCALIZED_TEXT(elementNotFoundMsg, "ElementNotFoundMsg")
VELMORA_LOCALIZED_TEXT(offline, "Offline")
VELMORA_LOCALIZED_TEXT(connecting, "Connecting")
VELMORA_LOCALIZED_TEXT(quillboxOffline, "QuillboxOffline")
VELMORA_LOCALIZED_TEXT(controllerOffline, "ControllerOffline")
VELMORA_LOCALIZED_TEXT(disabled, "Disabled")
VELMORA_LOCALIZED_TEXT(ready, "Ready")
VELMORA_LOCALIZED_TEXT(presentation, "Presentation")
VELMORA_LOCALIZED_TEXT(inProgress, "InProgress")
VELMORA_LOCALIZED_TEXT(connected, "Connected")
VELMORA_LOCALIZED_TEXT(inUse, "InUse")

#undef VELMORA_LOCALIZED_TEXT

} // namespace velmora
