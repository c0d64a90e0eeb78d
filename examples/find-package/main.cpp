// Starts the agent the way an app does; without the variable "velmora" set to "true" it stays
// idle, so this shows only that the installed library links and runs.
#include <velmora/Velmora.h>

#include <cstdio>

int main()
{
    velmora::VelmoraLauncher::instance()->start();
    std::printf("Velmora %.1f\n", VelmoraVersionNumber);
}
