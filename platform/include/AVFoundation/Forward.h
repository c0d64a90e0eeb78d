/*
 * Declares these types without defining them, enough for code that only names pointers or
 * references.
 */
#pragma once

struct CMTime;
struct CMTimeRange;

class AVAsset;
class AVContentProposal;
class AVMetadataItem;
class AVNavigationMarkersGroup;
class AVPlayer;
class AVPlayerItem;
class AVPlayerLayer;
class AVPlayerViewController;
class AVTimedMetadataGroup;
class AVURLAsset;
