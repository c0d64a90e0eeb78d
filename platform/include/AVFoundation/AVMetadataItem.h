#pragma once

#include "ObjC/NSObject.h"

#include <optional>
#include <string>

/// One piece of metadata about media: what it is ("common/title") and its value as text.
/// Immutable, so any thread.
class AVMetadataItem final : public NSObject {
public:
    AVMetadataItem(std::string identifier, std::optional<std::string> stringValue);

    const std::string& identifier() const { return identifier_; }
    /// None when the value is not text.
    const std::optional<std::string>& stringValue() const { return stringValue_; }

private:
    const std::string identifier_;
    const std::optional<std::string> stringValue_;
};
