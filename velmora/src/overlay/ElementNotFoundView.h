#pragma once

#include <UIKit/UIView.h>

#include <memory>

class UIImageView;
class UILabel;

namespace velmora {

// The element-not-found notice: a full-screen backdrop with a panel that carries an icon and a
// message. Loaded from the nib "ElementNotFoundView", which connects every outlet.
// Main thread only.
class ElementNotFoundView : public UIView {
public:
    // Outlets.
    std::shared_ptr<UIImageView> imgIcon;
    std::shared_ptr<UIView> vwShaped;
    std::shared_ptr<UILabel> lblMsg;

    // The panel's corner radius per point of its width.
    double coefCornerR = 0;
};

} // namespace velmora
