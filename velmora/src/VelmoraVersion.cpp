#include "velmora/Velmora.h"

const double VelmoraVersionNumber = 1.0;
const unsigned char VelmoraVersionString[] = "@(#)PROGRAM:Velmora  PROJECT:Velmora-1\n";
