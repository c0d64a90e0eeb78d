#pragma once

#include "core/JSONObject.h"
#include "core/logging/Loggable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A selectors object from a request, turned into one XPath over the view-tree XML and the index
// of the hit to take. Never fails: values of the wrong kind and unusable texts add no condition.
// A value; any thread.
class SelectorsModel final : public Loggable {
public:
    explicit SelectorsModel(JSONObject selectors);

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    const std::string& xPath() const { return xPath_; }
    // Zero-based; none means the first hit. Negative (from "ifMultipleFoundReturn" 0 or less)
    // finds nothing; a value whose predecessor does not fit 64 bits saturates and finds nothing.
    std::optional<std::int64_t> xPathReturnIdx() const { return xPathReturnIdx_; }
    // The object exactly as received.
    const JSONObject& selectors() const { return selectors_; }

    // The base "xpath" (or "//*") with the conditions in brackets: the "attributes" tests first,
    // then one condition per condition key. "css" is ignored silently; any other unknown key is
    // logged and ignored.
    std::string parse(const JSONObject& xpath) const;

    // The "attributes" text as XPath tests joined with " and ", each with "@" in front: the text
    // is cut at the commas that follow a digit or a quote, outside quoted values only, so
    // "text='Play', tagInt=3" gives "@text='Play' and @tagInt=3" and "name='1,2'" stays one test.
    std::string normalizeStringified(std::string_view attrs) const;

private:
    std::string xPath_;
    std::optional<std::int64_t> xPathReturnIdx_;
    JSONObject selectors_;
};

} // namespace velmora
