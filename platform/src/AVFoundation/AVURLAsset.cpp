/*
 * Stores the shared URL without opening or checking it.
 */
#include "AVFoundation/AVURLAsset.h"

#include <utility>

AVURLAsset::AVURLAsset(std::shared_ptr<NSURL> URL)
    : URL_(std::move(URL))
{
}
