#include "commands/TestSummaryCommand.h"

#include "commands/JSONText.h"
#include "core/RawValue.h"
#include "core/commands/SocketCmdError.h"
#include "core/presenter/OverlayPresenterProtocol.h"

namespace velmora {

namespace {

TestSummaryResultType requiredResult(const JSONObject& data)
{
    const auto result = fromRawValue<TestSummaryResultType>(textOrEmpty(data, "result"));
    if (!result)
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    return *result;
}

} // namespace

TestSummaryCommand::TestSummaryCommand(
    std::shared_ptr<OverlayPresenterProtocol> presenter, const JSONObject& data)
    : presenter_(std::move(presenter))
    , result_(requiredResult(data))
{
    setType(CommandType::testSummary);
}

void TestSummaryCommand::start()
{
    if (!isCancelled() && presenter_)
        presenter_->showTestResult(result_);
    setFinished(true);
}

} // namespace velmora
