#pragma once

#include "QuartzCore/CALayer.h"

#include <memory>
#include <string>

class CGImage;

// The backing layer of an image view. A scaled image is the layer's contents, filling the
// bounds; a centred one is drawn at its own size in points, centred on the bounds and clipped
// to them. Main thread only.
class UIImageViewLayer final : public CALayer {
public:
    // A plain layer to whoever reads its class, as before it drew centred images.
    std::string className() const override { return "CALayer"; }

    // Shows bitmap (none: nothing) filling the bounds, or at size centred when centred.
    void showImage(std::shared_ptr<CGImage> bitmap, CGSize size, bool centred);

protected:
    void drawInContext(CGContext& context) const override;

private:
    std::shared_ptr<CGImage> centredImage_;
    CGSize centredSize_;
};
