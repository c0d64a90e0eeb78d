#pragma once

#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"
#include "core/presenter/TestSummaryResultType.h"

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;

// Shows the outcome of a whole test on the overlay. Answers nothing.
class TestSummaryCommand final : public VelmoraOperation {
public:
    // Throws SocketCmdException(invalidFeedData) unless "result" is a known result word.
    TestSummaryCommand(std::shared_ptr<OverlayPresenterProtocol> presenter, const JSONObject& data);

    TestSummaryResultType result() const { return result_; }
    void start() override;

private:
    std::shared_ptr<OverlayPresenterProtocol> presenter_;
    TestSummaryResultType result_;
};

} // namespace velmora
