#pragma once

#include <string>

/// A fresh, empty folder for one test, removed with everything in it when the object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }
    /// The path of an entry in the folder.
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    /// Creates or replaces a file in the folder (folders on the way are made) with text.
    void writeFile(const std::string& name, const std::string& text) const;
    /// The whole content of a file in the folder; empty when it cannot be read.
    std::string readFile(const std::string& name) const;

private:
    std::string path_;
};
