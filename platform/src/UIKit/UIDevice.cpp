/*
 * Holds the one device object and its system version text, which a mutex lets any thread read or
 * replace. Version checks compare numbers, not text.
 */
#include "UIKit/UIDevice.h"

#include "Foundation/NoDestructor.h"

#include <charconv>
#include <string_view>
#include <utility>

UIDevice& UIDevice::currentDevice()
{
    static NoDestructor<UIDevice> device;
    return *device;
}

std::string UIDevice::systemVersion() const
{
    std::scoped_lock lock(mutex_);
    return systemVersion_;
}

void UIDevice::setSystemVersion(std::string version)
{
    std::scoped_lock lock(mutex_);
    systemVersion_ = std::move(version);
}

// The number at the start of text, 0 when there is none; text moves past the next dot.
static int readVersionPart(std::string_view& text)
{
    // "17.4.1" gives 17 and leaves "4.1". A number too large for int counts as 0.
    int part = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), part);
    if (result.ec != std::errc())
        part = 0;
    const auto dot = text.find('.');
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    return part;
}

bool UIDevice::isSystemVersionAtLeast(int major, int minor) const
{
    const std::string version = systemVersion();
    // rest points into version, so that copy has to outlive the parsing.
    std::string_view rest = version;
    const int ownMajor = readVersionPart(rest);
    const int ownMinor = readVersionPart(rest);
    // Pairs compare the major number first: "9.3" is below 10.0, and "17" meets 17.0 but not 17.1.
    return std::pair(ownMajor, ownMinor) >= std::pair(major, minor);
}
