#pragma once

#include <set>
#include <string>

// What lets the device reach the internet at one moment, one text per item: each address of
// an interface that is up and running, other than loopback, that is not link-local, and each
// default route. Empty means unreachable; two snapshots differ when the ways out changed.
using NetworkSnapshot = std::set<std::string>;

// The snapshot of the calling thread's network namespace. Parts that cannot be read (the
// interface list, the route table) add nothing.
NetworkSnapshot takeNetworkSnapshot();
