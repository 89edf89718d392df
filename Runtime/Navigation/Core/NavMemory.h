// Memory of the navigation core: every block comes from the engine allocator
// under the "Navigation" label, 16-byte aligned, so tile copies and node
// pools keep the alignment their records want.
#pragma once

#include <cstddef>

// Null when memory is short.
void* navAlloc(size_t size);
// Keeps the contents; on failure returns null and the old block stays valid.
void* navRealloc(void* block, size_t size);
// Null allowed.
void navFree(void* block);
