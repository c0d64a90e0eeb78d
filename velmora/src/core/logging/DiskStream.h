#pragma once

#include "core/JSONObject.h"
#include "core/logging/DiskFolder.h"
#include "core/logging/FileWriter.h"
#include "core/logging/LogFile.h"
#include "core/logging/LogLevel.h"
#include "core/logging/Loggable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

class NSOutputStream;

namespace velmora {

// The agent's diagnostics on disk: the log file "Logs/Logs.txt" and the dumps of built view
// trees in "XMLs" and "JSONs", under the app's caches folder. The caches folder is looked up
// once, at creation; every operation does nothing when there is none. The log file stays open
// for appending, so entries of many threads land whole. Failures are logged, never reported to
// the caller. Any thread.
class DiskStream final : public FileWriter, public Loggable {
public:
    DiskStream(LogTag defaultLoggingTag, LogLevel requiredLevel);

    LogTag defaultLoggingTag() const override { return defaultLoggingTag_; }
    LogLevel requiredLevel() const { return requiredLevel_; }

    // Appends one entry to the log file, whatever its level.
    void write(const std::string& msg) override;
    // Writes text as the dump "VELM+<date>.xml", unless level is below the required level.
    void writeXML(const std::string& text, LogLevel level);
    // Writes [dictionary] as the dump "VELM+<date>.json", unless level is below the required level.
    void writeJSON(const JSONObject& dictionary, LogLevel level);
    // Writes text, the JSON writer's text of a list, as that dump, as it is (its writer has made
    // it within the writer's limits); the same log lines as writeJSON().
    void writeJSONText(const std::string& text, LogLevel level);

    // The folder's path; none when the caches folder cannot be located.
    std::optional<std::string> folderURL(DiskFolder folder) const;
    void removeFolder(const std::string& path);
    void createFolder(const std::string& path);
    // Apply to "JSONs", "XMLs" and "Logs", in this order, skipping those that cannot be located.
    void removeFolders();
    void createFolders();

private:
    bool isBelowRequiredLevel(LogLevel level) const;
    // The JSON dump, its content written to the open stream by write.
    void writeJSON(LogLevel level, const std::function<std::error_code(NSOutputStream&)>& write);

    const LogTag defaultLoggingTag_;
    const LogLevel requiredLevel_;
    const std::optional<std::string> cachesFolder_;
    // Null when there is no caches folder.
    const std::unique_ptr<LogFile> logFile_;
};

} // namespace velmora
