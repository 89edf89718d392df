// Run-time off-mesh connections of one tile slot: the connections that
// components add while the game runs, and the links that join them to the
// ground polygons. They live beside the tile block, never in its link area,
// so attaching or carving a tile (which resets the store) drops them all.
#pragma once

#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <cstdint>

// The fields up to userId have the layout of NavOffMeshConnection, so code
// that reads points, radius, cost, flags, side or user id treats both alike.
struct NavDynamicConnection
{
    float pos[6];
    float radius;
    float costOverride;
    uint16_t poly;
    uint8_t flags;
    uint8_t side;
    uint32_t userId;
    int32_t firstLink;
    float snappedStart[3];
    float snappedEnd[3];
    uint16_t linkType;
    uint32_t layerMask;
    uint8_t layer;
    int32_t next;
};
static_assert(offsetof(NavDynamicConnection, userId) == offsetof(NavOffMeshConnection, userId));

// Free items are chained through their next field; -1 ends a chain.
struct NavLinkPool
{
    int32_t freeHead = -1;
    int32_t capacity = 0;
    NavLink* items = nullptr;

    // An item index, or -1 when the pool cannot grow.
    int32_t alloc();
    bool grow(int32_t newCapacity);
    void resetFreeList();
    void release(int32_t index);
};

struct NavConnectionPool
{
    int32_t freeHead = -1;
    int32_t capacity = 0;
    NavDynamicConnection* items = nullptr;

    int32_t alloc();
    bool grow(int32_t newCapacity);
    void resetFreeList();
};

struct NavDynamicLinkStore
{
    int32_t polyCount = 0;
    int32_t* firstLinks = nullptr;  // one per ground polygon, -1 for none
    NavLinkPool links;
    NavConnectionPool connections;
    int32_t inUseHead = -1;

    // For a newly attached tile of polyCount polygons: every earlier
    // connection is gone. False when the first-link array cannot be made; the
    // tile then carries no run-time connections.
    bool resetForTile(int32_t tilePolyCount);
    // Frees every array.
    void release();
};
