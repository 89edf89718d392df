// Tile slots and links of the run-time mesh: baked references back in their
// slots, reloads and detaches with their salts, portal links with their
// sub-edge ranges, and box queries handed over in batches.
#include "Tests/Runtime/Navigation/NavTestSupport.h"

#include <cstring>

namespace dtNavMeshTests
{
void WriteU32(std::vector<uint8_t>& blob, size_t at, uint32_t value)
{
    std::memcpy(&blob[at], &value, 4);
}

uint32_t ReadU32(const std::vector<uint8_t>& blob, size_t at)
{
    uint32_t value;
    std::memcpy(&value, &blob[at], 4);
    return value;
}

// Entry i's offset in a set blob.
size_t EntryOffset(const std::vector<uint8_t>& blob, int i)
{
    size_t at = 40;
    for (int k = 0; k < i; ++k)
        at += 8 + ReadU32(blob, at + 4);
    return at;
}

TEST(dtNavMesh, LoadingPutsEveryTileBackIntoItsBakedSlotAndSalt)
{
    NavBakeDescription description = MakeMultiTileGridMesh(3, 1, 1, 1, 4.0f);
    description.maxTiles = 4;  // 2 tile bits, 0 polygon bits: reference = salt << 2 | slot
    std::vector<uint8_t> blob = Bake(description);
    WriteU32(blob, EntryOffset(blob, 0), (7u << 2) | 2u);
    WriteU32(blob, EntryOffset(blob, 1), (3u << 2) | 0u);
    WriteU32(blob, EntryOffset(blob, 2), (1u << 2) | 1u);
    dtNavMesh* mesh = newNavMesh();
    ASSERT_EQ(mesh->loadNavMeshSet(blob.data(), blob.size()), kNavSuccess);
    EXPECT_EQ(mesh->tileRefOf(mesh->tileAtIndex(2)), (7u << 2) | 2u);
    EXPECT_EQ(mesh->tileAtIndex(2)->header->x, 0);
    EXPECT_EQ(mesh->tileRefOf(mesh->tileAtIndex(0)), (3u << 2) | 0u);
    EXPECT_EQ(mesh->tileAtIndex(0)->header->x, 1);
    EXPECT_EQ(mesh->tileAtIndex(1)->header->x, 2);
    // Links across the cells join the tiles whatever their slots.
    EXPECT_NE(mesh->tileAtIndex(0)->polys[0].firstLink, kNavNullLink);
    deleteNavMesh(mesh);

    // An entry naming a slot already taken fails the load; earlier tiles stay.
    WriteU32(blob, EntryOffset(blob, 2), (1u << 2) | 2u);
    mesh = newNavMesh();
    EXPECT_EQ(mesh->loadNavMeshSet(blob.data(), blob.size()), kNavFailure | kNavOutOfMemory);
    EXPECT_EQ(mesh->m_TilesInUse, 2);
    deleteNavMesh(mesh);
}

TEST(dtNavMesh, ReloadingATileInvalidatesOldReferencesAndRelinksIt)
{
    LoadedMesh loaded(MakeMultiTileGridMesh(2, 1, 1, 1, 4.0f));
    ASSERT_EQ(loaded.status, kNavSuccess);
    const NavPolyRef before = loaded.PolyAt(2.0f, 2.0f);
    ASSERT_NE(before, 0u);
    EXPECT_EQ(loaded.mesh->reloadTileFromSet(loaded.blob.data(), loaded.blob.size(), 0), kNavSuccess);
    EXPECT_FALSE(loaded.mesh->isPolyRefValid(before));
    const NavPolyRef after = loaded.PolyAt(2.0f, 2.0f);
    EXPECT_EQ(loaded.mesh->decodePolyIdTile(after), 0u);
    EXPECT_EQ(loaded.mesh->decodePolyIdSalt(after), 2u);
    // The border links to the other tile are back.
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    int portals = 0;
    for (uint32_t i = tile->polys[0].firstLink; i != kNavNullLink; i = tile->links[i].next)
        portals += tile->links[i].side == 0 ? 1 : 0;
    EXPECT_EQ(portals, 1);

    // Outside the set: nothing changes.
    EXPECT_EQ(loaded.mesh->reloadTileFromSet(loaded.blob.data(), loaded.blob.size(), 2), kNavFailure);
    EXPECT_TRUE(loaded.mesh->isPolyRefValid(after));
}

TEST(dtNavMesh, DetachChecksTheSaltAndTheSaltWrapsToOne)
{
    NavBakeDescription description = MakeGridMesh(1, 1, 4.0f);
    description.maxPolys = 2;
    std::vector<uint8_t> blob = Bake(description);
    // 0 tile bits and 1 polygon bit leave 31 salt bits: bake the top salt.
    const uint32_t topSalt = 0x7fffffffu;
    WriteU32(blob, 40, topSalt << 1);
    dtNavMesh* mesh = newNavMesh();
    ASSERT_EQ(mesh->loadNavMeshSet(blob.data(), blob.size()), kNavSuccess);
    const NavTileRef ref = mesh->tileRefOf(mesh->tileAtIndex(0));
    EXPECT_EQ(mesh->detachTile(ref ^ (1u << 1), nullptr, nullptr), kNavFailure | kNavInvalidParam);
    EXPECT_EQ(mesh->m_TilesInUse, 1);
    EXPECT_EQ(mesh->detachTile(ref, nullptr, nullptr), kNavSuccess);
    EXPECT_EQ(mesh->tileAtIndex(0)->salt, 1u);
    EXPECT_EQ(mesh->m_TilesInUse, 0);
    deleteNavMesh(mesh);
}

TEST(dtNavMesh, AttachRefusesAnOccupiedCellAndATakenSlot)
{
    NavBakeDescription description = MakeMultiTileGridMesh(2, 1, 1, 1, 4.0f);
    description.maxTiles = 4;
    LoadedMesh loaded(description);
    ASSERT_EQ(loaded.status, kNavSuccess);
    const size_t entry = EntryOffset(loaded.blob, 0);
    const int size = static_cast<int>(ReadU32(loaded.blob, entry + 4));
    std::vector<uint8_t> copy(loaded.blob.begin() + static_cast<long>(entry + 8),
        loaded.blob.begin() + static_cast<long>(entry + 8) + size);
    EXPECT_EQ(loaded.mesh->attachTile(copy.data(), size, 0, 0, nullptr), kNavFailure);
    // Another cell, but the slot of the last reference is in use.
    std::memcpy(&copy[8], "\x05\x00\x00\x00", 4);
    EXPECT_EQ(loaded.mesh->attachTile(copy.data(), size, 0, loaded.mesh->tileRefOf(loaded.mesh->tileAtIndex(1)), nullptr),
        kNavFailure | kNavOutOfMemory);
    EXPECT_EQ(loaded.mesh->m_TilesInUse, 2);
}

// Two cells of 4 x 8; the right tile's quad covers z 2 to 6 of the shared
// border, the left one z 0 to 4: the ranges overlap by half. right lifts
// the right tile's quad.
std::string HalfOverlap(float lift)
{
    const std::string y = std::to_string(lift);
    return "set origin 0 0 0 tile 4 8\nagent height 2 radius 0.5 climb 0.4\n"
           "tile 0 0\n v 0 0 0\n v 0 0 4\n v 4 0 4\n v 4 0 0\n p 0 1 2 3\n"
           "tile 1 0\n v 4 " + y + " 2\n v 4 " + y + " 6\n v 8 " + y + " 6\n v 8 " + y + " 2\n p 0 1 2 3\n";
}

TEST(dtNavMesh, HalfOverlappingBordersLinkOverTheirSharedRange)
{
    LoadedMesh loaded(Describe(HalfOverlap(0.0f)));
    ASSERT_EQ(loaded.status, kNavSuccess);
    const dtMeshTile* left = loaded.mesh->findTileAtLayer(0, 0, 0);
    const dtMeshTile* right = loaded.mesh->findTileAtLayer(1, 0, 0);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const NavLink* link = nullptr;
    for (uint32_t i = left->polys[0].firstLink; i != kNavNullLink; i = left->links[i].next)
        link = &left->links[i];
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ref, loaded.mesh->polyRefBaseOf(right));
    EXPECT_EQ(link->side, 0);
    // The left edge runs from z 4 down to z 0; the shared part is z 4 to 2.
    EXPECT_EQ(link->bmin, 0);
    EXPECT_EQ(link->bmax, 127);
    const NavLink* back = nullptr;
    for (uint32_t i = right->polys[0].firstLink; i != kNavNullLink; i = right->links[i].next)
        back = &right->links[i];
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->side, 4);
    EXPECT_EQ(back->bmin, 0);
    EXPECT_EQ(back->bmax, 127);
}

TEST(dtNavMesh, BordersFartherApartThanTwiceTheClimbGetNoLink)
{
    LoadedMesh loaded(Describe(HalfOverlap(1.0f)));
    ASSERT_EQ(loaded.status, kNavSuccess);
    EXPECT_EQ(loaded.mesh->findTileAtLayer(0, 0, 0)->polys[0].firstLink, kNavNullLink);
    EXPECT_EQ(loaded.mesh->findTileAtLayer(1, 0, 0)->polys[0].firstLink, kNavNullLink);
}

class BatchCounter : public dtQueryCallback
{
public:
    void onPolys(const dtMeshTile*, const NavPolyRef*, const NavPoly* const*, int count) override
    {
        batches.push_back(count);
    }
    std::vector<int> batches;
};

TEST(dtNavMesh, BoxQueriesHandPolygonsOverInBatchesOf32)
{
    LoadedMesh loaded(MakeCorridorMesh(33, 1.0f));
    const float center[3] = { 16.5f, 0.0f, 0.5f };
    const float extents[3] = { 17.0f, 1.0f, 1.0f };
    BatchCounter counter;
    EXPECT_EQ(loaded.mesh->collectPolysInBox(center, extents, counter), kNavSuccess);
    EXPECT_EQ(counter.batches, (std::vector<int> { 32, 1 }));

    // A box far from every tile: no call, success. A huge box visits only
    // the cells that hold tiles.
    BatchCounter none;
    const float far[3] = { 1000.0f, 0.0f, 1000.0f };
    EXPECT_EQ(loaded.mesh->collectPolysInBox(far, extents, none), kNavSuccess);
    EXPECT_TRUE(none.batches.empty());
    BatchCounter huge;
    const float hugeExtents[3] = { 1e30f, 1e30f, 1e30f };
    EXPECT_EQ(loaded.mesh->collectPolysInBox(center, hugeExtents, huge), kNavSuccess);
    EXPECT_EQ(huge.batches, (std::vector<int> { 32, 1 }));

    float point[3] = { 9.0f, 9.0f, 9.0f };
    EXPECT_EQ(loaded.mesh->findNearestPolyInTile(loaded.mesh->tileAtIndex(0), far, extents, point), 0u);
    EXPECT_EQ(point[0], 0.0f);
    EXPECT_EQ(point[1], 0.0f);
    EXPECT_EQ(point[2], 0.0f);
}

TEST(dtNavMesh, AConnectionFartherThanItsRadiusFromTheGroundKeepsItsEnd)
{
    // The end lies 1 unit beyond the second island's far edge, radius 0.5.
    LoadedMesh loaded(Describe(R"(
set origin 0 0 0 tile 16 4
tile 0 0
  v 0 0 0
  v 0 0 4
  v 4 0 4
  v 4 0 0
  p 0 1 2 3
offmesh 3 0 2  5 0 2 radius 0.5
)"));
    ASSERT_EQ(loaded.status, kNavSuccess);
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    const NavPoly& connection = tile->polys[1];
    int links = 0;
    for (uint32_t i = connection.firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        EXPECT_EQ(tile->links[i].edge, 0);
        ++links;
    }
    EXPECT_EQ(links, 1);
    EXPECT_EQ(tile->verts[connection.verts[1] * 3], 5.0f);
}
}
