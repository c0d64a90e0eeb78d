/*
 * Replaces the stored text, on the main thread only.
 */
#include "UIKit/NSTextStorage.h"

#include "Foundation/NSThread.h"

void NSTextStorage::setString(std::string string)
{
    assertMainThread();
    string_ = std::move(string);
}
