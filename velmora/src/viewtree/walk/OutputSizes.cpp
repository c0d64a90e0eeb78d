/*
 * Remembers the length last stored for each kind in process-wide atomics and derives the next
 * reservation from it.
 */
#include "viewtree/walk/OutputSizes.h"

#include <array>
#include <atomic>

namespace velmora {

namespace {

constexpr std::size_t kindCount = static_cast<std::size_t>(OutputKind::structure) + 1;
// A text an eighth longer than the last still fits.
constexpr std::size_t headroomDivisor = 8;

std::array<std::atomic<std::size_t>, kindCount>& lastLengths()
{
    static std::array<std::atomic<std::size_t>, kindCount> lengths {};
    return lengths;
}

} // namespace

std::size_t OutputSizes::expected(OutputKind kind)
{
    // Relaxed order suffices, as the length publishes no other data.
    const auto last = lastLengths()[static_cast<std::size_t>(kind)].load(std::memory_order_relaxed);
    // Integer division: 800 gives 900, while 7 stays 7.
    return last + last / headroomDivisor;
}

void OutputSizes::wrote(OutputKind kind, std::size_t length)
{
    lastLengths()[static_cast<std::size_t>(kind)].store(length, std::memory_order_relaxed);
}

} // namespace velmora
