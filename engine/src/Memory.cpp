// How the heap gives back what the engine frees. Pictures are large and come and go with every screen: left to
// itself, glibc keeps much of what they held.

#include <cstdlib>  // which C library this is
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "internal.h"

namespace eng {

void tuneHeap() {
#ifdef __GLIBC__
    static bool tuned = false;
    if (tuned) return;
    tuned = true;
    // Every block of a picture's size is mapped on its own and unmapped when freed. Left to itself, glibc raises
    // this threshold to the largest block freed, after which freed pictures and textures stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads that decode pictures share one arena besides the main thread's: each arena keeps free memory of
    // its own.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace eng
