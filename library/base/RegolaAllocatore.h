// The C library's allocator set once, when the program starts, for the way a run uses memory:
// large tables made, freed and made again in another size from scheme to scheme and from frame
// to frame.
#pragma once

namespace qx {

// Blocks of 128 KiB or more are mapped for themselves and go back to the system when freed
// (the threshold fixed, not raised by the blocks freed), and the heap grows by what is asked
// and no more: memory that a run has freed leaves the process instead of staying resident in
// the heap, so the peak of a run is that of what it holds at once. Nothing where the C library
// has no such settings.
void RegolaAllocatore();

}  // namespace qx
