#include "UIKit/UINavigationBar.h"

double UINavigationBar::barHeight() const
{
    return 145;
}
