#pragma once

#include <QuartzCore/CGSize.h>

#include <memory>
#include <string>

class UIButton;

namespace tvdemo {

// A button of the sample app: a rounded card of that size, light when focused, its title in
// the medium system font. Main thread only.
std::shared_ptr<UIButton> makeDemoButton(
    const std::string& title, const char* identifier, CGSize size, bool focused);

} // namespace tvdemo
