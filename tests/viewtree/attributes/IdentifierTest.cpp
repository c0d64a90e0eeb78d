#include "viewtree/attributes/UIView+Identifier.h"

#include "support/RunLoopTest.h"

#include <UIKit/UIView.h>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

using namespace velmora;

class IdentifierTest : public RunLoopTest { };

TEST_F(IdentifierTest, OneUpperCaseUUIDPerViewForItsLifetime)
{
    const auto view = std::make_shared<UIView>();
    const auto other = std::make_shared<UIView>();
    const std::string identifier = velmoraIdentifier(*view);
    EXPECT_TRUE(std::regex_match(
        identifier, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << identifier;
    EXPECT_EQ(velmoraIdentifier(*view), identifier);
    EXPECT_NE(velmoraIdentifier(*other), identifier);

    // Given ones of any length, as read and as compared in place.
    for (const std::string& given :
        std::vector<std::string> {"given", "", std::string(40, 'x'), std::string(41, 'y') + "z"}) {
        setVelmoraIdentifier(*view, given);
        EXPECT_EQ(velmoraIdentifier(*view), given);
        EXPECT_TRUE(velmoraIdentifierEquals(*view, given)) << given;
        EXPECT_FALSE(velmoraIdentifierEquals(*view, given + "!")) << given;
    }
}

TEST_F(IdentifierTest, ConcurrentFirstReadsAgree)
{
    std::vector<std::shared_ptr<UIView>> views;
    for (int index = 0; index < 64; ++index)
        views.push_back(std::make_shared<UIView>());
    std::vector<std::vector<std::string>> seen(4);
    {
        std::vector<std::jthread> readers;
        for (auto& identifiers : seen) {
            readers.emplace_back([&views, &identifiers] {
                for (const auto& view : views)
                    identifiers.push_back(velmoraIdentifier(*view));
            });
        }
    }
    for (const auto& identifiers : seen)
        EXPECT_EQ(identifiers, seen.front());
    EXPECT_EQ(std::set<std::string>(seen.front().begin(), seen.front().end()).size(), views.size());
}
