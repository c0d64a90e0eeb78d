#pragma once

#include "ObjC/NSObject.h"

/// Media that an AVPlayerItem plays. The base class stands for assets that are not read from
/// a URL (compositions, streams made in the app); AVURLAsset is the one read from a URL.
/// Immutable, so any thread.
class AVAsset : public NSObject {
public:
    AVAsset() = default;
};
