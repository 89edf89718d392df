// Run-time off-mesh connections: the per-slot pools and the mesh operations
// that add, remove, open, close and price connections of both kinds.
#include "Runtime/Navigation/Core/NavDynamicLinkStore.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"

#include <cmath>
#include <cstring>

namespace
{
// Enlarges a pool and chains the added items into a new free list. The old array may move, so
// references and pointers into items are invalid after a call that grows. freeHead is overwritten
// rather than appended to, so the free list should be empty when the pool grows, as it is when
// AllocFromPool calls this.
template<class Item>
bool GrowPool(Item*& items, int32_t& capacity, int32_t& freeHead, int32_t newCapacity)
{
    if (capacity >= newCapacity)
        return true;
    Item* grown = static_cast<Item*>(navRealloc(items, sizeof(Item) * static_cast<size_t>(newCapacity)));
    // The pool's fields are assigned after this test, so a failed allocation leaves capacity,
    // freeHead and items as they were.
    if (grown == nullptr)
        return false;
    std::memset(grown + capacity, 0, sizeof(Item) * static_cast<size_t>(newCapacity - capacity));
    // Growing from 4 to 8 chains 4, 5, 6, 7 and then -1. In NavLink the field is unsigned, so the
    // end mark is stored as 0xffffffff and turns back into -1 when cast to int32_t.
    for (int32_t i = capacity; i < newCapacity; ++i)
        grown[i].next = i + 1 < newCapacity ? static_cast<decltype(grown[i].next)>(i + 1)
                                            : static_cast<decltype(grown[i].next)>(-1);
    items = grown;
    freeHead = capacity;
    capacity = newCapacity;
    return true;
}

// Pops the head of the free list, growing the pool first when the list is empty. Capacity goes 4,
// 8, 16 and so on. The result is an index because a later growth can move the items.
template<class Item>
int32_t AllocFromPool(Item*& items, int32_t& capacity, int32_t& freeHead)
{
    // At 0x3fffffff the doubled capacity is 0x7ffffffe, which still fits int32_t; one step above
    // the limit it would overflow.
    if (freeHead == -1 && capacity <= 0x3fffffff)
        GrowPool(items, capacity, freeHead, capacity == 0 ? 4 : capacity * 2);
    if (freeHead == -1)
        return -1;
    const int32_t index = freeHead;
    freeHead = static_cast<int32_t>(items[index].next);
    // Clears the old free-list link. The caller must set next before the item joins a chain,
    // because 0 is a valid index and not an end mark.
    items[index].next = 0;
    return index;
}

// Puts the whole array back on the free list without freeing memory. Indices handed out earlier
// become available again, so the chains that hold them have to be emptied at the same time.
template<class Item>
void ResetPool(Item* items, int32_t capacity, int32_t& freeHead)
{
    // An empty pool has no item 0, so freeHead must not be set to it.
    if (capacity == 0)
        return;
    for (int32_t i = 0; i < capacity; ++i)
        items[i].next = i + 1 < capacity ? static_cast<decltype(items[i].next)>(i + 1)
                                         : static_cast<decltype(items[i].next)>(-1);
    freeHead = 0;
}
}

int32_t NavLinkPool::alloc() { return AllocFromPool(items, capacity, freeHead); }
bool NavLinkPool::grow(int32_t newCapacity) { return GrowPool(items, capacity, freeHead, newCapacity); }
void NavLinkPool::resetFreeList() { ResetPool(items, capacity, freeHead); }
// Pushes the item onto the free list and overwrites its next field. Callers that walk a chain must
// read next, and unhook the item, before releasing it. Releasing an item twice would make the free
// list loop.
void NavLinkPool::release(int32_t index)
{
    items[index].next = static_cast<uint32_t>(freeHead);
    freeHead = index;
}

int32_t NavConnectionPool::alloc() { return AllocFromPool(items, capacity, freeHead); }
bool NavConnectionPool::grow(int32_t newCapacity) { return GrowPool(items, capacity, freeHead, newCapacity); }
void NavConnectionPool::resetFreeList() { ResetPool(items, capacity, freeHead); }

// Rebuilds the per-polygon heads for a new tile and empties both pools, keeping their memory for
// reuse.
bool NavDynamicLinkStore::resetForTile(int32_t tilePolyCount)
{
    navFree(firstLinks);
    // A tile with no polygons still asks for one element, so a null result means a failed
    // allocation and not an empty tile.
    firstLinks = static_cast<int32_t*>(navAlloc(sizeof(int32_t) * static_cast<size_t>(tilePolyCount > 0 ? tilePolyCount : 1)));
    links.resetFreeList();
    connections.resetFreeList();
    inUseHead = -1;
    if (firstLinks == nullptr)
    {
        // polyCount bounds the accesses to firstLinks, so it has to be zero while that array is
        // missing.
        polyCount = 0;
        return false;
    }
    polyCount = tilePolyCount;
    for (int32_t i = 0; i < polyCount; ++i)
        firstLinks[i] = -1;
    return true;
}

void NavDynamicLinkStore::release()
{
    // The pools have no destructor, so their arrays are freed here before the default values
    // overwrite the pointers.
    navFree(firstLinks);
    navFree(links.items);
    navFree(connections.items);
    firstLinks = nullptr;
    links = NavLinkPool();
    connections = NavConnectionPool();
    polyCount = 0;
    inUseHead = -1;
}

// Splits a reference into tile slot and connection index. Connections are numbered after the
// tile's own polygons: with a polyCount of 200, polygon number 203 is connection 3, while 199 is a
// real polygon and gives false. The index has no upper check here, so callers compare it with the
// pool's capacity.
bool dtNavMesh::decodeDynamicConnection(NavPolyRef ref, int& slot, int& connection) const
{
    if (m_Tiles == nullptr)
        return false;
    const uint32_t index = decodePolyIdTile(ref);
    if (index >= static_cast<uint32_t>(m_SlotCount))
        return false;
    const dtMeshTile& tile = m_Tiles[index];
    if (tile.header == nullptr)
        return false;
    const uint32_t poly = decodePolyIdPoly(ref);
    if (poly < static_cast<uint32_t>(tile.header->polyCount))
        return false;
    slot = static_cast<int>(index);
    connection = static_cast<int>(poly - static_cast<uint32_t>(tile.header->polyCount));
    return true;
}

const NavDynamicConnection* dtNavMesh::dynamicConnectionFromRef(NavPolyRef ref) const
{
    int slot = 0, index = 0;
    if (!decodeDynamicConnection(ref, slot, index))
        return nullptr;
    const NavDynamicLinkStore& store = m_DynamicStores[slot];
    if (index >= store.connections.capacity)
        return nullptr;
    return &store.connections.items[index];
}

// Starts a walk over run-time links for both kinds of node. A polygon number below the store's
// polyCount uses that polygon's chain; a higher one is taken as a connection, whose own chain
// leads to its two ground polygons. The pointer returned goes into the pool and does not survive a
// growth of it.
const NavLink* dtNavMesh::firstDynamicLink(const dtMeshTile* tile, NavPolyRef ref) const
{
    if (m_DynamicStores == nullptr || tile == nullptr)
        return nullptr;
    const NavDynamicLinkStore& store = m_DynamicStores[tile - m_Tiles];
    const uint32_t poly = decodePolyIdPoly(ref);
    int32_t head = -1;
    if (poly < static_cast<uint32_t>(store.polyCount))
        head = store.firstLinks[poly];
    else if (const NavDynamicConnection* connection = dynamicConnectionFromRef(ref))
        head = connection->firstLink;
    if (head < 0 || head >= store.links.capacity)
        return nullptr;
    return &store.links.items[head];
}

const NavLink* dtNavMesh::nextDynamicLink(const dtMeshTile* tile, const NavLink* link) const
{
    const NavDynamicLinkStore& store = m_DynamicStores[tile - m_Tiles];
    // The end mark 0xffffffff becomes -1 here and so fails the range test.
    const int32_t next = static_cast<int32_t>(link->next);
    if (next < 0 || next >= store.links.capacity)
        return nullptr;
    return &store.links.items[next];
}

// Prepends a link to the chain that starts at head. The link is taken from the pool of slot, so
// head must belong to a chain of that same slot; an index means nothing in another slot's pool.
// When the pool is full and cannot grow, the chain stays unchanged.
bool dtNavMesh::pushDynamicLink(int slot, int32_t* head, NavPolyRef target, uint8_t edge, uint8_t side)
{
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    const int32_t index = store.links.alloc();
    if (index < 0)
        return false;
    NavLink& link = store.links.items[index];
    link.ref = target;
    link.edge = edge;
    link.side = side;
    link.bmin = link.bmax = 0;
    // head lies outside the link pool, so growing the pool leaves it valid.
    link.next = static_cast<uint32_t>(*head);
    *head = index;
    return true;
}

// Adds a connection owned by the tile under its start point and returns its reference, or 0 on
// refusal. Both points must lie close to ground polygons, and the end must be in the same tile or
// a neighbouring one. The stores are not changed before the connection is allocated.
NavPolyRef dtNavMesh::addDynamicConnection(const float* start, const float* end, uint32_t userId, int bidirectional,
    unsigned layer)
{
    if (m_TilesInUse == 0 || m_Tiles == nullptr)
        return 0;
    // floor is needed for points below the origin: with origin 0 and tile width 32, x = 70 gives
    // cell 2 and x = -5 gives cell -1, where a plain cast would give 0.
    const float fx = std::floor((start[0] - m_Origin[0]) / m_TileWidth);
    const float fy = std::floor((start[2] - m_Origin[2]) / m_TileHeight);
    // The negated form also rejects NaN, for which both comparisons are false. The limit keeps the
    // casts below within the range of int.
    if (!(std::fabs(fx) < 1e9f && std::fabs(fy) < 1e9f))
        return 0;
    const int cx = static_cast<int>(fx);
    const int cy = static_cast<int>(fy);
    dtMeshTile* startTile = findTileAtLayer(cx, cy, 0);
    if (startTile == nullptr)
        return 0;
    // The side is a direction and not a distance. An end point two cells away still selects the
    // adjacent tile, and the snap tests further down then have to turn it down.
    const unsigned char side = offMeshPointSide(end, startTile->header->bmin, startTile->header->bmax);
    dtMeshTile* endTile = startTile;
    if (side != kNavSideNone)
    {
        dtMeshTile* neighbours[32];
        const int count = collectNeighbourTiles(cx, cy, side, neighbours, 32);
        // endTile is cleared so that a side without a layer 0 neighbour is refused instead of
        // falling back to the start tile.
        endTile = nullptr;
        for (int i = 0; i < count && endTile == nullptr; ++i)
        {
            if (neighbours[i]->header->layer == 0)
                endTile = neighbours[i];
        }
        if (endTile == nullptr)
            return 0;
    }
    const NavTileHeader* header = startTile->header;
    const float extents[3] = { header->walkableRadius, header->walkableClimb, header->walkableRadius };
    float snappedStart[3], snappedEnd[3];
    const NavPolyRef startPoly = findNearestPolyInTile(startTile, start, extents, snappedStart);
    const NavPolyRef endPoly = findNearestPolyInTile(endTile, end, extents, snappedEnd);
    if (startPoly == 0 || endPoly == 0)
        return 0;
    // The search box lets a corner hit lie farther off than the radius, so the ground distance is
    // tested again as a circle. With radius 0.5 the limit is 0.25: a snap of 0.3 in both x and z
    // gives 0.18 and passes, while 0.4 in both gives 0.32 and fails.
    const float radiusSq = header->walkableRadius * header->walkableRadius;
    if (navVdistSqXZ(start, snappedStart) > radiusSq || navVdistSqXZ(end, snappedEnd) > radiusSq ||
        std::fabs(start[1] - snappedStart[1]) > header->walkableClimb ||
        std::fabs(end[1] - snappedEnd[1]) > header->walkableClimb)
        return 0;

    const int slot = static_cast<int>(startTile - m_Tiles);
    const int endSlot = static_cast<int>(endTile - m_Tiles);
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    // The heads are missing after resetForTile fails or the tile's links are dropped, and the
    // start polygon's chain could not be stored.
    if (store.firstLinks == nullptr)
        return 0;
    const int32_t index = store.connections.alloc();
    if (index < 0)
        return 0;
    // The reference must keep the connection inside the polygon bits;
    // beyond them it would name another tile.
    const uint64_t polyIndex = static_cast<uint64_t>(header->polyCount) + static_cast<uint64_t>(index);
    if (polyIndex > NavBitMask(m_PolyBits))
    {
        // The item is not in the in-use list yet, so pushing it back onto the free list undoes the
        // allocation completely.
        store.connections.items[index].next = store.connections.freeHead;
        store.connections.freeHead = index;
        return 0;
    }
    NavDynamicConnection& connection = store.connections.items[index];
    // A reused item still holds the values of its former connection. Clearing it also sets poly
    // and linkType to 0, which are not assigned below.
    std::memset(&connection, 0, sizeof(connection));
    navVcopy(&connection.pos[0], start);
    navVcopy(&connection.pos[3], end);
    connection.radius = header->walkableRadius;
    // The same value that setOffMeshConnectionCost stores for a negative cost.
    connection.costOverride = -1.0f;
    connection.flags = static_cast<uint8_t>(bidirectional == 1 ? kNavOffMeshBidirectional : 0);
    connection.side = side;
    connection.userId = userId;
    connection.firstLink = -1;
    navVcopy(connection.snappedStart, snappedStart);
    navVcopy(connection.snappedEnd, snappedEnd);
    connection.layerMask = NavLayerBit(layer);
    connection.layer = static_cast<uint8_t>(layer);
    // The next field serves two lists: the free list while the item is unused and the in-use list
    // from here on. An item must be in one of them at a time.
    connection.next = store.inUseHead;
    store.inUseHead = index;

    const NavPolyRef ref = polyRefBaseOf(startTile) | static_cast<NavPolyRef>(polyIndex);
    // Each push may grow the pool, so the connection is found again by index.
    pushDynamicLink(slot, &store.connections.items[index].firstLink, startPoly, 0, kNavSideNone);
    // In the connection's own chain, edge 0 marks the start polygon and edge 1 the end polygon.
    // dynamicConnectionEndPoints reads this mark to decide the direction of travel.
    pushDynamicLink(slot, &store.connections.items[index].firstLink, endPoly, 1, kNavSideNone);
    pushDynamicLink(slot, &store.firstLinks[decodePolyIdPoly(startPoly)], ref, 0, kNavSideNone);
    // The end polygon gets a link to the connection just for two-way travel. Otherwise the
    // connection can be left towards the end polygon but not entered from it.
    if (bidirectional == 1)
    {
        // The end polygon's chain belongs to the end tile's store, which may be another slot than
        // the connection's. Its link carries the side that points back to the start tile, so
        // dropTileDynamicLinks can find it later.
        NavDynamicLinkStore& endStore = m_DynamicStores[endSlot];
        const uint32_t endIndex = decodePolyIdPoly(endPoly);
        if (endStore.firstLinks != nullptr && endIndex < static_cast<uint32_t>(endStore.polyCount))
            pushDynamicLink(endSlot, &endStore.firstLinks[endIndex], ref, 1,
                static_cast<uint8_t>(side == kNavSideNone ? kNavSideNone : NavOppositeSide(side)));
    }
    advanceChangeCounter();
    return ref;
}

// Removes the links to one connection from a ground polygon's chain and returns them to that
// tile's pool. A polygon without such a link, such as the end of a one-way connection, is left as
// it is.
void dtNavMesh::unlinkDynamicLinks(NavPolyRef polyRef, NavPolyRef connectionRef)
{
    const dtMeshTile* tile = tileFromRef(polyRef);
    if (tile == nullptr || tile->header == nullptr)
        return;
    const int slot = static_cast<int>(tile - m_Tiles);
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    const uint32_t poly = decodePolyIdPoly(polyRef);
    if (poly >= static_cast<uint32_t>(store.polyCount))
        return;
    // previousNext points at the field that leads to the current item, first the head and later a
    // next field, so removing the first item needs no special case.
    int32_t* previousNext = &store.firstLinks[poly];
    while (*previousNext >= 0)
    {
        const int32_t current = *previousNext;
        NavLink& link = store.links.items[current];
        if (link.ref == connectionRef)
        {
            *previousNext = static_cast<int32_t>(link.next);
            // Release overwrites link.next, so the chain must already skip the item. previousNext
            // stays where it is and the loop tests the successor next, which handles matching
            // neighbours in the chain.
            store.links.release(current);
        }
        else
            previousNext = reinterpret_cast<int32_t*>(&link.next);
    }
}

// Removes the links stored with the given side from all ground polygon chains of a slot. Links
// inside one tile carry kNavSideNone and are kept when a real side is asked for.
void dtNavMesh::unlinkDynamicLinksBySide(int slot, int side)
{
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    for (int32_t poly = 0; poly < store.polyCount; ++poly)
    {
        int32_t* previousNext = &store.firstLinks[poly];
        while (*previousNext >= 0)
        {
            const int32_t current = *previousNext;
            NavLink& link = store.links.items[current];
            if (link.side == side)
            {
                *previousNext = static_cast<int32_t>(link.next);
                store.links.release(current);
            }
            else
                previousNext = reinterpret_cast<int32_t*>(&link.next);
        }
    }
}

// Takes a connection out of the mesh in a fixed order: unhook it from the ground polygons, release
// its own links, then move the item from the in-use list to the free list.
void dtNavMesh::removeDynamicConnection(NavPolyRef ref)
{
    const dtMeshTile* tile = tileFromRef(ref);
    int slot = 0, index = 0;
    if (tile == nullptr || !decodeDynamicConnection(ref, slot, index))
        return;
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    if (index >= store.connections.capacity)
        return;
    // Only a connection in the in-use list can be removed.
    int32_t* previousNext = &store.inUseHead;
    while (*previousNext >= 0 && *previousNext != index)
        previousNext = &store.connections.items[*previousNext].next;
    // The walk ended without finding the index. Returning keeps an item that is already free from
    // being pushed onto the free list a second time.
    if (*previousNext != index)
        return;
    NavDynamicConnection& connection = store.connections.items[index];
    // The connection's own chain names the ground polygons to clean, so it must stay intact during
    // this pass. unlinkDynamicLinks releases items of the polygons' chains, not of this one.
    for (int32_t link = connection.firstLink; link >= 0; link = static_cast<int32_t>(store.links.items[link].next))
        unlinkDynamicLinks(store.links.items[link].ref, ref);
    int32_t link = connection.firstLink;
    while (link >= 0)
    {
        // Read before the release, which reuses the field for the free list.
        const int32_t next = static_cast<int32_t>(store.links.items[link].next);
        store.links.release(link);
        link = next;
    }
    connection.firstLink = -1;
    *previousNext = connection.next;
    // The in-use list has to skip the item before this line, as the same field now continues the
    // free list.
    connection.next = store.connections.freeHead;
    store.connections.freeHead = index;
    advanceChangeCounter();
}

// Empties the pools and chains of all slots together. Links can lead from one slot to a connection
// in another, so resetting a single slot this way would leave such links behind.
void dtNavMesh::clearDynamicConnections()
{
    for (int i = 0; i < m_SlotCount; ++i)
    {
        NavDynamicLinkStore& store = m_DynamicStores[i];
        store.links.resetFreeList();
        store.connections.resetFreeList();
        store.inUseHead = -1;
        for (int32_t p = 0; p < store.polyCount; ++p)
            store.firstLinks[p] = -1;
    }
}

// Removes the links that neighbours hold for connections starting in this tile, then drops the
// tile's own chains. It needs the header's x and y to find the neighbours, so it must run while
// the header is still in place. The pools keep their items until resetForTile rebuilds the free
// lists.
void dtNavMesh::dropTileDynamicLinks(int slot)
{
    const NavTileHeader* header = m_Tiles[slot].header;
    if (header != nullptr)
    {
        dtMeshTile* neighbours[32];
        for (int side = 0; side < 8; ++side)
        {
            const int count = collectNeighbourTiles(header->x, header->y, side, neighbours, 32);
            // A neighbour on a given side stored its link with the opposite side, as seen from its
            // own tile.
            for (int j = 0; j < count; ++j)
                unlinkDynamicLinksBySide(static_cast<int>(neighbours[j] - m_Tiles), NavOppositeSide(side));
        }
    }
    NavDynamicLinkStore& store = m_DynamicStores[slot];
    navFree(store.firstLinks);
    store.firstLinks = nullptr;
    store.polyCount = 0;
    store.inUseHead = -1;
}

// Gives false just for a ground polygon whose chain lacks an existing run-time connection. Other
// kinds of reference give true, so true alone does not prove that a link exists.
bool dtNavMesh::isLinkedToDynamicConnection(NavPolyRef polyRef, NavPolyRef connectionRef) const
{
    if (dynamicConnectionFromRef(connectionRef) == nullptr)
        return true;
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(tileAndPolyFromRef(polyRef, &tile, &poly)) || poly->GetType() != kNavPolyTypeGround)
        return true;
    for (const NavLink* link = firstDynamicLink(tile, polyRef); link != nullptr; link = nextDynamicLink(tile, link))
    {
        if (link->ref == connectionRef)
            return true;
    }
    return false;
}

// Orders the snapped points by the polygon the traveller comes from: entry through the start
// polygon gives start to end, entry through the end polygon the reverse. A prevRef that is not in
// the connection's chain fails.
NavStatus dtNavMesh::dynamicConnectionEndPoints(NavPolyRef prevRef, const NavDynamicConnection& connection,
    float* start, float* end) const
{
    const dtMeshTile* tile = nullptr;
    // The connection's own chain lives in its slot's store.
    for (int i = 0; i < m_SlotCount && tile == nullptr; ++i)
    {
        const NavDynamicLinkStore& store = m_DynamicStores[i];
        // The owning slot is found by address, so the argument must refer to the pool item itself;
        // a copy would match no slot. An empty pool gives an empty range.
        if (&connection >= store.connections.items && &connection < store.connections.items + store.connections.capacity)
            tile = &m_Tiles[i];
    }
    if (tile == nullptr)
        return kNavFailure;
    const NavDynamicLinkStore& store = m_DynamicStores[tile - m_Tiles];
    for (int32_t link = connection.firstLink; link >= 0 && link < store.links.capacity;
         link = static_cast<int32_t>(store.links.items[link].next))
    {
        const NavLink& item = store.links.items[link];
        if (item.ref != prevRef)
            continue;
        if (item.edge == 1)
        {
            navVcopy(start, connection.snappedEnd);
            navVcopy(end, connection.snappedStart);
            return kNavSuccess;
        }
        if (item.edge == 0)
        {
            navVcopy(start, connection.snappedStart);
            navVcopy(end, connection.snappedEnd);
            return kNavSuccess;
        }
        return kNavFailure;
    }
    return kNavFailure;
}

// Tries the run-time connections first and then the off-mesh polygons stored in the tile.
NavStatus dtNavMesh::offMeshEndPoints(NavPolyRef prevRef, NavPolyRef ref, float* start, float* end) const
{
    if (const NavDynamicConnection* connection = dynamicConnectionFromRef(ref))
        return dynamicConnectionEndPoints(prevRef, *connection, start, end);
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(tileAndPolyFromRef(ref, &tile, &poly)) || poly->GetType() != kNavPolyTypeOffMesh)
        return kNavFailure;
    int first = 0, second = 1;
    for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        // The link with edge 0 leads to the ground polygon at vertex 0. If the traveller comes
        // from elsewhere, the two points are swapped. Without such a link the stored order stays.
        if (tile->links[i].edge == 0)
        {
            if (tile->links[i].ref != prevRef)
            {
                first = 1;
                second = 0;
            }
            break;
        }
    }
    navVcopy(start, &tile->verts[poly->verts[first] * 3]);
    navVcopy(end, &tile->verts[poly->verts[second] * 3]);
    return kNavSuccess;
}

// Finds the tile's own record of an off-mesh polygon. The records follow polygon order from
// offMeshBase: with a base of 120, polygon 123 is record 3. Either output may be null when the
// caller does not need it.
bool dtNavMesh::offMeshConnectionFromRef(NavPolyRef ref, const NavOffMeshConnection** connection, const NavPoly** poly) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* found = nullptr;
    if (NavStatusFailed(tileAndPolyFromRef(ref, &tile, &found)) || found->GetType() != kNavPolyTypeOffMesh)
        return false;
    const int index = static_cast<int>(decodePolyIdPoly(ref)) - tile->header->offMeshBase;
    if (index < 0 || index >= tile->header->offMeshConCount)
        return false;
    if (connection != nullptr)
        *connection = &tile->offMeshCons[index];
    if (poly != nullptr)
        *poly = found;
    return true;
}

NavStatus dtNavMesh::setOffMeshConnectionUserId(NavPolyRef ref, uint32_t userId)
{
    const NavOffMeshConnection* connection = nullptr;
    if (!offMeshConnectionFromRef(ref, &connection, nullptr))
        return kNavFailure;
    const_cast<NavOffMeshConnection*>(connection)->userId = userId;
    return kNavSuccess;
}

// Opens or closes a connection stored in the tile through its polygon's layer mask. The area is
// left unchanged, so reopening can derive the same bit from it again.
NavStatus dtNavMesh::setOffMeshConnectionActive(NavPolyRef ref, int active)
{
    const NavPoly* poly = nullptr;
    if (!offMeshConnectionFromRef(ref, nullptr, &poly))
        return kNavFailure;
    NavPoly* writable = const_cast<NavPoly*>(poly);
    // Values other than 1 close the connection. A zero mask is what offMeshConnectionInfo reports
    // as not activated.
    writable->layerMask = active == 1 ? NavLayerBit(writable->GetArea()) : 0u;
    advanceChangeCounter();
    return kNavSuccess;
}

NavStatus dtNavMesh::setOffMeshConnectionCost(NavPolyRef ref, float cost)
{
    // Negative costs are folded into one mark, so -5 is stored as -1, while 0 stays a real cost.
    const float stored = cost < 0.0f ? -1.0f : cost;
    int slot = 0, index = 0;
    if (tileFromRef(ref) != nullptr && decodeDynamicConnection(ref, slot, index) &&
        index < m_DynamicStores[slot].connections.capacity)
    {
        m_DynamicStores[slot].connections.items[index].costOverride = stored;
        advanceChangeCounter();
        return kNavSuccess;
    }
    const NavOffMeshConnection* connection = nullptr;
    if (!offMeshConnectionFromRef(ref, &connection, nullptr))
        return kNavFailure;
    const_cast<NavOffMeshConnection*>(connection)->costOverride = stored;
    advanceChangeCounter();
    return kNavSuccess;
}

NavStatus dtNavMesh::offMeshConnectionUserId(NavPolyRef ref, uint32_t& userId) const
{
    if (const NavDynamicConnection* dynamic = dynamicConnectionFromRef(ref))
    {
        userId = dynamic->userId;
        return kNavSuccess;
    }
    const NavOffMeshConnection* connection = nullptr;
    if (!offMeshConnectionFromRef(ref, &connection, nullptr))
        return kNavFailure;
    userId = connection->userId;
    return kNavSuccess;
}

bool dtNavMesh::offMeshConnectionInfo(NavPolyRef ref, uint32_t& userId, uint16_t& linkType, bool& activated) const
{
    if (const NavDynamicConnection* dynamic = dynamicConnectionFromRef(ref))
    {
        userId = dynamic->userId;
        linkType = dynamic->linkType;
        // Run-time connections are not opened or closed through a mask here, so one that is found
        // is reported as active.
        activated = true;
        return true;
    }
    const NavOffMeshConnection* connection = nullptr;
    const NavPoly* poly = nullptr;
    if (!offMeshConnectionFromRef(ref, &connection, &poly))
        return false;
    userId = connection->userId;
    linkType = poly->GetLinkType();
    activated = poly->layerMask != 0;
    return true;
}

int dtNavMesh::offMeshConnectionIndex(NavPolyRef ref) const
{
    if (!offMeshConnectionFromRef(ref, nullptr, nullptr))
        return -1;
    return static_cast<int>(decodePolyIdPoly(ref)) - m_Tiles[decodePolyIdTile(ref)].header->offMeshBase;
}

// The reverse of offMeshConnectionIndex: with a base of 120, index 3 gives polygon number 123. The
// index is not checked, so the caller must keep it below the tile's offMeshConCount.
NavPolyRef dtNavMesh::offMeshConnectionRef(int slot, int index) const
{
    if (slot < 0 || slot >= m_SlotCount || m_Tiles[slot].header == nullptr)
        return 0;
    return polyRefBaseOf(&m_Tiles[slot]) | static_cast<NavPolyRef>(m_Tiles[slot].header->offMeshBase + index);
}
