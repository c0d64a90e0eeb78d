#pragma once

#include "commands/AdminCmdSubtype.h"
#include "core/JSONObject.h"
#include "core/logging/Loggable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The replies of admin commands, sent on "passToAdmin". The result, element and value replies
// carry "uid" as text, the structure and pong replies as a number: the server reads both forms.
class AdminCommandResponse final : public Loggable {
public:
    // {"uid": text, "result": "failed"/"success"} and, for three subtypes, "type".
    static AdminCommandResponse result(bool failed, std::int64_t uid, std::optional<AdminCmdSubtype> subtype);
    // The result shape; when failed, "type": "elementNotFound" and nothing of the element,
    // otherwise the rebuilt element and "elementCount".
    static AdminCommandResponse element(
        const JSONObject& element, std::int64_t uid, bool failed, std::int64_t elementCount);
    // {"uid": text, "val": value}.
    static AdminCommandResponse value(const std::string& value, std::int64_t uid);
    // {"uid": number}, "type" as the result reply's, "structure": [structure] when one is given.
    static AdminCommandResponse structure(
        std::optional<JSONObject> structure, std::int64_t uid, std::optional<AdminCmdSubtype> subtype);
    // {"uid": number, "type": "pong"}.
    static AdminCommandResponse pong(std::int64_t uid);

    LogTag defaultLoggingTag() const override { return LogTag::network; }

    const JSONObject& json() const { return json_; }
    JSONObject& json() { return json_; }

    // Sets "elements" to the rebuilt elements, in order.
    void add(const std::vector<JSONObject>& elements);

    // The reply's element shape: "_id", "name", "flag", "selectors" (an object only; otherwise a
    // warning) and "info" with every entry but "selectors", "flag" and "_id".
    JSONObject rebuilding(const JSONObject& element) const;

private:
    AdminCommandResponse() = default;

    JSONObject json_ = JSONObject::object();
};

} // namespace velmora
