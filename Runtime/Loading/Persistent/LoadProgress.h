// The load-progress counter the loading thread advances while it reads
// objects, so a level operation can report how far it got. The operation
// that owns it reads it from the main thread; the counts are atomic.
#pragma once

#include <atomic>

struct LoadProgress
{
    std::atomic<int> totalItems { 0 };
    std::atomic<int> processedItems { 0 };

    void AddTotal(int count) { totalItems.fetch_add(count, std::memory_order_relaxed); }
    void Step() { processedItems.fetch_add(1, std::memory_order_relaxed); }
    // 0 to 1; 1 when there is nothing to do.
    float GetProgress() const
    {
        const int total = totalItems.load(std::memory_order_relaxed);
        return total > 0 ? static_cast<float>(processedItems.load(std::memory_order_relaxed)) / static_cast<float>(total) : 1.0f;
    }
};
