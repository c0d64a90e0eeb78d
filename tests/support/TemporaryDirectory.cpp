#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

TemporaryDirectory::TemporaryDirectory()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    if (!made)
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    path_ = made ? made : "";
}

TemporaryDirectory::~TemporaryDirectory()
{
    if (path_.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error)
        ADD_FAILURE() << "cannot remove " << path_ << ": " << error.message();
}

void TemporaryDirectory::writeFile(const std::string& name, const std::string& text) const
{
    const std::filesystem::path file = pathOf(name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    ASSERT_FALSE(error) << error.message();
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    ASSERT_TRUE(stream.good()) << "cannot write " << file;
}

std::string TemporaryDirectory::readFile(const std::string& name) const
{
    std::ifstream stream(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}
