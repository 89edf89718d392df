// The allocator every compressed web-stream reader hands to its LZMA decoder.
// A decoder with an 8 MiB dictionary asks for one 8388608-byte block; that
// block is kept from one download to the next instead of being allocated for
// each. While it is in use, a second such request is served as an ordinary
// allocation. Every block is 16-byte aligned.
#pragma once

#include <lzma.h>

#include <cstddef>

enum { kWebStreamLzmaReserveSize = 8388608 };

void* WebStreamLzmaAlloc(size_t size);
// Freeing the reserved block only marks it free.
void WebStreamLzmaFree(void* address);
// The allocator for lzma_stream::allocator; lives for the whole process.
const lzma_allocator* GetWebStreamLzmaAllocator();
// Frees the reserved block (shutdown). A block still in use is freed when
// its decoder lets go of it.
void ReleaseLzmaReserve();
