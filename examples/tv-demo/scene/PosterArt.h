#pragma once

#include <QuartzCore/CGSize.h>

#include <memory>

class UIImage;

namespace tvdemo {

// The art of poster number index: a sky, a sun and hills in colours of its own. Main thread.
std::shared_ptr<UIImage> makePosterArt(int index, CGSize size);

} // namespace tvdemo
