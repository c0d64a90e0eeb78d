#include "kit/WarmRuns.h"

#include <malloc.h>

// Above any heap a benchmark's scenes make.
constexpr int trimThreshold = 1 << 30;
// Blocks up to this size come from the heap, so that a freed one stays for the next run.
constexpr int mmapThreshold = 1 << 25;

void retainFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
    mallopt(M_MMAP_THRESHOLD, mmapThreshold);
}
