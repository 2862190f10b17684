#pragma once
// How the C library keeps big blocks. Each view switch drops and makes layers, images and
// row buffers of up to several megabytes. Mapped apart from the heap, as the C library does by
// default until it has seen such a block freed, each one dropped unmaps its pages while the
// user waits for the next view, and each one made faults them in afresh. Kept in the heap, with
// a pad left at its top, their memory serves the next view.
#include <cstddef>

namespace HeapPolicy {

// Blocks below 32 MB come from the heap, and 8 MB stay at its top when it shrinks. Set before
// the first panel is made, so that its blocks are heap blocks too.
void KeepBigBlocksInHeap();

// Grows the heap by the pad and touches it once, so that the blocks of the first view come
// from memory already faulted in. For an idle moment.
void TouchPad();

} // namespace HeapPolicy
