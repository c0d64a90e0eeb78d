/*
 * Computes the panel's natural size from its message, never below the minimum.
 */
#include "overlay/ElementNotFoundPanel.h"

#include <UIKit/UILabel.h>

#include <algorithm>

namespace velmora {

CGSize ElementNotFoundPanel::intrinsicContentSize() const
{
    if (!message)
        return Layout::minimumSize;
    const CGSize text = message->intrinsicContentSize();
    // A 500 by 80 text gives 500 + 2 * 60 = 620 wide and 50 + 100 + 30 + 80 + 50 = 310 high; a 400
    // by 40 text gives the minimum, 600 by 300.
    return {std::max(Layout::minimumSize.width, text.width + 2 * Layout::messageInset),
        std::max(Layout::minimumSize.height,
            Layout::iconTop + Layout::iconSize.height + Layout::iconToMessage + text.height
                + Layout::messageBottom)};
}

} // namespace velmora
