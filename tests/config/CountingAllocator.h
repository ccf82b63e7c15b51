// Counts the bytes the test program holds on the heap, so a test can measure the peak
// a piece of code needs. Every allocation of the program goes through it; it counts
// the block sizes malloc really hands out.
#pragma once
#include <cstddef>

namespace counting_allocator {

// Bytes held on the heap now.
size_t Live();
// The most held since the last ResetPeak.
size_t Peak();
// Starts a new peak from what is held now.
void ResetPeak();

}  // namespace counting_allocator
