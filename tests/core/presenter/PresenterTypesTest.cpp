#include "core/presenter/PreviewDataResultType.h"
#include "core/presenter/TestSummaryResultType.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(PresenterTypesTest, ResultWordsAreExactAndKeptApart)
{
    EXPECT_EQ(fromRawValue<PreviewDataResultType>("fail"), PreviewDataResultType::fail);
    EXPECT_EQ(fromRawValue<PreviewDataResultType>("failure"), std::nullopt);
    EXPECT_EQ(fromRawValue<PreviewDataResultType>("Success"), std::nullopt);
    EXPECT_EQ(fromRawValue<TestSummaryResultType>("failure"), TestSummaryResultType::failure);
    EXPECT_EQ(fromRawValue<TestSummaryResultType>("fail"), std::nullopt);
    EXPECT_EQ(fromRawValue<TestSummaryResultType>("fatal"), TestSummaryResultType::fatal);
    EXPECT_EQ(fromRawValue<PreviewDataResultType>("fatality"), PreviewDataResultType::fatality);
}
