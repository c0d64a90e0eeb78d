#include "core/logging/DiskStream.h"

#include <Foundation/JSONTextNesting.h>
#include <Foundation/NSDate.h>
#include <Foundation/NSFileManager.h>
#include <Foundation/NSJSONSerialization.h>
#include <Foundation/NSOutputStream.h>
#include <Foundation/NSSearchPathForDirectoriesInDomains.h>
#include <Foundation/NSURL.h>

#include <string_view>
#include <system_error>

namespace velmora {

constexpr DiskFolder folderOrder[] = {DiskFolder::jsons, DiskFolder::xmls, DiskFolder::logs};

// How a message quotes a location: the file URL's text.
static std::string urlText(const std::string& path)
{
    const auto url = NSURL::fileURLWithPath(path);
    return url ? url->absoluteString() : path;
}

// "VELM+2024-03-05 13:07:09 +0000.xml": the UTC second of writing, so two dumps of one kind in
// the same second share a name and the later replaces the earlier.
static std::string dumpFileName(std::string_view extension)
{
    return "VELM+" + NSDate::date().description() + std::string(extension);
}

// The last caches folder of the user domain; none when there is none.
static std::optional<std::string> lookUpCachesFolder()
{
    const auto caches
        = NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, /*expandTilde=*/true);
    if (caches.empty())
        return std::nullopt;
    return caches.back();
}

static std::string folderPath(const std::string& cachesFolder, DiskFolder folder)
{
    return cachesFolder + "/" + std::string(folderName(folder));
}

// [value] to stream: the text and the refusals of writing that array, without copying a
// structure of many megabytes into one.
static std::error_code writeInArray(const JSONObject& value, NSOutputStream& stream)
{
    if (!value.is_structured())
        return NSJSONSerialization::writeJSONObject(JSONObject::array({value}), stream);
    // Inside the array everything nests one level deeper.
    const auto text = NSJSONSerialization::dataWithJSONObject(value);
    if (!text || isJSONTextNestedDeeperThan(*text, NSJSONSerialization::maximumNestingDepth - 1))
        return std::make_error_code(std::errc::invalid_argument);
    for (const std::string_view part :
        {std::string_view("["), std::string_view(*text), std::string_view("]")}) {
        if (const auto error = stream.write(part))
            return error;
    }
    return {};
}

DiskStream::DiskStream(LogTag defaultLoggingTag, LogLevel requiredLevel)
    : defaultLoggingTag_(defaultLoggingTag)
    , requiredLevel_(requiredLevel)
    , cachesFolder_(lookUpCachesFolder())
    , logFile_(cachesFolder_
              ? std::make_unique<LogFile>(folderPath(*cachesFolder_, DiskFolder::logs) + "/Logs.txt")
              : nullptr)
{
}

bool DiskStream::isBelowRequiredLevel(LogLevel level) const
{
    return static_cast<int>(requiredLevel_) > static_cast<int>(level);
}

std::optional<std::string> DiskStream::folderURL(DiskFolder folder) const
{
    if (!cachesFolder_)
        return std::nullopt;
    return folderPath(*cachesFolder_, folder);
}

void DiskStream::removeFolder(const std::string& path)
{
    if (const auto error = NSFileManager::defaultManager().removeItemAtPath(path))
        VELM_LOG(LogLevel::error, "Can't remove item at " + urlText(path));
}

void DiskStream::createFolder(const std::string& path)
{
    if (const auto error
        = NSFileManager::defaultManager().createDirectoryAtPath(path, /*withIntermediateDirectories=*/false))
        VELM_LOG(LogLevel::error, "Can't create item at " + urlText(path));
}

void DiskStream::removeFolders()
{
    for (const auto folder : folderOrder) {
        if (const auto path = folderURL(folder))
            removeFolder(*path);
    }
}

void DiskStream::createFolders()
{
    for (const auto folder : folderOrder) {
        if (const auto path = folderURL(folder))
            createFolder(*path);
    }
}

void DiskStream::write(const std::string& msg)
{
    if (!logFile_)
        return;
    // Logged after append() has let go of the file's lock; the console does not hand these
    // reports back to this writer.
    const auto failure = logFile_->append(msg);
    if (!failure)
        return;
    if (failure->step == LogFile::Failure::Step::open)
        VELM_LOG(LogLevel::debug, "Can't open fileHandle " + failure->error.message());
    else
        VELM_LOG(LogLevel::debug, "Can't write message to a file on disk");
}

void DiskStream::writeXML(const std::string& text, LogLevel level)
{
    if (isBelowRequiredLevel(level))
        return;
    const auto folder = folderURL(DiskFolder::xmls);
    if (!folder)
        return;
    const std::string file = *folder + "/" + dumpFileName(".xml");
    VELM_LOG(LogLevel::debug, "try to save xml in " + urlText(file));
    if (const auto error = NSFileManager::defaultManager().writeString(text, file))
        VELM_LOG(LogLevel::debug, "Can't write XML to file on disk");
    else
        VELM_LOG(LogLevel::debug, "xml saved in " + urlText(file));
}

void DiskStream::writeJSON(const JSONObject& dictionary, LogLevel level)
{
    writeJSON(level, [&](NSOutputStream& stream) { return writeInArray(dictionary, stream); });
}

void DiskStream::writeJSONText(const std::string& text, LogLevel level)
{
    writeJSON(level, [&](NSOutputStream& stream) { return stream.write(text); });
}

void DiskStream::writeJSON(LogLevel level, const std::function<std::error_code(NSOutputStream&)>& write)
{
    if (isBelowRequiredLevel(level))
        return;
    const auto folder = folderURL(DiskFolder::jsons);
    if (!folder)
        return;
    const std::string file = *folder + "/" + dumpFileName(".json");
    VELM_LOG(LogLevel::debug, "save JSON to file path" + urlText(file));
    const auto stream = NSOutputStream::outputStreamToFileAtPath(file);
    if (!stream)
        return;
    // A failed open leaves the stream without space, which the branch below reports.
    [[maybe_unused]] const auto openError = stream->open();
    if (stream->hasSpaceAvailable()) {
        if (const auto error = write(*stream))
            VELM_LOG(LogLevel::error, "Write JSON to file failed: " + error.message());
    } else {
        VELM_LOG(LogLevel::error, "Can't write JSON to file. Stream hasn't available space");
    }
    if (const auto error = stream->close())
        VELM_LOG(LogLevel::error, "Write JSON to file failed: " + error.message());
}

} // namespace velmora
