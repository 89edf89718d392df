/*
 * Gives each draw item a depth from the earlier items it overlaps, then sorts the keys and copies
 * the drawn items out in that order. Rectangles of consecutive items are merged into blocks, so
 * one test can rule out a whole block. Items must be handled in ascending order, because each
 * depth reads the keys written before it.
 */
#include "Runtime/UI/CanvasDrawSort.h"

#include <algorithm>
#include <vector>

namespace CanvasDrawSortDetail
{
    constexpr int kBlockSize = 16;

    // Touching edges overlap; a comparison with not-a-number is false, so a
    // rectangle holding one overlaps everything.
    bool Overlap(const Rectf& a, const Rectf& b)
    {
        const bool apart = a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y;
        return !apart;
    }

    void Grow(Rectf& block, const Rectf& r)
    {
        // All four edges are worked out before the block is written, because right and top still
        // need its old x and y.
        const float x = std::min(block.x, r.x);
        const float y = std::min(block.y, r.y);
        const float right = std::max(block.x + block.width, r.x + r.width);
        const float top = std::max(block.y + block.height, r.y + r.height);
        block.x = x;
        block.y = y;
        block.width = right - x;
        block.height = top - y;
    }
}

using namespace CanvasDrawSortDetail;

bool CanvasSortKeyLess(const CanvasSortKey& a, const CanvasSortKey& b)
{
    if (a.depth != b.depth)
        return a.depth < b.depth;
    if (a.material != b.material)
        return a.material < b.material;
    if (a.texture != b.texture)
        return a.texture < b.texture;
    // std::sort is not stable, so the hierarchy order has to break the last tie itself.
    return a.order < b.order;
}

void ComputeDrawItemDepths(const CanvasDrawItem* items, int count, CanvasSortKey* keys)
{
    if (count <= 0)
        return;
    // Rounds up: 17 items give (17 + 15) / 16 = 2 blocks.
    std::vector<Rectf> blocks(size_t((count + kBlockSize - 1) / kBlockSize));
    for (int i = 0; i < count; ++i)
    {
        const CanvasDrawItem& item = items[i];
        CanvasSortKey& key = keys[i];
        key.index = i;
        key.order = item.order;
        key.material = item.material;
        key.texture = item.texture;
        const int b = i / kBlockSize;
        // The first item of a block sets the rectangle instead of growing it, so no default value
        // gets into the union.
        if (i % kBlockSize == 0)
            blocks[size_t(b)] = item.rect;
        else
            Grow(blocks[size_t(b)], item.rect);
        const bool drawn = (item.vertexCount != 0 && item.material != 0) || item.nestedCanvas != 0;
        if (!drawn)
        {
            // The marker keeps this item from raising later depths and makes SortDrawItems drop
            // it.
            key.depth = -1;
            continue;
        }
        int depth = 0;
        for (int k = 0; k <= b; ++k)
        {
            if (!Overlap(blocks[size_t(k)], item.rect))
                continue;
            // Stops before the item itself: for i = 20, block 1 is searched from 16 to 19.
            const int end = std::min(i, (k + 1) * kBlockSize);
            for (int j = k * kBlockSize; j < end; ++j)
            {
                if (keys[j].depth == -1 || !Overlap(items[j].rect, item.rect))
                    continue;
                const bool same = items[j].material == item.material && items[j].texture == item.texture;
                // Above an item of depth 2, the same material and texture give 2, so both can
                // become neighbours; a different pair gives 3 and sorts later.
                depth = std::max(depth, keys[j].depth + (same ? 0 : 1));
            }
        }
        key.depth = depth;
    }
}

int SortDrawItems(const CanvasDrawItem* items, int count, CanvasDrawItem* out)
{
    if (count <= 0)
        return 0;
    std::vector<CanvasSortKey> keys(static_cast<size_t>(count));
    ComputeDrawItemDepths(items, count, keys.data());
    std::sort(keys.begin(), keys.end(), &CanvasSortKeyLess);
    int written = 0;
    for (const CanvasSortKey& key : keys)
        if (key.depth != -1)
            out[written++] = items[key.index];
    return written;
}
