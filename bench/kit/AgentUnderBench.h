#pragma once

#include "kit/BlockingWebSocketServer.h"

// The agent of this benchmark process, started once through its launcher with the environment
// set (caches in a temporary folder, the network reported reachable) against a server of its
// own, and registered there. Call on the benchmark's thread, which the run loop takes as main;
// pump the main run loop while the agent works.
//
// Gives that server, or null when the agent did not connect within 30 seconds.
BlockingWebSocketServer* connectedAgentServer();
