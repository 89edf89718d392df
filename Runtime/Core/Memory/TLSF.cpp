// Two-level segregated fit pools with pool-relative 32-bit links.
//
// Pool layout: the control structure (a null block that terminates every free
// list, the first-level bitmap, 24 second-level bitmaps and 24 x 32 list
// heads), then the blocks. A block is addressed by the offset of its header:
//   +0 previous physical block (valid only while that block is free; it
//      overlaps the last payload word of the previous block otherwise)
//   +4 size, bit 0 = this block is free, bit 1 = the previous block is free
//   +8 next free block, +12 previous free block (free blocks only)
// The caller's pointer is the header + 8, and the next physical block starts
// at header + size + 4. The pool ends with a used sentinel of size 0.
#include "Runtime/Core/Memory/TLSF.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace TlsfDetail
{
    // Offsets and limits behind a pool whose whole state lives in the caller's memory. A request
    // is rounded to a block size, mapped to a size class, and the two bitmap levels lead to a
    // non-empty list without scanning blocks. The block found is unfiled, cut to size and marked
    // used; freeing marks it free, merges it with free neighbours and files the result. A block
    // must leave its list before its size changes, because the list is worked out from the size.
    // Neighbour flags and the back link must follow every change, since merging relies on them.
    enum
    {
        kSlIndexCountLog2 = 5,
        kSlIndexCount = 1 << kSlIndexCountLog2,
        kFlIndexCount = 24,
        kSmallBlockSize = 128,
        kNullBlock = 0,
        kFlBitmapOffset = 16,
        kSlBitmapOffset = 20,
        kHeadsOffset = kSlBitmapOffset + 4 * kFlIndexCount,
        // The first header starts 4 bytes before the control structure ends, at 3184, so its
        // previous-block word overlaps the last list head. That is harmless because the first
        // block never has its previous-free bit set and that word is never used as a link.
        kFirstBlock = kTlsfControlSize - 4,
        kFreeBit = 1,
        kPrevFreeBit = 2,
        kBlockStartOffset = 8,
        kBlockHeaderOverhead = 4,
        // A split costs a 4-byte header and must leave a block of at least 12 bytes, hence 16.
        kSplitMinimum = 16
    };
    const size_t kBlockSizeMax = size_t(1) << 30;

    static_assert(kHeadsOffset + 4 * kFlIndexCount * kSlIndexCount == kTlsfControlSize, "control structure layout");

    // Index of the highest set bit, so 200 gives 7. The value must not be zero, for which the
    // builtin is undefined.
    inline int Fls(size_t value)
    {
        return 63 - __builtin_clzll(static_cast<unsigned long long>(value));
    }

    // Index of the lowest set bit; callers test for an empty map first, because zero is undefined
    // here too.
    inline int Ffs(uint32_t value)
    {
        return __builtin_ctz(value);
    }

    // Class a block is filed under. Below 128 bytes the classes are 4 bytes apart; above, each
    // power of two is cut into 32 equal steps. For 200, log2 is 7, 200 >> 2 is 50, and removing
    // the leading bit 32 leaves sl 18 with fl 1, the class for 200 to 203.
    inline void MappingInsert(size_t size, int& fl, int& sl)
    {
        if (size < kSmallBlockSize)
        {
            fl = 0;
            sl = static_cast<int>(size) / 4;
        }
        else
        {
            int log2 = Fls(size);
            sl = static_cast<int>(size >> (log2 - kSlIndexCountLog2)) ^ kSlIndexCount;
            fl = log2 - 6;
        }
    }

    // Class whose every block is large enough for size; false when that class
    // lies beyond the table.
    inline bool MappingSearch(size_t size, int& fl, int& sl)
    {
        // Rounds up to the next class boundary, so the head of the list fits without checking its
        // size. 260 becomes 267 and maps to the class starting at 264; filing 260 itself would
        // give the class from 256, whose blocks may be too small. Sizes above 63 x 2^24 round up
        // to 2^30 and fall outside the table.
        if (size >= kSlIndexCount)
            size += (size_t(1) << (Fls(size) - kSlIndexCountLog2)) - 1;
        MappingInsert(size, fl, sl);
        return fl < kFlIndexCount;
    }

    // Request size as a block size: a multiple of 4, at least 12; 0 when the
    // request cannot be served.
    inline uint32_t AdjustRequestSize(size_t size)
    {
        if (size == 0 || size >= kBlockSizeMax)
            return 0;
        // A request of 13 becomes 16 and a request of 1 becomes 12. Twelve bytes are what a free
        // block needs for its two list links and the back link of the block after it.
        size_t aligned = (size + 3) & ~size_t(3);
        return static_cast<uint32_t>(aligned < size_t(kTlsfBlockSizeMin) ? size_t(kTlsfBlockSizeMin) : aligned);
    }

    // View of a pool through its base address. The methods are const because they change the pool
    // memory, not this struct, and none of them validates an offset.
    struct Pool
    {
        char* base;

        uint32_t& Word(uint32_t offset) const { return *reinterpret_cast<uint32_t*>(base + offset); }
        uint32_t& PrevPhys(uint32_t block) const { return Word(block); }
        uint32_t& SizeWord(uint32_t block) const { return Word(block + 4); }
        uint32_t& NextFree(uint32_t block) const { return Word(block + 8); }
        uint32_t& PrevFree(uint32_t block) const { return Word(block + 12); }
        uint32_t& FlBitmap() const { return Word(kFlBitmapOffset); }
        uint32_t& SlBitmap(int fl) const { return Word(kSlBitmapOffset + 4 * fl); }
        uint32_t& Head(int fl, int sl) const { return Word(kHeadsOffset + 4 * (fl * kSlIndexCount + sl)); }

        uint32_t Size(uint32_t block) const { return SizeWord(block) & ~3u; }
        // Keeps both flag bits, so size must be a multiple of 4 or it would spill into them.
        void SetSize(uint32_t block, uint32_t size) const { SizeWord(block) = size | (SizeWord(block) & 3u); }
        bool IsFree(uint32_t block) const { return (SizeWord(block) & kFreeBit) != 0; }
        bool IsPrevFree(uint32_t block) const { return (SizeWord(block) & kPrevFreeBit) != 0; }
        void SetFree(uint32_t block) const { SizeWord(block) |= kFreeBit; }
        void SetUsed(uint32_t block) const { SizeWord(block) &= ~uint32_t(kFreeBit); }
        void SetPrevFree(uint32_t block) const { SizeWord(block) |= kPrevFreeBit; }
        void SetPrevUsed(uint32_t block) const { SizeWord(block) &= ~uint32_t(kPrevFreeBit); }

        uint32_t Next(uint32_t block) const { return block + Size(block) + kBlockHeaderOverhead; }
        void* ToPtr(uint32_t block) const { return base + block + kBlockStartOffset; }
        // Inverse of ToPtr; the pointer must come from this same pool, or the offset is
        // meaningless.
        uint32_t FromPtr(const void* ptr) const
        {
            return static_cast<uint32_t>(static_cast<const char*>(ptr) - base - kBlockStartOffset);
        }

        // Writes into the last payload word of block, so it may run only when that word holds no
        // caller data.
        uint32_t LinkNext(uint32_t block) const
        {
            uint32_t next = Next(block);
            PrevPhys(next) = block;
            return next;
        }
        // Records the free state in both places that are read later: the block's own bit, and the
        // next block's bit with its back link. The block is not put on a list here.
        void MarkFree(uint32_t block) const
        {
            uint32_t next = LinkNext(block);
            SetPrevFree(next);
            SetFree(block);
        }
        // Clearing the next block's bit also gives the shared back-link word back to the caller as
        // payload.
        void MarkUsed(uint32_t block) const
        {
            SetPrevUsed(Next(block));
            SetUsed(block);
        }

        // Unlinks a block from the list of class fl, sl, which must be the class it was filed
        // under.
        void RemoveFree(uint32_t block, int fl, int sl) const
        {
            uint32_t prev = PrevFree(block);
            uint32_t next = NextFree(block);
            // Either neighbour may be the null block at offset 0. Its link words at 8 and 12 lie
            // ahead of the bitmaps and absorb these writes, so the ends of a list need no special
            // case.
            PrevFree(next) = prev;
            NextFree(prev) = next;
            if (Head(fl, sl) == block)
            {
                Head(fl, sl) = next;
                if (next == kNullBlock)
                {
                    // The bitmaps must show exactly the non-empty lists; a stale bit would make a
                    // search return the null block for a class it believes filled.
                    SlBitmap(fl) &= ~(1u << sl);
                    if (SlBitmap(fl) == 0)
                        FlBitmap() &= ~(1u << fl);
                }
            }
        }
        // Pushes at the head, so the block freed last is reused first. With an empty list, current
        // is the null block and takes the back-link write.
        void InsertFree(uint32_t block, int fl, int sl) const
        {
            uint32_t current = Head(fl, sl);
            NextFree(block) = current;
            PrevFree(block) = kNullBlock;
            PrevFree(current) = block;
            Head(fl, sl) = block;
            FlBitmap() |= 1u << fl;
            SlBitmap(fl) |= 1u << sl;
        }
        // Finds the list from the current size, so it must run before that size is altered.
        void Remove(uint32_t block) const
        {
            int fl, sl;
            MappingInsert(Size(block), fl, sl);
            RemoveFree(block, fl, sl);
        }
        void Insert(uint32_t block) const
        {
            int fl, sl;
            MappingInsert(Size(block), fl, sl);
            InsertFree(block, fl, sl);
        }

        bool CanSplit(uint32_t block, uint32_t size) const { return Size(block) >= size + kSplitMinimum; }

        // Cuts block to size; the remainder becomes a free block (not filed).
        uint32_t Split(uint32_t block, uint32_t size) const
        {
            uint32_t remaining = block + size + kBlockHeaderOverhead;
            uint32_t remainingSize = Size(block) - (size + kBlockHeaderOverhead);
            // Written whole, since these bytes were payload and hold arbitrary data. MarkFree
            // needs this size to find the next block.
            SizeWord(remaining) = remainingSize;
            SetSize(block, size);
            MarkFree(remaining);
            return remaining;
        }
        // Joins two physical neighbours; the header of the second becomes payload, so 40 and 56
        // give 100. The block after them must then link back to prev instead of the vanished
        // header.
        void Absorb(uint32_t prev, uint32_t block) const
        {
            SetSize(prev, Size(prev) + Size(block) + kBlockHeaderOverhead);
            LinkNext(prev);
        }
        uint32_t MergePrev(uint32_t block) const
        {
            // Without this bit the back-link word belongs to the previous block's caller and must
            // not be read as a link.
            if (!IsPrevFree(block))
                return block;
            uint32_t prev = PrevPhys(block);
            Remove(prev);
            Absorb(prev, block);
            return prev;
        }
        uint32_t MergeNext(uint32_t block) const
        {
            uint32_t next = Next(block);
            // The end sentinel is always used, which stops merging at the end of the pool.
            if (IsFree(next))
            {
                Remove(next);
                Absorb(block, next);
            }
            return block;
        }

        // Looks first in the same first level at sl or above, then in the lowest non-empty higher
        // level. fl and sl are changed to the class found, which the caller needs to unfile the
        // block.
        uint32_t SearchSuitable(int& fl, int& sl) const
        {
            uint32_t slMap = SlBitmap(fl) & (~0u << sl);
            if (slMap == 0)
            {
                uint32_t flMap = FlBitmap() & (~0u << (fl + 1));
                if (flMap == 0)
                    return kNullBlock;
                fl = Ffs(flMap);
                slMap = SlBitmap(fl);
            }
            sl = Ffs(slMap);
            return Head(fl, sl);
        }

        // Expects a block already off its list. The remainder needs no merge, because neighbours
        // of a free block are used already.
        void* PrepareUsed(uint32_t block, uint32_t size) const
        {
            if (CanSplit(block, size))
            {
                uint32_t remaining = Split(block, size);
                SetPrevUsed(remaining);
                Insert(remaining);
            }
            MarkUsed(block);
            return ToPtr(block);
        }
    };

    inline Pool ToPool(tlsf_pool pool)
    {
        return Pool{static_cast<char*>(pool)};
    }
}



tlsf_pool tlsf_create(void* memory, size_t bytes)
{
    // 3208 bytes is the smallest pool: it holds one block of 12 at offset 3184 and the sentinel at
    // 3200.
    size_t rounded = bytes & ~size_t(3);
    if (rounded < kTlsfMinPoolSize || rounded > kTlsfMaxPoolSize)
    {
        std::printf("tlsf_create: Pool size must be between %u and %u bytes.\n", unsigned(kTlsfMinPoolSize), unsigned(kTlsfMaxPoolSize));
        return nullptr;
    }
    TlsfDetail::Pool pool = TlsfDetail::ToPool(memory);
    // Zero is the null block, so clearing leaves every list and both bitmap levels empty.
    std::memset(pool.base, 0, kTlsfControlSize);

    uint32_t first = TlsfDetail::kFirstBlock;
    pool.SizeWord(first) = static_cast<uint32_t>(rounded - kTlsfPoolOverhead) | TlsfDetail::kFreeBit;
    uint32_t sentinel = pool.Next(first);
    pool.PrevPhys(sentinel) = first;
    // Size 0 without the free bit ends heap walks and blocks merging; the previous-free bit
    // matches the single free block before it.
    pool.SizeWord(sentinel) = TlsfDetail::kPrevFreeBit;
    pool.Insert(first);
    return memory;
}

// Nothing to release: the pool owns no memory outside the buffer its caller supplied.
void tlsf_destroy(tlsf_pool)
{
}

void* tlsf_malloc(tlsf_pool handle, size_t size)
{
    TlsfDetail::Pool pool = TlsfDetail::ToPool(handle);
    uint32_t adjusted = TlsfDetail::AdjustRequestSize(size);
    if (adjusted == 0)
        return nullptr;
    int fl, sl;
    if (!TlsfDetail::MappingSearch(adjusted, fl, sl))
        return nullptr;
    uint32_t block = pool.SearchSuitable(fl, sl);
    if (block == TlsfDetail::kNullBlock)
        return nullptr;
    pool.RemoveFree(block, fl, sl);
    return pool.PrepareUsed(block, adjusted);
}

void tlsf_free(tlsf_pool handle, void* ptr)
{
    if (ptr == nullptr)
        return;
    TlsfDetail::Pool pool = TlsfDetail::ToPool(handle);
    uint32_t block = pool.FromPtr(ptr);
    // The following block's flag must be set before merging, because merging only moves its back
    // link. After both merges no two free blocks touch, and only the final block is filed.
    pool.MarkFree(block);
    block = pool.MergePrev(block);
    block = pool.MergeNext(block);
    pool.Insert(block);
}

void* tlsf_realloc(tlsf_pool handle, void* ptr, size_t size)
{
    if (ptr != nullptr && size == 0)
    {
        tlsf_free(handle, ptr);
        return nullptr;
    }
    if (ptr == nullptr)
        return tlsf_malloc(handle, size);

    TlsfDetail::Pool pool = TlsfDetail::ToPool(handle);
    uint32_t adjusted = TlsfDetail::AdjustRequestSize(size);
    if (adjusted == 0)
        return nullptr;
    uint32_t block = pool.FromPtr(ptr);
    uint32_t next = pool.Next(block);
    uint32_t current = pool.Size(block);
    // Counts the 4-byte header that merging would reclaim; meaningful only when next is free.
    size_t combined = size_t(current) + pool.Size(next) + TlsfDetail::kBlockHeaderOverhead;

    if (adjusted > current)
    {
        if (!pool.IsFree(next) || adjusted > combined)
        {
            void* moved = tlsf_malloc(handle, size);
            if (moved == nullptr)
                return nullptr;
            // This path only grows, so the old size limits the copy. The old block is freed after
            // it, since freeing overwrites payload words with links.
            std::memcpy(moved, ptr, current < size ? current : size);
            tlsf_free(handle, ptr);
            return moved;
        }
        pool.MergeNext(block);
        // The merged block was followed by a used block still flagged as having a free one before
        // it; this clears that flag.
        pool.MarkUsed(block);
    }

    // Serves both shrinking and surplus from growing. A block of 40 cut to 24 leaves a free block
    // of 12; cut to 28 it stays whole.
    if (pool.CanSplit(block, adjusted))
    {
        uint32_t remaining = pool.Split(block, adjusted);
        pool.SetPrevUsed(remaining);
        // When shrinking, the block after the cut may already be free, and two free neighbours
        // must not remain.
        remaining = pool.MergeNext(remaining);
        pool.Insert(remaining);
    }
    return ptr;
}

// Reads the size word directly before the payload, so no pool handle is needed.
size_t tlsf_block_size(void* ptr)
{
    uint32_t word;
    std::memcpy(&word, static_cast<char*>(ptr) - 4, sizeof(word));
    return word & ~3u;
}

void tlsf_default_walker(void* ptr, size_t size, int used, void*)
{
    std::printf("\t%p %s size: %x (%p)\n", ptr, used ? "used" : "free", unsigned(size), static_cast<void*>(static_cast<char*>(ptr) - TlsfDetail::kBlockStartOffset));
}

void tlsf_walk_heap(tlsf_pool handle, tlsf_walker walker, void* user)
{
    if (walker == nullptr)
        walker = tlsf_default_walker;
    TlsfDetail::Pool pool = TlsfDetail::ToPool(handle);
    // The sentinel is not reported. The step reads the size after the walker returns, so a walker
    // that changes the heap alters the walk.
    for (uint32_t block = TlsfDetail::kFirstBlock; pool.Size(block) != 0; block = pool.Next(block))
        walker(pool.ToPtr(block), pool.Size(block), !pool.IsFree(block), user);
}

int tlsf_check(tlsf_pool handle)
{
    TlsfDetail::Pool pool = TlsfDetail::ToPool(handle);
    int failures = 0;
    auto insist = [&failures](bool condition) {
        if (!condition)
            ++failures;
    };

    bool previousFree = false;
    // Physical pass: each block's previous-free bit must agree with the free bit of the block
    // before it, the sentinel included.
    for (uint32_t block = TlsfDetail::kFirstBlock;; block = pool.Next(block))
    {
        insist(pool.IsPrevFree(block) == previousFree);
        if (pool.Size(block) == 0)
            break;
        previousFree = pool.IsFree(block);
    }

    for (int fl = 0; fl < TlsfDetail::kFlIndexCount; ++fl)
    {
        for (int sl = 0; sl < TlsfDetail::kSlIndexCount; ++sl)
        {
            bool flBit = (pool.FlBitmap() & (1u << fl)) != 0;
            bool slBit = (pool.SlBitmap(fl) & (1u << sl)) != 0;
            uint32_t block = pool.Head(fl, sl);
            insist(flBit || !slBit);
            if (!slBit)
            {
                insist(block == TlsfDetail::kNullBlock);
                continue;
            }
            insist(block != TlsfDetail::kNullBlock);
            // The guard bounds the walk if damaged links form a loop.
            for (int guard = 0; block != TlsfDetail::kNullBlock && guard < (1 << 28); ++guard, block = pool.NextFree(block))
            {
                insist(pool.IsFree(block));
                // A free neighbour on either side means a merge was missed.
                insist(!pool.IsPrevFree(block));
                uint32_t next = pool.Next(block);
                insist(!pool.IsFree(next));
                insist(pool.IsPrevFree(next));
                insist(pool.Size(block) >= kTlsfBlockSizeMin);
                int blockFl, blockSl;
                TlsfDetail::MappingInsert(pool.Size(block), blockFl, blockSl);
                insist(blockFl == fl && blockSl == sl);
            }
        }
    }
    return -failures;
}
