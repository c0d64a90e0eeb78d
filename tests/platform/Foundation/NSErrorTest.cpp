#include <Foundation/NSError.h>

#include <gtest/gtest.h>

#include <memory>

TEST(NSErrorTest, DescriptionNamesTheDomainTheCodeAndTheText)
{
    const auto error = std::make_shared<NSError>(
        "AVFoundationErrorDomain", -11800, "The operation could not be completed");
    EXPECT_EQ(error->description(),
        "Error Domain=AVFoundationErrorDomain Code=-11800 \"The operation could not be completed\"");
}
