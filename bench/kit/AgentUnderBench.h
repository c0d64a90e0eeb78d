#pragma once

#include "kit/BlockingWebSocketServer.h"

// The agent of this benchmark process, started once through its launcher with the environment
// set (caches in a temporary folder, the network reported reachable) against a server of its
// own, and registered there. Call on the benchmark's thread, which the run loop takes as main;
// pump the main run loop while the agent works.
//
// Gives that server, or null when the agent did not connect within 30 seconds.
BlockingWebSocketServer* connectedAgentServer();

// After the server dropped the agent's connection: reports the network reachable again and waits
// for the agent's next connection and its registration. False when it did not come within 30
// seconds.
bool reconnectAgent();
