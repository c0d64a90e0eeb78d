/*
 * Carries a domain, a code and a message, and joins them into one line, with the message quoted
 * but not escaped.
 */
#include "Foundation/NSError.h"

#include <utility>

NSError::NSError(std::string domain, std::int64_t code, std::string localizedDescription)
    : domain_(std::move(domain))
    , code_(code)
    , localizedDescription_(std::move(localizedDescription))
{
}

std::string NSError::description() const
{
    return "Error Domain=" + domain_ + " Code=" + std::to_string(code_) + " \"" + localizedDescription_
        + "\"";
}
