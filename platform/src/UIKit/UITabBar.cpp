#include "UIKit/UITabBar.h"

double UITabBar::barHeight() const
{
    return 140;
}
