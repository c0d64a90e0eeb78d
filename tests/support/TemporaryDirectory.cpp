#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

TemporaryDirectory::TemporaryDirectory()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    // Thrown, not asserted: the kit serves programs without a test framework too.
    if (!made)
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    path_ = made;
}

TemporaryDirectory::~TemporaryDirectory()
{
    if (path_.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error)
        std::cerr << "cannot remove " << path_ << ": " << error.message() << '\n';
}

void TemporaryDirectory::writeFile(const std::string& name, const std::string& text) const
{
    const std::filesystem::path file = pathOf(name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw std::runtime_error("cannot create " + file.parent_path().string() + ": " + error.message());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    if (!stream.good())
        throw std::runtime_error("cannot write " + file.string());
}

std::string TemporaryDirectory::readFile(const std::string& name) const
{
    std::ifstream stream(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}
