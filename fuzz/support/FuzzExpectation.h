#pragma once

#include <cstdio>
#include <cstdlib>

// A property the input broke: printed, then the process aborts, which libFuzzer reports as a
// finding with the input that caused it.
inline void fuzzExpect(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}
