// Reordering a canvas's draw items before batching: every item gets a depth,
// the number of material or texture changes that must be drawn below it;
// items are then sorted by depth, material, texture and hierarchy order, so
// that equal materials become neighbours while overlapping items keep their
// hierarchy order. Items that draw nothing are dropped.
#pragma once

#include "Runtime/UI/CanvasDrawList.h"

#include <cstdint>

struct CanvasSortKey
{
    int32_t depth;
    int32_t index;
    int32_t order;
    int32_t material;
    int32_t texture;
};

bool CanvasSortKeyLess(const CanvasSortKey& a, const CanvasSortKey& b);
// One key per item; depth -1 for an item that is not drawn.
void ComputeDrawItemDepths(const CanvasDrawItem* items, int count, CanvasSortKey* keys);
// Writes the drawn items in key order into `out` (room for count items) and
// answers how many it wrote.
int SortDrawItems(const CanvasDrawItem* items, int count, CanvasDrawItem* out);
