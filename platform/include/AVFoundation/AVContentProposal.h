#pragma once

#include "ObjC/NSObject.h"

#include <memory>

class NSURL;

/// The content the app proposes to play after the current item, as the next episode.
/// Immutable, so any thread.
class AVContentProposal final : public NSObject {
public:
    explicit AVContentProposal(std::shared_ptr<NSURL> URL);

    /// Where the proposed content is; none when the proposal names no URL.
    const std::shared_ptr<NSURL>& URL() const { return URL_; }

private:
    const std::shared_ptr<NSURL> URL_;
};
