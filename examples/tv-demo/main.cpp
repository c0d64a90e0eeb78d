#include <velmora/Velmora.h>

#include <cstdio>

int main()
{
    std::fprintf(stderr, "tv-demo: the agent is not built yet (version %.1f)\n", VelmoraVersionNumber);
    return 1;
}
