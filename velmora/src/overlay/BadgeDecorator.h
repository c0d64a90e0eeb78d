#pragma once

#include <memory>
#include <string>

class UIColor;
class UIImage;

namespace velmora {

// What a badge shows for a status: its text, the dot's colour, whether the dot blinks and the
// icon shown instead of the dot. Equal when the texts, the blinking and the colours' rgba texts
// are, and the icons are both absent or the same object.
struct BadgeDecorator {
    std::string message;
    std::shared_ptr<UIColor> tintColor;
    bool blinking = false;
    std::shared_ptr<UIImage> icon;

    friend bool operator==(const BadgeDecorator& a, const BadgeDecorator& b);
};

} // namespace velmora
