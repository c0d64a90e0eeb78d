#pragma once

#include "core/JSONObject.h"
#include "core/commands/CommandType.h"
#include "core/commands/SocketCommandProtocol.h"
#include "core/commands/SocketsProtocol.h"

#include <mutex>
#include <string>
#include <vector>

/// For agent tests: a sockets interface that records what is sent, in order. Any thread.
class RecordingSockets final : public velmora::SocketsProtocol {
public:
    struct Sent {
        std::string event;
        velmora::JSONObject payload;
        std::string message;
    };

    void sendResponse(const velmora::JSONObject& json, const velmora::SocketCommandProtocol& sender) override
    {
        record({velmora::replyEventName(sender.type()), json, {}});
    }
    void emit(const std::string& socket, const velmora::JSONObject& payload) override
    {
        record({socket, payload, {}});
    }
    void emitMessage(const std::string& socket, const std::string& message) override
    {
        record({socket, velmora::JSONObject(), message});
    }

    std::vector<Sent> sent() const
    {
        std::scoped_lock lock(mutex_);
        return sent_;
    }
    std::size_t count() const
    {
        std::scoped_lock lock(mutex_);
        return sent_.size();
    }

private:
    void record(Sent sent)
    {
        std::scoped_lock lock(mutex_);
        sent_.push_back(std::move(sent));
    }

    mutable std::mutex mutex_; // guards sent_
    std::vector<Sent> sent_;
};
