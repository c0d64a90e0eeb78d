#pragma once

#include "commands/AdminCmdSubtype.h"
#include "commands/InfoKind.h"
#include "core/JSONObject.h"
#include "core/commands/VelmoraOperation.h"

#include <memory>

namespace velmora {

class SocketsProtocol;
class ViewConverter;

// Answers where the app is ("kind" "location") or describes its video player ("video").
class InfoCmd final : public VelmoraOperation, public AdminCommandProtocol {
public:
    // Throws SocketCmdException: noId without a numeric "uid", invalidFeedData for any other "kind".
    InfoCmd(std::shared_ptr<SocketsProtocol> socketManager, std::shared_ptr<ViewConverter> converter,
        const JSONObject& params);

    AdminCmdSubtype subtype() const override { return AdminCmdSubtype::info; }
    InfoKind kind() const { return kind_; }
    void start() override;

private:
    JSONObject reply() const;

    InfoKind kind_ = InfoKind::location;
    std::shared_ptr<ViewConverter> converter_;
    std::shared_ptr<SocketsProtocol> socketManager_;
};

} // namespace velmora
