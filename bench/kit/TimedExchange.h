#pragma once

#include "kit/BlockingWebSocketServer.h"

#include <cstdint>
#include <optional>
#include <string>

// One request from server to the agent on the wire: timed from the moment the server writes
// requestFrame until the whole reply frame has arrived, then an admin ping and its pong, untimed,
// so that the agent's serial queue is done with the request before the next one. Pumps the main
// run loop meanwhile; call on the benchmark's thread. The reply frame is left in reply. None when
// either went unanswered within timeoutSeconds; the connection is then dropped, which ends the
// wait.
std::optional<double> timedExchange(BlockingWebSocketServer& server, const std::string& requestFrame,
    std::int64_t pingUid, boost::beast::flat_buffer& reply, double timeoutSeconds = 120);
