// The run-time navigation mesh: a fixed number of tile slots, each holding
// one validated tile block, found by grid cell and by reference, with the
// links that join polygons inside a tile, across neighbouring cells and to
// off-mesh connections. Queries (dtNavMeshQuery) read it; only the main
// thread changes it, and never while crowd jobs read it.
#pragma once

#include "Runtime/Navigation/Core/NavDynamicLinkStore.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <cstddef>
#include <cstdint>

struct dtMeshTile
{
    uint32_t salt;
    uint32_t linksFreeList;
    NavTileHeader* header;
    NavPoly* polys;
    float* verts;
    NavLink* links;
    NavPolyDetail* detailMeshes;
    float* detailVerts;
    uint16_t* detailTris;  // four uint16 per triangle
    NavBVNode* bvTree;
    NavOffMeshConnection* offMeshCons;
    unsigned char* data;
    int32_t dataSize;
    int32_t flags;
    dtMeshTile* next;
};

class dtQueryCallback
{
public:
    virtual ~dtQueryCallback() = default;
    // Up to 32 polygons of one tile at a time.
    virtual void onPolys(const dtMeshTile* tile, const NavPolyRef* refs, const NavPoly* const* polys, int count) = 0;
};

// Checks a tile block before anything points into it: magic and version,
// size against the header's counts (64-bit sums), counts not negative,
// vertex counts 3 to 6 (2 for off-mesh polygons), every vertex, neighbour,
// detail, tree and connection index in range, areas below 32, and the
// polygon count within polyBits. Wrong magic or version give those details,
// everything else failure | invalid parameter.
NavStatus ValidateNavTileBlock(const unsigned char* data, size_t size, int polyBits);

class dtNavMesh
{
public:
    NavDynamicLinkStore* m_DynamicStores;
    float m_Origin[3];
    float m_TileWidth;
    float m_TileHeight;
    int32_t m_SlotCount;
    int32_t m_LookupSize;
    int32_t m_LookupMask;
    int32_t m_TilesInUse;
    dtMeshTile** m_Lookup;
    dtMeshTile* m_NextFree;
    dtMeshTile* m_Tiles;
    int32_t m_SaltBits;
    int32_t m_TileBits;
    int32_t m_PolyBits;
    uint32_t m_ChangeCounter;

    // Creation and loading.
    NavStatus initTileStorage(const NavMeshParams& params, int slotCount);
    NavStatus loadNavMeshSet(const unsigned char* data, size_t size);
    NavStatus reloadTileFromSet(const unsigned char* data, size_t size, int tileNumber);
    NavStatus attachTile(unsigned char* data, int dataSize, int flags, NavTileRef lastRef, NavTileRef* result);
    NavStatus detachTile(NavTileRef ref, unsigned char** data, int* dataSize);
    // Frees every slot's block (when owned), the stores and the tables.
    void releaseStorage();

    // References.
    NavPolyRef encodePolyId(uint32_t salt, uint32_t tile, uint32_t poly) const
    {
        return NavShiftLeft(salt, m_PolyBits + m_TileBits) | NavShiftLeft(tile, m_PolyBits) | poly;
    }
    uint32_t decodePolyIdSalt(NavPolyRef ref) const
    {
        return NavShiftRight(ref, m_PolyBits + m_TileBits) & NavBitMask(m_SaltBits);
    }
    uint32_t decodePolyIdTile(NavPolyRef ref) const { return NavShiftRight(ref, m_PolyBits) & NavBitMask(m_TileBits); }
    uint32_t decodePolyIdPoly(NavPolyRef ref) const { return ref & NavBitMask(m_PolyBits); }

    // Lookups.
    dtMeshTile* tileAtIndex(int index) const { return &m_Tiles[index]; }
    NavTileRef tileRefOf(const dtMeshTile* tile) const;
    NavPolyRef polyRefBaseOf(const dtMeshTile* tile) const { return tileRefOf(tile); }
    dtMeshTile* findTileAtLayer(int x, int y, int layer) const;
    int collectTilesAt(int x, int y, dtMeshTile** tiles, int capacity) const;
    int collectNeighbourTiles(int x, int y, int side, dtMeshTile** tiles, int capacity) const;
    dtMeshTile* tileFromRef(NavPolyRef ref) const;
    NavStatus tileAndPolyFromRef(NavPolyRef ref, const dtMeshTile** tile, const NavPoly** poly) const;
    void tileAndPolyFromRefUnchecked(NavPolyRef ref, const dtMeshTile** tile, const NavPoly** poly) const;
    bool isPolyRefValid(NavPolyRef ref) const;
    void collectPolysInTile(const dtMeshTile* tile, const float* center, const float* extents, dtQueryCallback& callback) const;
    NavStatus collectPolysInBox(const float* center, const float* extents, dtQueryCallback& callback) const;
    NavPolyRef findNearestPolyInTile(const dtMeshTile* tile, const float* center, const float* extents, float* nearest) const;
    // False when the polygon has no triangle to measure (a ground polygon
    // without detail triangles); out is then untouched.
    bool nearestPointOnTilePoly(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* out) const;

    // Run-time off-mesh connections (NavDynamicLinkStore).
    NavPolyRef addDynamicConnection(const float* start, const float* end, uint32_t userId, int bidirectional, unsigned layer);
    void removeDynamicConnection(NavPolyRef ref);
    void clearDynamicConnections();
    void dropTileDynamicLinks(int slot);
    void unlinkDynamicLinks(NavPolyRef polyRef, NavPolyRef connectionRef);
    void unlinkDynamicLinksBySide(int slot, int side);
    bool decodeDynamicConnection(NavPolyRef ref, int& slot, int& connection) const;
    const NavDynamicConnection* dynamicConnectionFromRef(NavPolyRef ref) const;
    const NavLink* firstDynamicLink(const dtMeshTile* tile, NavPolyRef ref) const;
    const NavLink* nextDynamicLink(const dtMeshTile* tile, const NavLink* link) const;
    bool isLinkedToDynamicConnection(NavPolyRef polyRef, NavPolyRef connectionRef) const;
    NavStatus offMeshEndPoints(NavPolyRef prevRef, NavPolyRef ref, float* start, float* end) const;
    bool offMeshConnectionFromRef(NavPolyRef ref, const NavOffMeshConnection** connection, const NavPoly** poly) const;
    NavStatus setOffMeshConnectionUserId(NavPolyRef ref, uint32_t userId);
    NavStatus setOffMeshConnectionActive(NavPolyRef ref, int active);
    NavStatus setOffMeshConnectionCost(NavPolyRef ref, float cost);
    NavStatus offMeshConnectionUserId(NavPolyRef ref, uint32_t& userId) const;
    bool offMeshConnectionInfo(NavPolyRef ref, uint32_t& userId, uint16_t& linkType, bool& activated) const;
    int offMeshConnectionIndex(NavPolyRef ref) const;
    NavPolyRef offMeshConnectionRef(int slot, int index) const;

    uint32_t changeCounter() const { return m_ChangeCounter; }
    void advanceChangeCounter()
    {
        ++m_ChangeCounter;
        if (m_ChangeCounter == 0)
            m_ChangeCounter = 1;
    }

private:
    uint32_t allocLink(dtMeshTile* tile);
    void linkPolysInTile(dtMeshTile* tile);
    void linkOffMeshStarts(dtMeshTile* tile);
    void linkToTile(dtMeshTile* tile, dtMeshTile* target, int side);
    void linkOffMeshLandings(dtMeshTile* tile, dtMeshTile* target, int side);
    void unlinkFromTile(dtMeshTile* tile, dtMeshTile* target);
    int findPolysAcrossEdge(const float* va, const float* vb, const dtMeshTile* target, int side,
        NavPolyRef* refs, float* ranges, int capacity) const;
    NavStatus dynamicConnectionEndPoints(NavPolyRef prevRef, const NavDynamicConnection& connection,
        float* start, float* end) const;
    bool pushDynamicLink(int slot, int32_t* head, NavPolyRef target, uint8_t edge, uint8_t side);
};

// A zero-filled mesh with change counter 1, or null when memory is short.
dtNavMesh* newNavMesh();
void deleteNavMesh(dtNavMesh* mesh);
