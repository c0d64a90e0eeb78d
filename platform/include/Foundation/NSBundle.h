#pragma once

#include "ObjC/NSObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// A folder of resources: the information dictionary (Info.plist), strings tables
/// (en.lproj/<table>.strings), images and nibs. A folder has one bundle object for the life of
/// the process, so what is read from it is read once and nibs registered on it stay.
/// Any thread; a nib's builder runs on the thread that loads the nib.
class NSBundle final : public NSObject {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    /// Builds a nib's views for an owner, connects their outlets, calls their awakeFromNib and
    /// gives the top-level objects in order.
    using NibBuilder
        = std::function<std::vector<std::shared_ptr<NSObject>>(const std::shared_ptr<NSObject>& owner)>;
    /// Options for loading a nib; none are understood yet.
    using NibOptions = std::map<std::string, std::string>;

    /// The bundle of the folder at path; null when there is no folder there.
    static std::shared_ptr<NSBundle> bundleWithPath(const std::string& path);

    /// The bundle of a library: the folder named bundleName (say "Velmora.bundle") beside the
    /// shared library or executable that holds address, else the folder at fallbackPath (the
    /// source tree's copy, for builds and tests); null when neither is a folder.
    static std::shared_ptr<NSBundle> bundleBesideLibraryContaining(
        const void* address, const std::string& bundleName, const std::string& fallbackPath);

    NSBundle(PrivateTag, std::string path);

    /// The folder's absolute path, symbolic links resolved.
    const std::string& bundlePath() const { return path_; }

    /// The top-level dictionary of Info.plist (XML form: dict, array, string, integer, real,
    /// true, false), read on first use. An empty object when the file is missing or broken.
    const nlohmann::json& infoDictionary() const;

    /// The text for key in en.lproj/<table>.strings ("Localizable" when table is empty).
    /// When the table lacks the key (or the file is missing or broken): value when it is not
    /// empty, else the key itself. Each table is read once.
    std::string localizedStringForKey(
        const std::string& key, const std::string& value, const std::string& table) const;

    /// The path of "<name>.<type>" ("<name>" when type is empty) in the bundle's folder, else
    /// in its en.lproj folder; none when neither holds such a file.
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type) const;

    /// Makes builder the nib of that name, replacing one registered before.
    void registerNib(const std::string& name, NibBuilder builder);

    /// The top-level objects that the nib's builder gives for owner; empty when no nib of that
    /// name is registered. The builder runs on the calling thread, with no lock held.
    std::vector<std::shared_ptr<NSObject>> loadNibNamed(const std::string& name,
        const std::shared_ptr<NSObject>& owner, const NibOptions& options = {}) const;

private:
    const std::string path_;

    mutable std::once_flag infoDictionaryOnce_;
    mutable std::shared_ptr<const nlohmann::json> infoDictionary_; // set once, under infoDictionaryOnce_

    // Guards tables_.
    mutable std::mutex tablesMutex_;
    mutable std::map<std::string, std::map<std::string, std::string>> tables_;

    // Guards nibs_.
    mutable std::mutex nibsMutex_;
    std::map<std::string, NibBuilder> nibs_;
};
