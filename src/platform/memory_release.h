// How the program's heap treats large blocks.
#pragma once

namespace kst {

// Large blocks (pictures of a table or a strip of background, a few hundred kilobytes and up)
// go back to the system when freed. The C library would otherwise raise its threshold for
// them after the first one is freed and keep later ones in a heap that does not shrink. All
// threads share one heap.
void fnReturnLargeBlocksToSystem();

} // namespace kst
