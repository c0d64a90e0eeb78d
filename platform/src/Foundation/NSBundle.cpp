/*
 * Finds bundle folders and serves what they hold: Info.plist, strings tables, resource paths and
 * nibs. bundleWithPath() goes through one registry for the process, so callers that name the same
 * folder share one NSBundle and its caches. Info.plist and the strings tables are read at first
 * use and then kept, while a nib builder has to be registered before loadNibNamed() can find it.
 * The registry, the tables and the nibs have a mutex each.
 */
#include "Foundation/NSBundle.h"

#include "Foundation/NoDestructor.h"
#include "Foundation/PropertyListReader.h"
#include "Foundation/StringsTableParser.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include <dlfcn.h>

namespace {
// Every bundle made in the process, by canonical path; bundles are never released, like the
// folders they stand for.
struct BundleRegistry {
    std::mutex mutex; // guards bundles
    std::map<std::string, std::shared_ptr<NSBundle>> bundles;
};
} // namespace

static BundleRegistry& bundleRegistry()
{
    static NoDestructor<BundleRegistry> registry;
    return registry.get();
}

std::shared_ptr<NSBundle> NSBundle::bundleWithPath(const std::string& path)
{
    std::error_code error;
    // Resolves links and dots, so that "/app/x/../Main" and "/app/Main" give one key. It fails for
    // a path that does not exist.
    const auto canonicalPath = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_directory(canonicalPath, error))
        return nullptr;
    auto& registry = bundleRegistry();
    std::scoped_lock lock(registry.mutex);
    // A new key starts with a null pointer, filled in below while the lock is still held, so other
    // threads do not see it empty.
    auto& bundle = registry.bundles[canonicalPath.string()];
    if (!bundle)
        bundle = std::make_shared<NSBundle>(PrivateTag {}, canonicalPath.string());
    return bundle;
}

// The file of the shared library or executable that holds address.
static std::optional<std::filesystem::path> loadedFileContaining(const void* address)
{
    Dl_info info {};
    // dladdr() returns 0 when no loaded object holds the address.
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname || *info.dli_fname == '\0')
        return std::nullopt;
    const std::string_view fileName = info.dli_fname;
    if (fileName.find('/') != std::string_view::npos)
        return std::filesystem::path(fileName);
    // The executable, started by its bare name through PATH: the name tells no folder.
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return executable;
}

std::shared_ptr<NSBundle> NSBundle::bundleBesideLibraryContaining(
    const void* address, const std::string& bundleName, const std::string& fallbackPath)
{
    // An empty name must not get through: joined to the library's folder it would name that folder
    // itself, which exists and would pass for the bundle. For "/opt/app/libx.so" and "Main.bundle"
    // the path tried is "/opt/app/Main.bundle"; if that is no folder, the fallback is next.
    if (const auto library = loadedFileContaining(address); library && !bundleName.empty()) {
        if (auto bundle = bundleWithPath((library->parent_path() / bundleName).string()))
            return bundle;
    }
    if (fallbackPath.empty())
        return nullptr;
    return bundleWithPath(fallbackPath);
}

NSBundle::NSBundle(PrivateTag, std::string path)
    : path_(std::move(path))
{
}

const nlohmann::json& NSBundle::infoDictionary() const
{
    // Threads that arrive during the first read wait for it. The pointer is not set again here, so
    // the returned reference stays valid as long as the bundle, and later edits of the file go
    // unseen.
    std::call_once(infoDictionaryOnce_, [this] {
        infoDictionary_
            = std::make_shared<const nlohmann::json>(readPropertyListDictionary(path_ + "/Info.plist"));
    });
    return *infoDictionary_;
}

// A missing, unreadable or broken table has no entries.
static StringsTable readStringsTable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    const std::string text {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return {};
    return parseStringsTable(text).value_or(StringsTable());
}

static std::string localizedText(const StringsTable& table, const std::string& key, const std::string& value)
{
    // An entry wins even if its text is empty. Without one, key "ok" with value "Fine" gives
    // "Fine", and with an empty value gives "ok".
    if (const auto entry = table.find(key); entry != table.end())
        return entry->second;
    return value.empty() ? key : value;
}

std::string NSBundle::localizedStringForKey(
    const std::string& key, const std::string& value, const std::string& table) const
{
    const std::string tableName = table.empty() ? "Localizable" : table;
    {
        std::scoped_lock lock(tablesMutex_);
        // The text is copied out while the lock is held. A missing table is cached too, as an
        // empty one, so its file is not looked for again.
        if (const auto cached = tables_.find(tableName); cached != tables_.end())
            return localizedText(cached->second, key, value);
    }
    // Read outside the lock; should two threads read the same table at once, the first to
    // finish keeps its copy.
    StringsTable read = readStringsTable(path_ + "/en.lproj/" + tableName + ".strings");
    std::scoped_lock lock(tablesMutex_);
    // try_emplace() leaves an existing table alone, and cached refers to whichever copy is in the
    // map.
    const auto [cached, inserted] = tables_.try_emplace(tableName, std::move(read));
    return localizedText(cached->second, key, value);
}

std::optional<std::string> NSBundle::pathForResource(const std::string& name, const std::string& type) const
{
    if (name.empty())
        return std::nullopt;
    // "logo" and "png" give "logo.png"; without a type, the name is used as it stands and may
    // carry its own extension.
    const std::string fileName = type.empty() ? name : name + "." + type;
    // The bundle's own folder comes first, so a file there hides one of the same name in en.lproj.
    for (const std::string& folder : {path_, path_ + "/en.lproj"}) {
        const std::string candidate = folder + "/" + fileName;
        std::error_code error;
        // With the error argument, a path that cannot be examined counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

void NSBundle::registerNib(const std::string& name, NibBuilder builder)
{
    std::scoped_lock lock(nibsMutex_);
    // A second registration under the same name replaces the first.
    nibs_.insert_or_assign(name, std::move(builder));
}

std::vector<std::shared_ptr<NSObject>> NSBundle::loadNibNamed(
    const std::string& name, const std::shared_ptr<NSObject>& owner, const NibOptions& /*options*/) const
{
    NibBuilder builder;
    {
        std::scoped_lock lock(nibsMutex_);
        const auto nib = nibs_.find(name);
        if (nib == nibs_.end())
            return {};
        // Copied, because the map entry may be replaced once the lock is released.
        builder = nib->second;
    }
    // Outside the lock: a builder may load images or other nibs of this bundle.
    if (!builder)
        return {};
    return builder(owner);
}
