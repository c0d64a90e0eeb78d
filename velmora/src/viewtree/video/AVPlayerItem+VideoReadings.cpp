/*
 * Turns readings of a player item into plain values: times into whole milliseconds, URLs into
 * XML-escaped text, and lists into whether they hold anything.
 */
#include "velmora/VelmoraVideoGrabbing.h"

#include "viewtree/attributes/TruncatedInteger.h"
#include "viewtree/attributes/XMLTextEncoding.h"

#include <AVFoundation/AVContentProposal.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/AVURLAsset.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSURL.h>

#include <cmath>

namespace velmora {

namespace {

// Cut toward zero; a time without a finite number of seconds (invalid, indefinite, infinite)
// is 0, and one beyond the 64-bit range of milliseconds saturates.
std::int64_t milliseconds(const CMTime& time)
{
    const double seconds = CMTimeGetSeconds(time);
    // Tested before scaling because NaN and infinity have no integer value; the indefinite
    // duration of a live stream gives 0 this way.
    if (!std::isfinite(seconds))
        return 0;
    // Scaling comes before cutting, which keeps the milliseconds: 1.2345 seconds gives 1234, not
    // 1000.
    return truncatedInteger(seconds * 1000);
}

std::optional<std::string> escapedText(const std::shared_ptr<NSURL>& URL)
{
    if (!URL)
        return std::nullopt;
    // Both URL readings pass through here, so their callers get text that is already escaped and
    // must not escape it again.
    return xmlEscaped(URL->absoluteString());
}

} // namespace

std::int64_t videoDuration(const AVPlayerItem& item)
{
    return milliseconds(item.duration());
}

std::int64_t videoPosition(const AVPlayerItem& item)
{
    return milliseconds(item.currentTime());
}

std::optional<std::string> videoURL(const AVPlayerItem& item)
{
    // The cast gives null for an asset that is not made from a URL, such as a composition, and
    // then there is no address to report.
    const auto asset = std::dynamic_pointer_cast<AVURLAsset>(item.asset());
    if (!asset)
        return std::nullopt;
    return escapedText(asset->URL());
}

std::optional<std::string> nextContentProposalURL(const AVPlayerItem& item)
{
    const auto proposal = item.nextContentProposal();
    if (!proposal)
        return std::nullopt;
    // A proposal may come without a URL, so the result can be none even here.
    return escapedText(proposal->URL());
}

bool hasExternalMetadata(const AVPlayerItem& item)
{
    return !item.externalMetadata().empty();
}

bool hasNavigationMarkerGroups(const AVPlayerItem& item)
{
    return !item.navigationMarkerGroups().empty();
}

} // namespace velmora
