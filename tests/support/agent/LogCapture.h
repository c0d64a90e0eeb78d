#pragma once

#include "core/logging/Logger.h"
#include "core/logging/LoggerType.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// For agent tests: while it exists, the shared logger writes every call into this capture
/// instead of the system log. Restores the previous shared logger when it goes. Any thread.
class LogCapture {
public:
    struct Entry {
        velmora::LogLevel level;
        std::string file;
        std::string function;
        int line;
        std::string message;
    };

    LogCapture()
        : recorder_(std::make_shared<Recorder>())
        , previous_(velmora::Logger::shared())
    {
        auto logger = std::make_shared<velmora::Logger>();
        logger->setActiveLogger(recorder_);
        velmora::Logger::setShared(std::move(logger));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { velmora::Logger::setShared(previous_); }

    std::vector<Entry> entries() const { return recorder_->entries(); }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : entries())
            texts.push_back(entry.message);
        return texts;
    }
    bool contains(const std::string& message) const
    {
        const auto texts = messages();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    }
    /// Whether a message holds part anywhere.
    bool mentions(const std::string& part) const
    {
        const auto texts = messages();
        return std::any_of(texts.begin(), texts.end(),
            [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    std::size_t count(const std::string& message) const
    {
        const auto texts = messages();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), message));
    }

private:
    class Recorder final : public velmora::LoggerType {
    public:
        void write(velmora::LogLevel level, std::string_view file, std::string_view function, int line,
            const velmora::LogMessage& message) override
        {
            Entry entry {level, std::string(file), std::string(function), line, message()};
            std::scoped_lock lock(mutex_);
            entries_.push_back(std::move(entry));
        }
        void setFileWriter(std::shared_ptr<velmora::FileWriter>) override { }
        std::vector<Entry> entries() const
        {
            std::scoped_lock lock(mutex_);
            return entries_;
        }

    private:
        mutable std::mutex mutex_; // guards entries_
        std::vector<Entry> entries_;
    };

    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<velmora::Logger> previous_;
};
