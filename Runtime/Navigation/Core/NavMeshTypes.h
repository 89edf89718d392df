// The navigation mesh's stored records, its polygon and tile references and
// the status word of every navigation-core operation.
//
// A scene's mesh arrives as one set blob (a set header, then tile entries);
// each entry carries a tile block: a tile header and eight arrays. The
// run-time mesh copies each block to a 16-byte aligned buffer and points its
// arrays into it, so the record structs below are exactly the stored layout
// (little-endian, 4-byte aligned, no padding the format does not name); the
// static_asserts pin every offset. Blocks are validated before anything
// points into them (ValidateNavTileBlock in dtNavMesh.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
    "the navigation records overlay little-endian stored data");

typedef uint32_t NavPolyRef;
typedef uint32_t NavTileRef;
typedef uint32_t NavStatus;

enum : NavStatus
{
    kNavFailure = 0x80000000u,
    kNavSuccess = 0x40000000u,
    kNavInProgress = 0x20000000u,
    kNavStatusDetailMask = 0x0ffffffu,
    kNavWrongMagic = 0x01u,
    kNavWrongVersion = 0x02u,
    kNavOutOfMemory = 0x04u,
    kNavInvalidParam = 0x08u,
    kNavBufferTooSmall = 0x10u,
    kNavOutOfNodes = 0x20u,
    kNavPartialResult = 0x40u,
};

inline bool NavStatusFailed(NavStatus status) { return (status & kNavFailure) != 0; }
inline bool NavStatusSucceeded(NavStatus status) { return (status & kNavSuccess) != 0; }
inline bool NavStatusInProgress(NavStatus status) { return (status & kNavInProgress) != 0; }
inline bool NavStatusDetail(NavStatus status, NavStatus detail) { return (status & detail) != 0; }

// Shifts and masks of references: C++ leaves shifts by 32 or more undefined,
// the format wants them to give 0 (a mesh may use all 32 bits for salt and
// indices, or 0 bits for tiles).
inline uint32_t NavShiftLeft(uint32_t value, int bits) { return bits >= 32 ? 0u : value << bits; }
inline uint32_t NavShiftRight(uint32_t value, int bits) { return bits >= 32 ? 0u : value >> bits; }
inline uint32_t NavBitMask(int bits) { return bits >= 32 ? 0xffffffffu : (1u << bits) - 1u; }
// The layer-mask bit of a navigation layer; 0 for layers of 32 and above.
inline uint32_t NavLayerBit(unsigned layer) { return NavShiftLeft(1u, static_cast<int>(layer)); }

enum : uint32_t
{
    kNavMeshSetMagic = 0x4D534554u,  // bytes 54 45 53 4D
    kNavMeshSetVersion = 1,
    kNavTileMagic = 0x444E4156u,     // bytes 56 41 4E 44
    kNavTileVersion = 13,
    kNavNullLink = 0xffffffffu,
    kNavExternalLink = 0x8000u,       // neighbour code bit of a tile-border portal
};

enum
{
    kNavMaxPolyVerts = 6,
    kNavMaxLayers = 32,
    kNavLayerNone = 255,        // link side: does not lead into a neighbour cell
    kNavPolyTypeGround = 0,
    kNavPolyTypeOffMesh = 1,
    kNavTileHeightMesh = 1,     // NavTileFlags bit 0: the detail arrays hold a height mesh
    kNavTileDataOwned = 1,      // dtMeshTile flag: the mesh frees the block
    kNavOffMeshBidirectional = 1,
    kNavSideNone = 255,
};

constexpr float kNavFloatMax = 3.4028235e38f;

struct NavMeshParams
{
    float origin[3];
    float tileWidth;
    float tileHeight;
    int32_t maxTiles;
    int32_t maxPolys;
};
static_assert(sizeof(NavMeshParams) == 28);

struct NavMeshSetHeader
{
    uint32_t magic;
    uint32_t version;
    int32_t tileCount;
    NavMeshParams params;
};
static_assert(sizeof(NavMeshSetHeader) == 40);

// Each entry: tile reference, data size, then the block itself.
enum { kNavMeshSetTileHeaderSize = 8 };

struct NavTileHeader
{
    uint32_t magic;
    uint32_t version;
    int32_t x;
    int32_t y;
    int32_t layer;
    uint32_t userId;
    int32_t polyCount;
    int32_t vertCount;
    int32_t maxLinkCount;
    int32_t detailMeshCount;
    int32_t detailVertCount;
    int32_t detailTriCount;
    int32_t bvNodeCount;
    int32_t offMeshConCount;
    int32_t offMeshBase;
    uint32_t flags;
    float walkableHeight;
    float walkableRadius;
    float walkableClimb;
    float bmin[3];
    float bmax[3];
    float bvQuantFactor;
};
static_assert(sizeof(NavTileHeader) == 104);
static_assert(offsetof(NavTileHeader, polyCount) == 24 && offsetof(NavTileHeader, offMeshBase) == 56);
static_assert(offsetof(NavTileHeader, walkableHeight) == 64 && offsetof(NavTileHeader, bmin) == 76);
static_assert(offsetof(NavTileHeader, bmax) == 88 && offsetof(NavTileHeader, bvQuantFactor) == 100);

struct NavPoly
{
    uint32_t firstLink;
    uint16_t verts[kNavMaxPolyVerts];
    uint16_t neis[kNavMaxPolyVerts];
    uint32_t layerMask;
    uint8_t vertCount;
    uint8_t areaAndType;
    uint16_t padding;

    unsigned GetArea() const { return areaAndType & 0x3fu; }
    unsigned GetType() const { return areaAndType >> 6; }
    // The link type of an off-mesh connection polygon (its sixth index slot).
    uint16_t GetLinkType() const { return verts[5]; }
};
static_assert(sizeof(NavPoly) == 36);
static_assert(offsetof(NavPoly, verts) == 4 && offsetof(NavPoly, neis) == 16 && offsetof(NavPoly, layerMask) == 28);
static_assert(offsetof(NavPoly, vertCount) == 32 && offsetof(NavPoly, areaAndType) == 33);

struct NavLink
{
    NavPolyRef ref;
    uint32_t next;
    uint8_t edge;
    uint8_t side;
    uint8_t bmin;
    uint8_t bmax;
};
static_assert(sizeof(NavLink) == 12);

struct NavPolyDetail
{
    uint32_t vertBase;
    uint32_t triBase;
    uint16_t vertCount;
    uint16_t triCount;
};
static_assert(sizeof(NavPolyDetail) == 12);

struct NavBVNode
{
    uint16_t bmin[3];
    uint16_t bmax[3];
    int32_t index;
};
static_assert(sizeof(NavBVNode) == 16);

struct NavOffMeshConnection
{
    float pos[6];
    float radius;
    float costOverride;
    uint16_t poly;
    uint8_t flags;
    uint8_t side;
    uint32_t userId;
};
static_assert(sizeof(NavOffMeshConnection) == 40);
static_assert(offsetof(NavOffMeshConnection, radius) == 24 && offsetof(NavOffMeshConnection, poly) == 32);
static_assert(offsetof(NavOffMeshConnection, side) == 35 && offsetof(NavOffMeshConnection, userId) == 36);

enum
{
    kNavVertexSize = 12,
    kNavDetailTriSize = 8,
};

// The opposite side of a neighbour side code.
inline int NavOppositeSide(int side) { return (side + 4) & 7; }
