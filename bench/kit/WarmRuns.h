#pragma once

// How the agent and its reference are both timed warm, on the same heap.

// Keeps freed memory with the heap, and takes large blocks from it too, for the rest of the
// process: otherwise the heap gives back what a large free leaves on top, and whichever side
// runs next pays page faults for memory the other side's run made it return. Call before the
// first run.
void retainFreedMemory();

// The seconds of the second of two runs in a row of run (which gives the seconds it timed and
// has freed what it made by the time it returns): the timed run finds the heap as a run just
// like it left it.
template <typename Run> double warmSeconds(Run&& run)
{
    run();
    return run();
}
