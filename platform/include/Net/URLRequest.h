#pragma once

#include "Foundation/NSTimeInterval.h"

#include <memory>

class NSURL;

/// What a WebSocket client opens: a URL, the time the opening may take and how long an open
/// connection may stay silent. It carries no
/// header fields of its own.
struct URLRequest {
    /// The URL; none makes every connection attempt fail with an error event.
    std::shared_ptr<NSURL> url;
    /// Seconds that resolving the host, connecting and the TLS and WebSocket handshakes may
    /// take together. A value that is not positive counts as the default; longer than a day
    /// counts as a day.
    NSTimeInterval timeoutInterval = 60.0;
    /// Seconds an open connection may stay silent before it is given up (a ping goes out
    /// half-way), and that a close handshake may take. Not positive counts as the default;
    /// longer than a day counts as a day.
    NSTimeInterval idleInterval = 30.0;
};
