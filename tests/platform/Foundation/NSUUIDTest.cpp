/*
 * Checks that a default-constructed NSUUID yields upper-case version 4 text, and that identifiers
 * made on several threads at once do not repeat. The layout is verified by a hand-written
 * character check, and uniqueness by collecting the texts in a set.
 */
#include <Foundation/NSUUID.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// 8-4-4-4-12 upper-case hex digits, version nibble 4, RFC 4122 variant (8, 9, A or B).
static bool isCanonicalVersionFour(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    // Index 14 opens the third group and index 19 the fourth. The size check above keeps both in
    // range.
    return text[14] == '4' && std::string_view("89AB").find(text[19]) != std::string_view::npos;
}

TEST(NSUUIDTest, IsARandomVersionFourIdentifierInUpperCase)
{
    const std::string first = NSUUID().UUIDString();
    const std::string second = NSUUID().UUIDString();
    EXPECT_TRUE(isCanonicalVersionFour(first)) << first;
    EXPECT_TRUE(isCanonicalVersionFour(second)) << second;
    EXPECT_NE(first, second);
}

TEST(NSUUIDTest, ThreadsMakeDistinctIdentifiersAtOnce)
{
    constexpr int perThread = 250;
    // Sized before the threads start and not resized afterwards, so the reference each thread
    // holds to its own vector stays valid and no lock is needed.
    std::vector<std::vector<std::string>> made(4);
    {
        // The jthreads join when this block ends, so the vectors are complete before they are
        // merged.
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
    // A set drops duplicates, so one collision among the 4 * 250 = 1000 identifiers would leave
    // 999.
    EXPECT_EQ(distinct.size(), made.size() * perThread);
}
