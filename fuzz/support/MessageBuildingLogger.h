#pragma once

#include "core/logging/Logger.h"
#include "core/logging/LoggerType.h"

#include <memory>

// A log destination that builds every message and drops it: the message texts are made from
// the input too, so they are fuzzed with the rest, but nothing is written. Any thread.
class MessageBuildingLogger final : public velmora::LoggerType {
public:
    // Makes the shared logger write here; for a target's first input.
    static bool install()
    {
        auto logger = std::make_shared<velmora::Logger>();
        logger->setActiveLogger(std::make_shared<MessageBuildingLogger>());
        velmora::Logger::setShared(std::move(logger));
        return true;
    }

    void write(velmora::LogLevel, std::string_view, std::string_view, int,
        const velmora::LogMessage& message) override
    {
        (void)message();
    }
    void setFileWriter(std::shared_ptr<velmora::FileWriter>) override { }
};
