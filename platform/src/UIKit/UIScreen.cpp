#include "UIKit/UIScreen.h"

#include "Foundation/NoDestructor.h"

UIScreen& UIScreen::mainScreen()
{
    static NoDestructor<UIScreen> screen;
    return *screen;
}

CGRect UIScreen::bounds() const
{
    std::scoped_lock lock(mutex_);
    return bounds_;
}

void UIScreen::setBounds(const CGRect& bounds)
{
    std::scoped_lock lock(mutex_);
    bounds_ = bounds;
}
