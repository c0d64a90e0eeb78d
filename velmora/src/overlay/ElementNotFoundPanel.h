#pragma once

#include <UIKit/UIView.h>

#include <memory>

class UIImageView;
class UILabel;

namespace velmora {

// The notice's panel: the icon above the message, centred, with room around them; it grows
// with the message and is never smaller than its minimum. Main thread only.
class ElementNotFoundPanel final : public UIView {
public:
    struct Layout {
        static constexpr CGSize minimumSize {600, 300};
        static constexpr CGSize iconSize {100, 100};
        static constexpr double iconTop = 50;
        static constexpr double iconToMessage = 30;
        static constexpr double messageInset = 60;
        static constexpr double messageBottom = 50;
    };

    // Its subviews, as the nib connects them.
    std::shared_ptr<UIImageView> icon;
    std::shared_ptr<UILabel> message;

    CGSize intrinsicContentSize() const override;
};

} // namespace velmora
