#include "viewtree/attributes/VelmoraKVC.h"

#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UITextField.h>

namespace velmora {

std::optional<KeyValue> velmoraKVCValue(UIView& view, std::string_view key)
{
    // The key before the type test: most reads are neither.
    if (key != "keyboardType" && key != "image")
        return std::nullopt;
    if (const auto* textField = dynamic_cast<const UITextField*>(&view); textField && key == "keyboardType")
        return KeyValue(static_cast<std::int64_t>(textField->keyboardType()));
    if (const auto* imageView = dynamic_cast<const UIImageView*>(&view); imageView && key == "image") {
        if (const auto& image = imageView->image())
            return KeyValue(ObjCValue::object(image));
        const auto& frames = imageView->animationImages();
        return KeyValue(frames.empty() ? ObjCValue() : ObjCValue::object(frames.front()));
    }
    return std::nullopt;
}

} // namespace velmora
