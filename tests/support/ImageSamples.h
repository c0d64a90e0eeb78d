#pragma once

#include <QuartzCore/CGColor.h>
#include <QuartzCore/CGImage.h>
#include <QuartzCore/CGSize.h>

#include <iosfwd>
#include <memory>
#include <string>

class CALayer;
class UIImage;

/// An image of one colour, drawn through an image context at scale. Main thread only.
std::shared_ptr<UIImage> makeSolidImage(CGSize size, const CGColor& color, double scale = 1);

/// layer drawn into a transparent image context of its bounds' size at scale 1; none when no
/// context can be made. Main thread only.
std::shared_ptr<UIImage> renderLayer(const CALayer& layer);

/// The PNG bytes of image as a string, for TemporaryDirectory::writeFile(); empty when it has
/// none.
std::string pngBytes(const UIImage& image);

/// Shows a pixel in failure messages as "rgba(r,g,b,a)".
void PrintTo(const CGImage::Pixel& pixel, std::ostream* stream);
