#pragma once

#include "AVFoundation/AVAsset.h"

#include <memory>

class NSURL;

/// The media at a URL. Immutable, so any thread.
class AVURLAsset : public AVAsset {
public:
    explicit AVURLAsset(std::shared_ptr<NSURL> URL);

    /// None only when the asset was made with none.
    const std::shared_ptr<NSURL>& URL() const { return URL_; }

private:
    const std::shared_ptr<NSURL> URL_;
};
