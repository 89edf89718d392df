// Depths and order of canvas draw items: overlap pushes an item above a
// different material, the same material and texture keep the depth, touching
// edges overlap, the 17th item starts a new block, runtime materials sort
// first, and items that draw nothing are dropped.
#include "Runtime/UI/CanvasDrawSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
CanvasDrawItem Item(int material, float x, float y, float w, float h, int order, int texture = 0, int vertices = 4)
{
    CanvasDrawItem item;
    item.material = material;
    item.texture = texture;
    item.order = order;
    item.rect.x = x;
    item.rect.y = y;
    item.rect.width = w;
    item.rect.height = h;
    item.vertexCount = vertices;
    return item;
}

std::vector<int> Depths(const std::vector<CanvasDrawItem>& items)
{
    std::vector<CanvasSortKey> keys(items.size());
    ComputeDrawItemDepths(items.data(), int(items.size()), keys.data());
    std::vector<int> depths;
    for (const CanvasSortKey& key : keys)
        depths.push_back(key.depth);
    return depths;
}

struct DepthCase
{
    const char* name;
    std::vector<CanvasDrawItem> items;
    std::vector<int> depths;
};
}

TEST(CanvasDrawSort, DepthsFollowOverlapsAndMaterialChanges)
{
    const DepthCase cases[] = {
        {"C over B over A cannot join A", {Item(1, 0, 0, 10, 10, 0), Item(2, 5, 5, 10, 10, 1), Item(1, 8, 8, 10, 10, 2)}, {0, 1, 2}},
        {"same material and texture keep the depth", {Item(1, 0, 0, 10, 10, 0), Item(1, 5, 5, 10, 10, 1)}, {0, 0}},
        {"same material, other texture goes above", {Item(1, 0, 0, 10, 10, 0, 7), Item(1, 5, 5, 10, 10, 1, 8)}, {0, 1}},
        {"touching edges overlap", {Item(1, 0, 0, 10, 10, 0), Item(2, 10, 0, 10, 10, 1)}, {0, 1}},
        {"apart by a hair do not", {Item(1, 0, 0, 10, 10, 0), Item(2, 10.001f, 0, 10, 10, 1)}, {0, 0}},
        {"an item over nothing drawn stays at 0 even last",
            {Item(1, 0, 0, 10, 10, 0), Item(2, 0, 0, 10, 10, 1), Item(1, 100, 100, 5, 5, 2)}, {0, 1, 0}},
        {"no vertices or no material is not drawn",
            {Item(1, 0, 0, 10, 10, 0, 0, 0), Item(0, 0, 0, 10, 10, 1), Item(2, 0, 0, 10, 10, 2)}, {-1, -1, 0}},
        {"a not-a-number rect overlaps everything",
            {Item(1, 0, 0, 1, 1, 0), Item(2, std::nanf(""), std::nanf(""), 1, 1, 1)}, {0, 1}},
    };
    for (const DepthCase& c : cases)
        EXPECT_EQ(Depths(c.items), c.depths) << c.name;
}

TEST(CanvasDrawSort, TheSeventeenthItemStartsANewBlockWithItsOwnRect)
{
    // Sixteen far-away items fill block 0; item 17 overlaps item 0 only
    // through block 0's bounding rect, so it is still compared and sits above.
    std::vector<CanvasDrawItem> items;
    items.push_back(Item(1, 0, 0, 10, 10, 0));
    for (int i = 1; i < 16; ++i)
        items.push_back(Item(1, 1000.0f + float(i) * 20.0f, 1000, 10, 10, i));
    items.push_back(Item(2, 5, 5, 10, 10, 16));
    // Item 18 shares block 1 with item 17 and lies over it.
    items.push_back(Item(3, 12, 12, 10, 10, 17));
    const std::vector<int> depths = Depths(items);
    EXPECT_EQ(depths[16], 1);
    EXPECT_EQ(depths[17], 2);
}

TEST(CanvasDrawSort, SortOrdersByDepthMaterialTextureAndOrderAndDropsHiddenItems)
{
    // Two runtime materials (negative ids) and a loaded one at depth 0, a
    // hidden item, then an item at depth 1.
    std::vector<CanvasDrawItem> items = {
        Item(5, 0, 0, 10, 10, 0),
        Item(-3, 100, 0, 10, 10, 1),
        Item(5, 200, 0, 10, 10, 2, 0, 0),
        Item(-3, 300, 0, 10, 10, 3, 9),
        Item(6, 0, 0, 10, 10, 4),
    };
    std::vector<CanvasDrawItem> out(items.size());
    ASSERT_EQ(SortDrawItems(items.data(), int(items.size()), out.data()), 4);
    const int orders[4] = {1, 3, 0, 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out[size_t(i)].order, orders[i]) << i;
    EXPECT_EQ(SortDrawItems(nullptr, 0, nullptr), 0);
}
