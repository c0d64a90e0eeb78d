/*
 * Stores the shared URL as given, without checking it for null.
 */
#include "AVFoundation/AVContentProposal.h"

#include <utility>

AVContentProposal::AVContentProposal(std::shared_ptr<NSURL> URL)
    : URL_(std::move(URL))
{
}
