/*
 * Checks the text form of NSUUID with a regular expression and makes identifiers on four threads
 * at once to show that they stay distinct.
 */
#include <Foundation/NSUUID.h>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(NSUUIDTest, IsARandomVersionFourIdentifierInUpperCase)
{
    // 8-4-4-4-12 upper-case hex digits, version nibble 4, RFC 4122 variant (8, 9, A or B).
    const std::regex canonical("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    const std::string first = NSUUID().UUIDString();
    const std::string second = NSUUID().UUIDString();
    // regex_match() must cover the whole string, so extra characters before or after the
    // identifier fail too.
    EXPECT_TRUE(std::regex_match(first, canonical)) << first;
    EXPECT_TRUE(std::regex_match(second, canonical)) << second;
    EXPECT_NE(first, second);
}

TEST(NSUUIDTest, ThreadsMakeDistinctIdentifiersAtOnce)
{
    constexpr int perThread = 250;
    // One vector for each thread, so the threads share no container while they append.
    std::vector<std::vector<std::string>> made(4);
    {
        // Leaving this block joins the threads; the vectors are read only after that.
        std::vector<std::jthread> threads;
        for (auto& identifiers : made)
            threads.emplace_back([&identifiers] {
                for (int i = 0; i < perThread; ++i)
                    identifiers.push_back(NSUUID().UUIDString());
            });
    }
    std::set<std::string> distinct;
    for (const auto& identifiers : made)
        distinct.insert(identifiers.begin(), identifiers.end());
    // Duplicates collapse in the set, so its size reaches 4 * 250 = 1000 only if every identifier
    // differs.
    EXPECT_EQ(distinct.size(), made.size() * perThread);
}
