/*
 * Draws layers into bitmap contexts from UIKit's context stack and hands the result out as images,
 * PNG bytes or failure text. Both drawing functions push a context, render, take the image, then
 * pop it, so the stack is left as found.
 */
#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UIImage.h>

#include <ostream>

std::shared_ptr<UIImage> makeSolidImage(CGSize size, const CGColor& color, double scale)
{
    auto layer = std::make_shared<CALayer>();
    layer->setFrame({CGPointZero, size});
    layer->setBackgroundColor(color);
    UIGraphicsBeginImageContextWithOptions(size, /*opaque=*/false, scale);
    if (const auto context = UIGraphicsGetCurrentContext())
        layer->renderInContext(*context);
    // Must come before the context is ended, since it reads the current one.
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

std::shared_ptr<UIImage> renderLayer(const CALayer& layer)
{
    UIGraphicsBeginImageContextWithOptions(layer.bounds().size, /*opaque=*/false, 1);
    if (const auto context = UIGraphicsGetCurrentContext())
        layer.renderInContext(*context);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

std::string pngBytes(const UIImage& image)
{
    const auto bytes = UIImagePNGRepresentation(image);
    // Copied as a range, since PNG data holds zero bytes.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void PrintTo(const CGImage::Pixel& pixel, std::ostream* stream)
{
    *stream << "rgba(" << int(pixel.red) << ',' << int(pixel.green) << ',' << int(pixel.blue) << ','
            << int(pixel.alpha) << ')';
}
