#pragma once

#include "ObjC/NSObject.h"

#include <cstdint>
#include <string>

/// What went wrong: a domain that scopes the code, the code, and a text for people.
/// Immutable, so any thread.
class NSError final : public NSObject {
public:
    NSError(std::string domain, std::int64_t code, std::string localizedDescription);

    const std::string& domain() const { return domain_; }
    std::int64_t code() const { return code_; }
    const std::string& localizedDescription() const { return localizedDescription_; }

    /// "Error Domain=<domain> Code=<code> "<localizedDescription>"".
    std::string description() const override;

private:
    const std::string domain_;
    const std::int64_t code_;
    const std::string localizedDescription_;
};
