// Two-level segregated fit pools: constant-time allocation and freeing with
// immediate coalescing, all bookkeeping inside the pool memory. The dynamic
// heap allocator manages its pools with these functions.
//
// Block links and sizes are 32-bit offsets from the pool start, which keeps
// the bookkeeping as compact on 64-bit as the layout was designed to be:
// 3196 bytes per pool (the 3188-byte control structure plus the first block's
// header and the closing sentinel), 4 bytes per used block, blocks 4-aligned,
// at least 12 bytes, below 2^30 bytes.
//
// A pool is not thread-safe; its owner serialises access.
#pragma once

#include <cstddef>

using tlsf_pool = void*;
// Called for every physical block: the caller's pointer, the block size, 1
// when the block is in use, and the user data.
using tlsf_walker = void (*)(void* ptr, size_t size, int used, void* user);

enum
{
    kTlsfControlSize = 3188,
    kTlsfPoolOverhead = 3196,
    kTlsfMinPoolSize = 3208,
    // The first block of a pool must stay below 2^30 bytes to have a size
    // class, so the largest pool is 4 bytes short of overhead + 2^30.
    kTlsfMaxPoolSize = 1073745016,
    kTlsfBlockSizeMin = 12
};

// Lays out a pool in memory (4-aligned). bytes is rounded down to a multiple
// of 4 and must lie from kTlsfMinPoolSize to kTlsfMaxPoolSize; otherwise a
// message is printed and null comes back.
tlsf_pool tlsf_create(void* memory, size_t bytes);
void tlsf_destroy(tlsf_pool pool);
// Null when no block is free for size (0 and 2^30 or more are never served).
void* tlsf_malloc(tlsf_pool pool, size_t size);
void tlsf_free(tlsf_pool pool, void* ptr);
// ptr null: tlsf_malloc. size 0: frees ptr, returns null. Null when the block
// cannot be grown in place or moved; the old block is then unchanged.
void* tlsf_realloc(tlsf_pool pool, void* ptr, size_t size);
// Size of the block behind a pointer that tlsf_malloc returned.
size_t tlsf_block_size(void* ptr);
// Visits every physical block; without a walker each block is printed.
void tlsf_walk_heap(tlsf_pool pool, tlsf_walker walker, void* user);
void tlsf_default_walker(void* ptr, size_t size, int used, void* user);
// 0 when the pool is consistent, otherwise minus the number of failed tests.
int tlsf_check(tlsf_pool pool);
