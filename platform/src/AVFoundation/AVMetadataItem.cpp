/*
 * Stores an identifier with an optional string value, both moved in unchecked.
 */
#include "AVFoundation/AVMetadataItem.h"

#include <utility>

AVMetadataItem::AVMetadataItem(std::string identifier, std::optional<std::string> stringValue)
    : identifier_(std::move(identifier))
    , stringValue_(std::move(stringValue))
{
}
