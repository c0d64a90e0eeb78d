#pragma once

#include <memory>

class UIColor;

namespace tvdemo {

// The sample app's colours.
std::shared_ptr<UIColor> backgroundColor();
std::shared_ptr<UIColor> barColor();
std::shared_ptr<UIColor> accentColor();
std::shared_ptr<UIColor> textColor();
std::shared_ptr<UIColor> secondaryTextColor();

} // namespace tvdemo
