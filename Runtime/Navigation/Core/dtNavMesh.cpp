// Tile slots, lookups and links of the run-time navigation mesh. Attach
// validates a block completely before it changes anything, so a failing
// attach or load leaves the mesh as it was and usable.
#include "Runtime/Navigation/Core/dtNavMesh.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// Sizes of the fixed stack arrays below. A cell yields at most 32 tiles, query callbacks receive
// at most 32 polygons at a time, and one portal edge links to at most 4 polygons of one other
// tile.
enum
{
    kMaxTilesPerCell = 32,
    kPolyBatch = 32,
    kMaxPortalNeighbours = 4,
};

// Passed as the side when both tiles share one grid cell. It is an argument value only: links and
// connections store kNavSideNone (255) for the same case, so the two must not be mixed.
const int kSideNoneArg = -1;

// The number of bits needed to index v items: 5 gives 3, 8 gives 3, and both 0 and 1 give 0.
int NextPow2Log2(uint32_t v)
{
    int bits = 0;
    // The 64-bit one keeps the shift defined when bits reaches 32, which happens for v above
    // 0x80000000.
    while ((1ull << bits) < v)
        ++bits;
    return bits;
}

// Maps a cell to a lookup bucket. The mask must be a power of two minus one, as initTileStorage
// makes it. Different cells can share a bucket, so whoever walks the chain still compares x and y.
int ComputeTileHash(int x, int y, int mask)
{
    const uint32_t h1 = 0x8da6b343u;
    const uint32_t h2 = 0xd8163841u;
    // Unsigned arithmetic wraps by definition, so negative and very large cells hash without
    // signed overflow.
    const uint32_t n = h1 * static_cast<uint32_t>(x) + h2 * static_cast<uint32_t>(y);
    return static_cast<int>(n & static_cast<uint32_t>(mask));
}

// Steps to the cell on the given side. Even codes are the four straight sides and odd codes the
// diagonals, and codes four apart undo each other: side 1 adds 1 to both x and y, side 5 takes 1
// from both. NavOppositeSide depends on this numbering.
void NeighbourCell(int side, int& x, int& y)
{
    switch (side)
    {
        case 0: ++x; break;
        case 1: ++x; ++y; break;
        case 2: ++y; break;
        case 3: --x; ++y; break;
        case 4: --x; break;
        case 5: --x; --y; break;
        case 6: --y; break;
        case 7: ++x; --y; break;
        default: break;
    }
}

// The block's arrays in stored order, from a header already validated.
void PointTileArrays(dtMeshTile& tile, unsigned char* data)
{
    NavTileHeader* header = reinterpret_cast<NavTileHeader*>(data);
    size_t offset = sizeof(NavTileHeader);
    // Hands out the current position and moves past the array, so the order of the calls below is
    // the stored order. ValidateNavTileBlock computes the same offsets on its own; a change to one
    // has to be made in both.
    auto take = [&](size_t count, size_t recordSize) {
        unsigned char* at = data + offset;
        offset += count * recordSize;
        return at;
    };
    tile.header = header;
    tile.verts = reinterpret_cast<float*>(take(static_cast<size_t>(header->vertCount), kNavVertexSize));
    tile.polys = reinterpret_cast<NavPoly*>(take(static_cast<size_t>(header->polyCount), sizeof(NavPoly)));
    tile.links = reinterpret_cast<NavLink*>(take(static_cast<size_t>(header->maxLinkCount), sizeof(NavLink)));
    tile.detailMeshes = reinterpret_cast<NavPolyDetail*>(take(static_cast<size_t>(header->detailMeshCount), sizeof(NavPolyDetail)));
    tile.detailVerts = reinterpret_cast<float*>(take(static_cast<size_t>(header->detailVertCount), kNavVertexSize));
    tile.detailTris = reinterpret_cast<uint16_t*>(take(static_cast<size_t>(header->detailTriCount), kNavDetailTriSize));
    unsigned char* nodes = take(static_cast<size_t>(header->bvNodeCount), sizeof(NavBVNode));
    // Null rather than a pointer to zero nodes, because collectPolysInTile chooses between the
    // tree and the plain polygon loop by this pointer.
    tile.bvTree = header->bvNodeCount > 0 ? reinterpret_cast<NavBVNode*>(nodes) : nullptr;
    tile.offMeshCons = reinterpret_cast<NavOffMeshConnection*>(take(static_cast<size_t>(header->offMeshConCount), sizeof(NavOffMeshConnection)));
}

// Float to a cell index without the undefined conversion of values outside
// int; NaN comes out as INT_MIN, which callers treat like any far cell.
int FloorToCell(float value)
{
    // Floor and not truncation: -0.5 belongs to cell -1, where a plain cast would give 0.
    const float f = std::floor(value);
    if (!(f >= -2147483648.0f))
        return INT_MIN;
    // As a float, 2147483647 rounds up to 2147483648, so this catches the first value that no
    // longer fits an int.
    if (f >= 2147483647.0f)
        return INT_MAX;
    return static_cast<int>(f);
}

// Rounds a scaled box bound outwards, so quantising can only widen the query. Lower bounds drop to
// an even number and upper bounds rise to an odd one: 13.7 gives 12 as a lower bound (13 with its
// low bit cleared) and 15 as an upper one (14.7, cut to 14, low bit set).
uint16_t QuantiseBox(float value, bool upper)
{
    float q = upper ? value + 1.0f : value;
    // Written as a negated comparison so that NaN also becomes 0 before the integer cast, which
    // would be undefined for it.
    if (!(q >= 0.0f))
        q = 0.0f;
    if (q > 65535.0f)
        q = 65535.0f;
    const uint32_t truncated = static_cast<uint32_t>(q);
    return static_cast<uint16_t>(upper ? (truncated | 1u) : (truncated & 0xfffeu));
}

// Sub-edge parameter to a byte: 0 below 0 (and for NaN), 255 above 1.
uint8_t SubEdgeByte(float t)
{
    if (!(t >= 0.0f))
        return 0;
    if (t > 1.0f)
        return 255;
    // Truncates, so 0.25 becomes 63 (from 63.75) and only a parameter of exactly 1 reaches 255
    // here.
    return static_cast<uint8_t>(t * 255.0f);
}

// Projects an edge onto the plane of a tile border: element 0 is the position along the border,
// element 1 the height there. The end with the smaller position goes to bmin, so two edges can be
// compared whatever their winding. The heights travel with their ends, so bmin[1] may be above
// bmax[1].
void EdgeSlabEnds(const float* va, const float* vb, int side, float* bmin, float* bmax)
{
    int axis;
    if (side == 2 || side == 6)
        axis = 0;
    else if (side == 0 || side == 4)
        axis = 2;
    else
    {
        // Diagonal sides have no border line to run along. The empty range fails the overlap test
        // in findPolysAcrossEdge, so diagonal codes produce no portal links.
        bmin[0] = bmin[1] = bmax[0] = bmax[1] = 0.0f;
        return;
    }
    if (va[axis] < vb[axis])
    {
        bmin[0] = va[axis]; bmin[1] = va[1];
        bmax[0] = vb[axis]; bmax[1] = vb[1];
    }
    else
    {
        bmin[0] = vb[axis]; bmin[1] = vb[1];
        bmax[0] = va[axis]; bmax[1] = va[1];
    }
}

// Keeps the closest polygon over all batches of one query. The reference stays 0 and the point
// stays at the origin when no polygon yields a point, and 0 is what callers test for.
class NearestTileQuery : public dtQueryCallback
{
public:
    const dtNavMesh* mesh;
    NavPolyRef nearestRef = 0;
    float nearestDistanceSq = kNavFloatMax;
    float center[3];
    float nearestPoint[3] = { 0.0f, 0.0f, 0.0f };

    NearestTileQuery(const dtNavMesh* m, const float* c) : mesh(m) { navVcopy(center, c); }

    void onPolys(const dtMeshTile* tile, const NavPolyRef* refs, const NavPoly* const* polys, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            float point[3];
            if (!mesh->nearestPointOnTilePoly(tile, polys[i], center, point))
                continue;
            const float d = navVdistSq(point, center);
            // A strict comparison: of two polygons at the same distance the one delivered first
            // wins, so the result follows the tile's tree or polygon order.
            if (d < nearestDistanceSq)
            {
                nearestDistanceSq = d;
                nearestRef = refs[i];
                navVcopy(nearestPoint, point);
            }
        }
    }
};
}

namespace
{
// A million units from the origin in every direction: far beyond any level,
// and small enough that products of two coordinates stay finite in floats.
const float kNavMaxCoordinate = 1.0e6f;
}

// Checks everything that later code indexes with and does not check again. The order matters:
// magic and version first, then the counts against the block size, and only then are the arrays
// located and their contents read.
NavStatus ValidateNavTileBlock(const unsigned char* data, size_t size, int polyBits)
{
    if (data == nullptr || size < sizeof(NavTileHeader))
        return kNavFailure | kNavInvalidParam;
    const NavTileHeader* header = reinterpret_cast<const NavTileHeader*>(data);
    if (header->magic != kNavTileMagic)
        return kNavFailure | kNavWrongMagic;
    if (header->version != kNavTileVersion)
        return kNavFailure | kNavWrongVersion;
    const int32_t counts[8] = { header->vertCount, header->polyCount, header->maxLinkCount, header->detailMeshCount,
        header->detailVertCount, header->detailTriCount, header->bvNodeCount, header->offMeshConCount };
    const uint64_t recordSizes[8] = { kNavVertexSize, sizeof(NavPoly), sizeof(NavLink), sizeof(NavPolyDetail),
        kNavVertexSize, kNavDetailTriSize, sizeof(NavBVNode), sizeof(NavOffMeshConnection) };
    // Summed in 64 bits: eight counts below 2^31 times records of at most 40 bytes cannot wrap, so
    // a huge count ends up above size instead of appearing to fit.
    uint64_t needed = sizeof(NavTileHeader);
    for (int i = 0; i < 8; ++i)
    {
        if (counts[i] < 0)
            return kNavFailure | kNavInvalidParam;
        needed += static_cast<uint64_t>(counts[i]) * recordSizes[i];
    }
    // A block larger than needed is accepted; the surplus bytes are ignored.
    if (needed > size)
        return kNavFailure | kNavInvalidParam;
    // Polygon indices must fit the reference's polygon bits, and vertex
    // indices the 16-bit slots.
    if (static_cast<uint64_t>(header->polyCount) > (uint64_t(1) << (polyBits > 31 ? 31 : polyBits)) ||
        header->vertCount > 0x10000 || header->polyCount > 0x7fff)
        return kNavFailure | kNavInvalidParam;
    if (header->offMeshBase < 0 || static_cast<int64_t>(header->offMeshBase) + header->offMeshConCount > header->polyCount)
        return kNavFailure | kNavInvalidParam;
    // Every tile has eight neighbouring cells: its grid cell may not sit on
    // the edge of the integer range.
    if (header->x == INT32_MIN || header->x == INT32_MAX || header->y == INT32_MIN || header->y == INT32_MAX)
        return kNavFailure | kNavInvalidParam;

    // Offsets of the arrays that get checked, in the order PointTileArrays uses. The links are
    // stepped over without a look at their contents, since attachTile rebuilds them.
    const size_t polysAt = sizeof(NavTileHeader) + static_cast<size_t>(header->vertCount) * kNavVertexSize;
    const NavPoly* polys = reinterpret_cast<const NavPoly*>(data + polysAt);
    const size_t detailAt = polysAt + static_cast<size_t>(header->polyCount) * sizeof(NavPoly) +
        static_cast<size_t>(header->maxLinkCount) * sizeof(NavLink);
    const NavPolyDetail* details = reinterpret_cast<const NavPolyDetail*>(data + detailAt);
    const size_t trisAt = detailAt + static_cast<size_t>(header->detailMeshCount) * sizeof(NavPolyDetail) +
        static_cast<size_t>(header->detailVertCount) * kNavVertexSize;
    const uint16_t* tris = reinterpret_cast<const uint16_t*>(data + trisAt);
    const size_t nodesAt = trisAt + static_cast<size_t>(header->detailTriCount) * kNavDetailTriSize;
    const NavBVNode* nodes = reinterpret_cast<const NavBVNode*>(data + nodesAt);
    const NavOffMeshConnection* cons = reinterpret_cast<const NavOffMeshConnection*>(
        data + nodesAt + static_cast<size_t>(header->bvNodeCount) * sizeof(NavBVNode));
    const bool heightMesh = (header->flags & kNavTileHeightMesh) != 0;

    // Positions stay finite and within the range where the funnel's and the
    // bounding tree's arithmetic stays finite too.
    auto positionsInRange = [](const unsigned char* at, size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            float value;
            std::memcpy(&value, at + i * sizeof(float), sizeof(float));
            // Negated so that NaN, for which every ordered comparison is false, is refused
            // together with infinities and far values.
            if (!(std::fabs(value) <= kNavMaxCoordinate))
                return false;
        }
        return true;
    };
    if (!positionsInRange(reinterpret_cast<const unsigned char*>(header->bmin), 3) ||
        !positionsInRange(reinterpret_cast<const unsigned char*>(header->bmax), 3) ||
        !positionsInRange(data + sizeof(NavTileHeader), static_cast<size_t>(header->vertCount) * 3) ||
        !positionsInRange(data + detailAt + static_cast<size_t>(header->detailMeshCount) * sizeof(NavPolyDetail),
            static_cast<size_t>(header->detailVertCount) * 3))
        return kNavFailure | kNavInvalidParam;
    for (int i = 0; i < header->offMeshConCount; ++i)
        if (!positionsInRange(reinterpret_cast<const unsigned char*>(cons[i].pos), 6))
            return kNavFailure | kNavInvalidParam;

    for (int i = 0; i < header->polyCount; ++i)
    {
        const NavPoly& poly = polys[i];
        const unsigned type = poly.GetType();
        // The two type bits could hold 2 or 3, which mean nothing here. The area is six bits wide
        // but has to stay below 32.
        if (type > kNavPolyTypeOffMesh || poly.GetArea() >= kNavMaxLayers)
            return kNavFailure | kNavInvalidParam;
        const int nv = poly.vertCount;
        // An off-mesh connection is a segment of exactly two vertices; a ground polygon needs at
        // least a triangle and has six index slots.
        if (type == kNavPolyTypeOffMesh ? nv != 2 : (nv < 3 || nv > kNavMaxPolyVerts))
            return kNavFailure | kNavInvalidParam;
        for (int j = 0; j < nv; ++j)
        {
            if (poly.verts[j] >= header->vertCount)
                return kNavFailure | kNavInvalidParam;
            // A neighbour code has three forms: 0 for no neighbour, n for polygon n - 1 of the
            // same tile, and bit 15 plus a side from 0 to 7 for a portal on the tile border. The
            // form n may therefore equal polyCount. Bit 15 is also why a tile holds at most 0x7fff
            // polygons.
            const uint16_t code = poly.neis[j];
            if ((code & kNavExternalLink) != 0)
            {
                if ((code & 0x7fffu) > 7)
                    return kNavFailure | kNavInvalidParam;
            }
            else if (code > header->polyCount)
                return kNavFailure | kNavInvalidParam;
        }
        if (type == kNavPolyTypeOffMesh)
            continue;
        // Ground polygons answer heights and nearest points from their
        // detail record (or their own fan, for a height mesh tile).
        if (i >= header->detailMeshCount)
        {
            if (heightMesh)
                continue;
            return kNavFailure | kNavInvalidParam;
        }
        const NavPolyDetail& detail = details[i];
        // Added in 64 bits, since triBase is any 32-bit value from the block and a 32-bit sum
        // could wrap to a small one.
        if (static_cast<uint64_t>(detail.triBase) + detail.triCount > static_cast<uint64_t>(header->detailTriCount))
            return kNavFailure | kNavInvalidParam;
        for (int t = 0; t < detail.triCount; ++t)
        {
            // Four 16-bit values per triangle; only the first three are vertex indices.
            const uint16_t* tri = &tris[(static_cast<size_t>(detail.triBase) + t) * 4];
            for (int k = 0; k < 3; ++k)
            {
                // Indices below the polygon's vertex count name its own corners, higher ones its
                // extra detail vertices. With 4 corners and a vertBase of 10, index 6 means detail
                // vertex 10 + 6 - 4 = 12. nearestPointOnTilePoly resolves them in the same way.
                if (tri[k] < nv)
                    continue;
                if (static_cast<uint64_t>(detail.vertBase) + tri[k] - nv >= static_cast<uint64_t>(header->detailVertCount))
                    return kNavFailure | kNavInvalidParam;
            }
        }
    }
    for (int i = 0; i < header->bvNodeCount; ++i)
    {
        // A leaf holds a polygon index, an inner node the negated number of entries to jump when
        // its box is missed. The jump may land on the end of the array but not behind it: among 10
        // nodes, node 4 may hold -6 but not -7. INT32_MIN is refused because it cannot be negated.
        const int32_t index = nodes[i].index;
        if (index >= 0)
        {
            if (index >= header->polyCount || polys[index].GetType() != kNavPolyTypeGround)
                return kNavFailure | kNavInvalidParam;
        }
        else if (index == INT32_MIN || static_cast<int64_t>(i) - index > header->bvNodeCount)
            return kNavFailure | kNavInvalidParam;
    }
    for (int i = 0; i < header->offMeshConCount; ++i)
    {
        const NavOffMeshConnection& con = cons[i];
        // The link builders write to vertices 0 and 1 of this polygon, so it has to be a real
        // two-vertex connection polygon.
        if (con.poly >= header->polyCount || polys[con.poly].GetType() != kNavPolyTypeOffMesh)
            return kNavFailure | kNavInvalidParam;
        if (con.side > 7 && con.side != kNavSideNone)
            return kNavFailure | kNavInvalidParam;
    }
    return kNavSuccess;
}

// No constructor runs: the object starts as zero bytes, so its fields have to be meaningful when
// zero. Null pointers and a slot count of 0 stand for a mesh without storage, which the lookups
// and box queries answer as empty.
dtNavMesh* newNavMesh()
{
    void* memory = navAlloc(sizeof(dtNavMesh));
    if (memory == nullptr)
        return nullptr;
    std::memset(memory, 0, sizeof(dtNavMesh));
    dtNavMesh* mesh = static_cast<dtNavMesh*>(memory);
    mesh->m_ChangeCounter = 1;
    return mesh;
}

void deleteNavMesh(dtNavMesh* mesh)
{
    if (mesh == nullptr)
        return;
    mesh->releaseStorage();
    navFree(mesh);
}

// Can be called on an empty or already released mesh, since each pointer is cleared once freed.
// The slot count is zeroed last because both loops above still need it.
void dtNavMesh::releaseStorage()
{
    if (m_DynamicStores != nullptr)
    {
        // Each store releases what it holds before the array goes, because navFree gives back raw
        // memory and runs no destructor.
        for (int i = 0; i < m_SlotCount; ++i)
            m_DynamicStores[i].release();
        navFree(m_DynamicStores);
        m_DynamicStores = nullptr;
    }
    if (m_Tiles != nullptr)
    {
        for (int i = 0; i < m_SlotCount; ++i)
        {
            // Only blocks attached with kNavTileDataOwned belong to the mesh. Others stay with
            // whoever supplied them, and the mesh merely forgets them.
            if ((m_Tiles[i].flags & kNavTileDataOwned) != 0)
                navFree(m_Tiles[i].data);
        }
    }
    navFree(m_Lookup);
    navFree(m_Tiles);
    m_Lookup = nullptr;
    m_Tiles = nullptr;
    m_NextFree = nullptr;
    m_SlotCount = 0;
    m_TilesInUse = 0;
}

// Splits the 32 reference bits and builds empty slots. It has to succeed before a tile can be
// attached: the bit widths, the lookup table and the free list all come from here.
NavStatus dtNavMesh::initTileStorage(const NavMeshParams& params, int slotCount)
{
    // The tile sizes are divisors in collectPolysInBox; the negated comparisons refuse zero,
    // negative and NaN sizes alike.
    if (slotCount < 0 || params.maxTiles < 1 || params.maxPolys < 1 || !(params.tileWidth > 0.0f) ||
        !(params.tileHeight > 0.0f))
        return kNavFailure | kNavInvalidParam;
    const int polyBits = NextPow2Log2(static_cast<uint32_t>(params.maxPolys));
    const int tileBits = NextPow2Log2(static_cast<uint32_t>(params.maxTiles));
    // Polygon and tile indices take the bits they need and the salt gets the rest, capped at 31.
    // With 100 tiles and 1000 polygons that is 7 and 10 bits, leaving 15 for the salt. With 4096
    // tiles and 2048 polygons only 32 - 12 - 11 = 9 remain, and the mesh is refused.
    const int remaining = 32 - tileBits - polyBits;
    const int saltBits = remaining < 31 ? remaining : 31;
    if (saltBits < 10)
        return kNavFailure | kNavInvalidParam;

    // The old tiles are dropped only now, so refused parameters leave the existing storage
    // untouched.
    releaseStorage();
    navVcopy(m_Origin, params.origin);
    m_TileWidth = params.tileWidth;
    m_TileHeight = params.tileHeight;
    // The smallest power of two not below a quarter of the slots, at least 1, so that the hash can
    // be cut down with a mask: 100 slots give 32 buckets and the mask 31.
    int lookup = 1;
    while (lookup < slotCount / 4)
        lookup <<= 1;
    const size_t slots = static_cast<size_t>(slotCount);
    m_DynamicStores = static_cast<NavDynamicLinkStore*>(navAlloc(sizeof(NavDynamicLinkStore) * (slots ? slots : 1)));
    m_Tiles = static_cast<dtMeshTile*>(navAlloc(sizeof(dtMeshTile) * (slots ? slots : 1)));
    m_Lookup = static_cast<dtMeshTile**>(navAlloc(sizeof(dtMeshTile*) * static_cast<size_t>(lookup)));
    if (m_DynamicStores == nullptr || m_Tiles == nullptr || m_Lookup == nullptr)
    {
        // Nothing has been constructed in these blocks yet, so freeing them raw is enough. The
        // pointers must be cleared, or the next releaseStorage would free them again.
        navFree(m_DynamicStores);
        navFree(m_Tiles);
        navFree(m_Lookup);
        m_DynamicStores = nullptr;
        m_Tiles = nullptr;
        m_Lookup = nullptr;
        return kNavFailure | kNavOutOfMemory;
    }
    // The stores are constructed once all three allocations have succeeded; releaseStorage later
    // calls release on each of them.
    for (size_t i = 0; i < slots; ++i)
        new (&m_DynamicStores[i]) NavDynamicLinkStore();
    m_SlotCount = slotCount;
    m_LookupSize = lookup;
    m_LookupMask = lookup - 1;
    std::memset(m_Tiles, 0, sizeof(dtMeshTile) * slots);
    std::memset(m_Lookup, 0, sizeof(dtMeshTile*) * static_cast<size_t>(lookup));
    m_NextFree = nullptr;
    // Runs backwards so that the free list starts at slot 0 and hands slots out in ascending
    // order.
    for (int i = slotCount - 1; i >= 0; --i)
    {
        // Salts start at 1: with salt 0, polygon 0 of slot 0 would encode to 0, which is the null
        // reference.
        m_Tiles[i].salt = 1;
        m_Tiles[i].next = m_NextFree;
        m_NextFree = &m_Tiles[i];
    }
    m_PolyBits = polyBits;
    m_TileBits = tileBits;
    m_SaltBits = saltBits;
    m_TilesInUse = 0;
    return kNavSuccess;
}

namespace
{
// Reads the set header; the blob must hold it and the tile count must fit
// the bytes that follow (each entry takes at least 8).
NavStatus ReadSetHeader(const unsigned char* data, size_t size, NavMeshSetHeader& header)
{
    if (data == nullptr || size < sizeof(NavMeshSetHeader))
        return kNavFailure | kNavInvalidParam;
    // Copied field by field, so the blob may start at any address, aligned or not.
    std::memcpy(&header.magic, data + 0, 4);
    std::memcpy(&header.version, data + 4, 4);
    std::memcpy(&header.tileCount, data + 8, 4);
    std::memcpy(header.params.origin, data + 12, 12);
    std::memcpy(&header.params.tileWidth, data + 24, 4);
    std::memcpy(&header.params.tileHeight, data + 28, 4);
    std::memcpy(&header.params.maxTiles, data + 32, 4);
    std::memcpy(&header.params.maxPolys, data + 36, 4);
    if (header.magic != kNavMeshSetMagic)
        return kNavFailure | kNavWrongMagic;
    if (header.version != kNavMeshSetVersion)
        return kNavFailure | kNavWrongVersion;
    // The subtraction cannot wrap, because the size was checked against the header above. A tile
    // count beyond what the bytes could hold is refused here, before it is used to size the slot
    // arrays.
    if (header.tileCount < 0 ||
        static_cast<uint64_t>(header.tileCount) * kNavMeshSetTileHeaderSize > size - sizeof(NavMeshSetHeader))
        return kNavFailure | kNavInvalidParam;
    return kNavSuccess;
}

// The entry at offset: its reference, size and block. False when the entry
// does not fit the blob.
bool ReadSetEntry(const unsigned char* data, size_t size, size_t offset, NavTileRef& ref, int32_t& dataSize)
{
    // The offset is compared first, so that size - offset cannot wrap to a huge value.
    if (offset > size || size - offset < kNavMeshSetTileHeaderSize)
        return false;
    std::memcpy(&ref, data + offset, 4);
    std::memcpy(&dataSize, data + offset + 4, 4);
    // An entry that passes ends inside the blob, so a caller that steps over it arrives at an
    // offset of at most size.
    return dataSize >= 0 && static_cast<uint64_t>(dataSize) <= size - offset - kNavMeshSetTileHeaderSize;
}
}

// Builds the mesh from a whole set blob. The number of slots is the blob's tile count, so each
// stored reference has to name a slot below that count or attachTile refuses it. The caller keeps
// the blob: every tile gets its own copy, which the mesh then owns.
NavStatus dtNavMesh::loadNavMeshSet(const unsigned char* data, size_t size)
{
    NavMeshSetHeader header;
    const NavStatus headerStatus = ReadSetHeader(data, size, header);
    if (NavStatusFailed(headerStatus))
        return headerStatus;
    if (header.tileCount == 0)
    {
        m_TilesInUse = 0;
        return kNavSuccess;
    }
    const NavStatus init = initTileStorage(header.params, header.tileCount);
    if (NavStatusFailed(init))
        return init;
    size_t offset = sizeof(NavMeshSetHeader);
    for (int i = 0; i < header.tileCount; ++i)
    {
        NavTileRef ref = 0;
        int32_t dataSize = 0;
        if (!ReadSetEntry(data, size, offset, ref, dataSize))
            return kNavFailure | kNavInvalidParam;
        const unsigned char* block = data + offset + kNavMeshSetTileHeaderSize;
        // Advanced before the skip below, so that empty entries are stepped over as well.
        offset += kNavMeshSetTileHeaderSize + static_cast<size_t>(dataSize);
        // An entry without a reference or without data stands for an empty tile: its slot stays
        // free and loading goes on.
        if (ref == 0 || dataSize == 0)
            continue;
        unsigned char* copy = static_cast<unsigned char*>(navAlloc(static_cast<size_t>(dataSize)));
        if (copy == nullptr)
            return kNavFailure | kNavOutOfMemory;
        std::memcpy(copy, block, static_cast<size_t>(dataSize));
        // Passing the stored reference puts the tile into the slot and under the salt it was saved
        // with, so polygon references saved along with the set still resolve.
        const NavStatus status = attachTile(copy, dataSize, kNavTileDataOwned, ref, nullptr);
        if (NavStatusFailed(status))
        {
            // attachTile takes ownership only when it succeeds, so a refused copy is still ours to
            // free.
            navFree(copy);
            return status;
        }
    }
    return kNavSuccess;
}

// Replaces one tile by its entry in the set. The tile number serves both as the slot index and as
// the position of the entry.
NavStatus dtNavMesh::reloadTileFromSet(const unsigned char* data, size_t size, int tileNumber)
{
    NavMeshSetHeader header;
    const NavStatus headerStatus = ReadSetHeader(data, size, header);
    if (NavStatusFailed(headerStatus))
        return headerStatus;
    if (tileNumber < 0 || tileNumber >= header.tileCount || tileNumber >= m_SlotCount)
        return kNavFailure;
    dtMeshTile& slot = m_Tiles[tileNumber];
    // The current tile has to go first, because attachTile refuses a cell and layer that is
    // already taken. The slot also lands at the head of the free list, where the attach below
    // picks it up again.
    if (slot.header != nullptr)
        detachTile(encodePolyId(slot.salt, static_cast<uint32_t>(tileNumber), 0), nullptr, nullptr);
    size_t offset = sizeof(NavMeshSetHeader);
    NavTileRef ref = 0;
    int32_t dataSize = 0;
    // Entries vary in size, so the wanted one is reached by reading every entry before it. The
    // offset is left at the start of the wanted entry.
    for (int i = 0; i <= tileNumber; ++i)
    {
        if (!ReadSetEntry(data, size, offset, ref, dataSize))
            return kNavFailure | kNavInvalidParam;
        if (i < tileNumber)
            offset += kNavMeshSetTileHeaderSize + static_cast<size_t>(dataSize);
    }
    if (ref == 0 || dataSize == 0)
        return kNavFailure;
    unsigned char* copy = static_cast<unsigned char*>(navAlloc(static_cast<size_t>(dataSize)));
    if (copy == nullptr)
        return kNavFailure | kNavOutOfMemory;
    std::memcpy(copy, data + offset + kNavMeshSetTileHeaderSize, static_cast<size_t>(dataSize));
    // A last reference of 0 takes the next free slot with its current salt. After a detach that
    // salt has moved on, so references to the old tile stay invalid.
    const NavStatus status = attachTile(copy, dataSize, kNavTileDataOwned, 0, nullptr);
    if (NavStatusFailed(status))
        navFree(copy);
    return status;
}

// Validates the block, claims a slot, enters it in the lookup, and builds links inside the tile
// and then both ways with the tiles around it. Every failure returns before the block is stored or
// modified, so the caller still owns data after one. lastRef asks for a particular slot and salt;
// 0 takes any free slot.
NavStatus dtNavMesh::attachTile(unsigned char* data, int dataSize, int flags, NavTileRef lastRef, NavTileRef* result)
{
    if (dataSize < 0)
        return kNavFailure | kNavInvalidParam;
    const NavStatus valid = ValidateNavTileBlock(data, static_cast<size_t>(dataSize), m_PolyBits);
    if (NavStatusFailed(valid))
        return valid;
    const NavTileHeader* header = reinterpret_cast<const NavTileHeader*>(data);
    // One tile per cell and layer. Without this test findTileAtLayer would return just one of two
    // equal tiles.
    if (findTileAtLayer(header->x, header->y, header->layer) != nullptr)
        return kNavFailure;

    dtMeshTile* tile = nullptr;
    if (lastRef != 0)
    {
        const uint32_t index = decodePolyIdTile(lastRef);
        const uint32_t salt = decodePolyIdSalt(lastRef);
        if (index >= static_cast<uint32_t>(m_SlotCount))
            return kNavFailure | kNavOutOfMemory;
        // A salt of 0 would make the reference of polygon 0 of slot 0 the
        // null reference.
        if (salt == 0)
            return kNavFailure | kNavInvalidParam;
        dtMeshTile* target = &m_Tiles[index];
        dtMeshTile* previous = nullptr;
        dtMeshTile* walk = m_NextFree;
        // The free list is singly linked, so the wanted slot is searched for with its predecessor
        // at hand. An occupied slot is not on the list and the attach fails, as happens when two
        // entries carry the same reference.
        while (walk != nullptr && walk != target)
        {
            previous = walk;
            walk = walk->next;
        }
        if (walk == nullptr)
            return kNavFailure | kNavOutOfMemory;
        if (previous == nullptr)
            m_NextFree = target->next;
        else
            previous->next = target->next;
        tile = target;
        // Takes over the salt of the old reference, so that references made from it match this
        // tile again.
        tile->salt = salt;
    }
    else
    {
        // This also stops a mesh without storage, whose free list is null, before the lookup table
        // is touched.
        if (m_NextFree == nullptr)
            return kNavFailure | kNavOutOfMemory;
        tile = m_NextFree;
        m_NextFree = tile->next;
    }
    tile->next = nullptr;

    // The next field is shared: it chains free slots while the slot is empty and the tiles of a
    // bucket while it is in use. It must have left the free list before it is written here.
    const int bucket = ComputeTileHash(header->x, header->y, m_LookupMask);
    tile->next = m_Lookup[bucket];
    m_Lookup[bucket] = tile;

    PointTileArrays(*tile, data);
    const int linkCount = tile->header->maxLinkCount;
    // Threads all link records into the tile's free list, discarding whatever the block stored
    // there. Three links become 0 -> 1 -> 2 -> kNavNullLink. It has to happen before the first
    // allocLink.
    tile->linksFreeList = linkCount > 0 ? 0u : kNavNullLink;
    for (int i = 0; i < linkCount; ++i)
        tile->links[i].next = i + 1 < linkCount ? static_cast<uint32_t>(i + 1) : kNavNullLink;
    tile->data = data;
    tile->dataSize = dataSize;
    tile->flags = flags;

    // The order is fixed: linkPolysInTile resets every polygon's firstLink, so links made earlier
    // would be lost. The off-mesh starts and the neighbour passes then add to those lists.
    linkPolysInTile(tile);
    linkOffMeshStarts(tile);

    dtMeshTile* neighbours[kMaxTilesPerCell];
    int count = collectTilesAt(header->x, header->y, neighbours, kMaxTilesPerCell);
    for (int j = 0; j < count; ++j)
    {
        // The new tile is already in its bucket, so the search for its own cell finds it too.
        if (neighbours[j] == tile)
            continue;
        // Other layers of the same cell. Links are stored with the polygon they leave from, so
        // each pair is handled once in either direction.
        linkToTile(tile, neighbours[j], kSideNoneArg);
        linkToTile(neighbours[j], tile, kSideNoneArg);
        linkOffMeshLandings(tile, neighbours[j], kSideNoneArg);
        linkOffMeshLandings(neighbours[j], tile, kSideNoneArg);
    }
    for (int side = 0; side < 8; ++side)
    {
        count = collectNeighbourTiles(header->x, header->y, side, neighbours, kMaxTilesPerCell);
        for (int j = 0; j < count; ++j)
        {
            // Seen from the neighbour, the new tile lies on the opposite side: a tile found on
            // side 0 gets its links with side 4. Of the two landing calls, the first lands the
            // neighbour's connections on the new tile and the second lands the new tile's
            // connections on the neighbour.
            linkToTile(tile, neighbours[j], side);
            linkToTile(neighbours[j], tile, NavOppositeSide(side));
            linkOffMeshLandings(tile, neighbours[j], side);
            linkOffMeshLandings(neighbours[j], tile, NavOppositeSide(side));
        }
    }
    if (result != nullptr)
        *result = tileRefOf(tile);
    m_DynamicStores[tile - m_Tiles].resetForTile(tile->header->polyCount);
    ++m_TilesInUse;
    return kNavSuccess;
}

// Undoes attachTile: leaves the lookup, removes the neighbours' links to this tile, gives the
// block up and retires the salt. A block the mesh does not own goes back through data and
// dataSize; for an owned one they receive null and 0. Both outputs may be null.
NavStatus dtNavMesh::detachTile(NavTileRef ref, unsigned char** data, int* dataSize)
{
    if (ref == 0)
        return kNavFailure | kNavInvalidParam;
    const uint32_t index = decodePolyIdTile(ref);
    if (index >= static_cast<uint32_t>(m_SlotCount))
        return kNavFailure | kNavInvalidParam;
    dtMeshTile* tile = &m_Tiles[index];
    // The salt rejects references to an earlier tile of this slot, the header test a slot that is
    // empty now.
    if (tile->salt != decodePolyIdSalt(ref) || tile->header == nullptr)
        return kNavFailure | kNavInvalidParam;

    dropTileDynamicLinks(static_cast<int>(index));

    // The cell is copied out because the header lies inside the block, which may be freed below.
    const int x = tile->header->x;
    const int y = tile->header->y;
    const int bucket = ComputeTileHash(x, y, m_LookupMask);
    dtMeshTile* previous = nullptr;
    for (dtMeshTile* walk = m_Lookup[bucket]; walk != nullptr; previous = walk, walk = walk->next)
    {
        if (walk == tile)
        {
            if (previous == nullptr)
                m_Lookup[bucket] = walk->next;
            else
                previous->next = walk->next;
            break;
        }
    }

    dtMeshTile* neighbours[kMaxTilesPerCell];
    int count = collectTilesAt(x, y, neighbours, kMaxTilesPerCell);
    for (int j = 0; j < count; ++j)
    {
        if (neighbours[j] != tile)
            unlinkFromTile(neighbours[j], tile);
    }
    // Links to other tiles are only built within a cell and to its eight neighbours, so no tile
    // farther away has to be searched.
    for (int side = 0; side < 8; ++side)
    {
        count = collectNeighbourTiles(x, y, side, neighbours, kMaxTilesPerCell);
        for (int j = 0; j < count; ++j)
            unlinkFromTile(neighbours[j], tile);
    }

    if ((tile->flags & kNavTileDataOwned) != 0)
    {
        navFree(tile->data);
        tile->data = nullptr;
        tile->dataSize = 0;
        if (data != nullptr)
            *data = nullptr;
        if (dataSize != nullptr)
            *dataSize = 0;
    }
    else
    {
        if (data != nullptr)
            *data = tile->data;
        if (dataSize != nullptr)
            *dataSize = tile->dataSize;
    }
    // A null header is what marks a slot as empty for the lookups and scans. The array pointers go
    // too, since they pointed into the block.
    tile->header = nullptr;
    tile->polys = nullptr;
    tile->verts = nullptr;
    tile->links = nullptr;
    tile->detailMeshes = nullptr;
    tile->detailVerts = nullptr;
    tile->detailTris = nullptr;
    tile->bvTree = nullptr;
    tile->offMeshCons = nullptr;
    tile->linksFreeList = kNavNullLink;
    // With the owned flag gone, releaseStorage will not free a block that has been handed back to
    // the caller.
    tile->flags = 0;
    // The new salt makes every reference to the old tile fail its check. It wraps within its bits
    // and skips 0: with 10 bits, 1023 + 1 is masked to 0 and becomes 1.
    tile->salt = (tile->salt + 1) & NavBitMask(m_SaltBits);
    if (tile->salt == 0)
        tile->salt = 1;
    // Goes to the head of the free list, so the next attach without a wanted slot reuses this one.
    tile->next = m_NextFree;
    m_NextFree = tile;
    --m_TilesInUse;
    return kNavSuccess;
}

// A tile's reference is that of its polygon 0. It is not 0, since the salt of a slot is kept from
// being 0.
NavTileRef dtNavMesh::tileRefOf(const dtMeshTile* tile) const
{
    if (tile == nullptr)
        return 0;
    return encodePolyId(tile->salt, static_cast<uint32_t>(tile - m_Tiles), 0);
}

dtMeshTile* dtNavMesh::findTileAtLayer(int x, int y, int layer) const
{
    if (m_Lookup == nullptr)
        return nullptr;
    for (dtMeshTile* tile = m_Lookup[ComputeTileHash(x, y, m_LookupMask)]; tile != nullptr; tile = tile->next)
    {
        if (tile->header != nullptr && tile->header->x == x && tile->header->y == y && tile->header->layer == layer)
            return tile;
    }
    return nullptr;
}

// Gathers all layers of a cell, in bucket order, which puts the latest attached first. Tiles
// beyond the capacity are left out without notice; the return value counts only those stored.
int dtNavMesh::collectTilesAt(int x, int y, dtMeshTile** tiles, int capacity) const
{
    if (m_Lookup == nullptr)
        return 0;
    int n = 0;
    for (dtMeshTile* tile = m_Lookup[ComputeTileHash(x, y, m_LookupMask)]; tile != nullptr; tile = tile->next)
    {
        if (tile->header != nullptr && tile->header->x == x && tile->header->y == y)
        {
            if (n < capacity)
                tiles[n++] = tile;
        }
    }
    return n;
}

// Stepping by one cannot overflow for the cell of an attached tile, because validation refuses
// cells at either end of the int range.
int dtNavMesh::collectNeighbourTiles(int x, int y, int side, dtMeshTile** tiles, int capacity) const
{
    int nx = x, ny = y;
    NeighbourCell(side, nx, ny);
    return collectTilesAt(nx, ny, tiles, capacity);
}

// Checks the slot and the salt but not whether the slot holds a tile: an empty slot with a
// matching salt is returned as well, and its header is null.
dtMeshTile* dtNavMesh::tileFromRef(NavPolyRef ref) const
{
    if (ref == 0)
        return nullptr;
    const uint32_t index = decodePolyIdTile(ref);
    if (index >= static_cast<uint32_t>(m_SlotCount))
        return nullptr;
    dtMeshTile* tile = &m_Tiles[index];
    if (tile->salt != decodePolyIdSalt(ref))
        return nullptr;
    return tile;
}

// The full check of a reference: slot, salt, attached tile and polygon index. The outputs are
// written only on success. A reference of 0 fails without a detail bit, other bad ones with
// kNavInvalidParam.
NavStatus dtNavMesh::tileAndPolyFromRef(NavPolyRef ref, const dtMeshTile** tile, const NavPoly** poly) const
{
    if (ref == 0)
        return kNavFailure;
    const uint32_t index = decodePolyIdTile(ref);
    if (index >= static_cast<uint32_t>(m_SlotCount))
        return kNavFailure | kNavInvalidParam;
    const dtMeshTile* found = &m_Tiles[index];
    if (found->salt != decodePolyIdSalt(ref) || found->header == nullptr)
        return kNavFailure | kNavInvalidParam;
    const uint32_t polyIndex = decodePolyIdPoly(ref);
    if (polyIndex >= static_cast<uint32_t>(found->header->polyCount))
        return kNavFailure | kNavInvalidParam;
    *tile = found;
    *poly = &found->polys[polyIndex];
    return kNavSuccess;
}

// For references already known to be valid, such as those just checked. A stale one would index
// through null polygons or reach a different tile.
void dtNavMesh::tileAndPolyFromRefUnchecked(NavPolyRef ref, const dtMeshTile** tile, const NavPoly** poly) const
{
    const dtMeshTile* found = &m_Tiles[decodePolyIdTile(ref)];
    *tile = found;
    *poly = &found->polys[decodePolyIdPoly(ref)];
}

bool dtNavMesh::isPolyRefValid(NavPolyRef ref) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    return !NavStatusFailed(tileAndPolyFromRef(ref, &tile, &poly));
}

// Reports the tile's ground polygons whose bounds meet the box, in batches. The test is on boxes
// only, so a reported polygon may still lie outside the query shape. The callback may run several
// times or not at all, and has to take the arrays before it returns, since the next batch
// overwrites them.
void dtNavMesh::collectPolysInTile(const dtMeshTile* tile, const float* center, const float* extents,
    dtQueryCallback& callback) const
{
    NavPolyRef refs[kPolyBatch];
    const NavPoly* polys[kPolyBatch];
    int n = 0;
    const NavPolyRef base = polyRefBaseOf(tile);
    // Flushes a full batch before adding, so the callback never gets an empty one. The rest goes
    // out at the end.
    auto add = [&](int index) {
        if (n == kPolyBatch)
        {
            callback.onPolys(tile, refs, polys, n);
            n = 0;
        }
        refs[n] = base | static_cast<NavPolyRef>(index);
        polys[n] = &tile->polys[index];
        ++n;
    };
    float qmin[3], qmax[3];
    for (int i = 0; i < 3; ++i)
    {
        qmin[i] = center[i] - extents[i];
        qmax[i] = center[i] + extents[i];
    }
    const NavTileHeader* header = tile->header;
    if (tile->bvTree != nullptr)
    {
        // The box is clamped onto the tile's bounds before it is quantised;
        // a box wholly outside them would otherwise catch the border nodes.
        for (int i = 0; i < 3; ++i)
        {
            if (!(qmin[i] <= header->bmax[i] && qmax[i] >= header->bmin[i]))
                return;
        }
        uint16_t bmin[3], bmax[3];
        for (int i = 0; i < 3; ++i)
        {
            float lo = qmin[i], hi = qmax[i];
            if (lo < header->bmin[i]) lo = header->bmin[i];
            if (lo > header->bmax[i]) lo = header->bmax[i];
            if (hi < header->bmin[i]) hi = header->bmin[i];
            if (hi > header->bmax[i]) hi = header->bmax[i];
            // Node bounds are stored relative to the tile's lower corner and scaled by
            // bvQuantFactor, so the query is brought into the same units.
            bmin[i] = QuantiseBox((lo - header->bmin[i]) * header->bvQuantFactor, false);
            bmax[i] = QuantiseBox((hi - header->bmin[i]) * header->bvQuantFactor, true);
        }
        int i = 0;
        const int end = header->bvNodeCount;
        // The nodes lie in depth-first order, so the walk needs no stack. A hit or a leaf moves on
        // to the next entry; a missed inner node jumps over its subtree: node 4 with index -6
        // continues at 10. Validation keeps a jump from passing the end.
        while (i < end)
        {
            const NavBVNode& node = tile->bvTree[i];
            const bool overlap = bmin[0] <= node.bmax[0] && bmax[0] >= node.bmin[0] && bmin[1] <= node.bmax[1] &&
                bmax[1] >= node.bmin[1] && bmin[2] <= node.bmax[2] && bmax[2] >= node.bmin[2];
            const bool leaf = node.index >= 0;
            if (leaf && overlap)
                add(node.index);
            if (overlap || leaf)
                ++i;
            else
                i += -node.index;
        }
    }
    else
    {
        for (int i = 0; i < header->polyCount; ++i)
        {
            const NavPoly& poly = tile->polys[i];
            // Connections are left out to match the tree, whose leaves may only name ground
            // polygons.
            if (poly.GetType() == kNavPolyTypeOffMesh)
                continue;
            float pmin[3], pmax[3];
            navVcopy(pmin, &tile->verts[poly.verts[0] * 3]);
            navVcopy(pmax, pmin);
            for (int j = 1; j < poly.vertCount; ++j)
            {
                const float* v = &tile->verts[poly.verts[j] * 3];
                for (int k = 0; k < 3; ++k)
                {
                    if (v[k] < pmin[k]) pmin[k] = v[k];
                    if (v[k] > pmax[k]) pmax[k] = v[k];
                }
            }
            if (qmin[0] <= pmax[0] && qmax[0] >= pmin[0] && qmin[1] <= pmax[1] && qmax[1] >= pmin[1] &&
                qmin[2] <= pmax[2] && qmax[2] >= pmin[2])
                add(i);
        }
    }
    if (n > 0)
        callback.onPolys(tile, refs, polys, n);
}

// Finds the cells under the box and queries each tile in them. Finding nothing is a success too;
// the caller learns of it by the callback not being called. The box's y range is applied per tile,
// since cells divide only x and z.
NavStatus dtNavMesh::collectPolysInBox(const float* center, const float* extents, dtQueryCallback& callback) const
{
    if (m_Tiles == nullptr)
        return kNavSuccess;
    const float dx = (center[0] - extents[0] - m_Origin[0]) / m_TileWidth;
    const float dx2 = (center[0] + extents[0] - m_Origin[0]) / m_TileWidth;
    const float dz = (center[2] - extents[2] - m_Origin[2]) / m_TileHeight;
    const float dz2 = (center[2] + extents[2] - m_Origin[2]) / m_TileHeight;
    // NaN would turn into the lowest cell further down, so such a box is answered as empty.
    if (std::isnan(dx) || std::isnan(dx2) || std::isnan(dz) || std::isnan(dz2))
        return kNavSuccess;
    const int minx = FloorToCell(dx), maxx = FloorToCell(dx2);
    const int miny = FloorToCell(dz), maxy = FloorToCell(dz2);
    if (minx > maxx || miny > maxy)
        return kNavSuccess;
    dtMeshTile* tiles[kMaxTilesPerCell];
    auto visitCell = [&](int x, int y) {
        const int count = collectTilesAt(x, y, tiles, kMaxTilesPerCell);
        for (int j = 0; j < count; ++j)
            collectPolysInTile(tiles[j], center, extents, callback);
    };
    // Decides between walking the cells and scanning the slots. With 100 slots the limit is 416
    // cells: a box of 20 by 20 cells is walked, one of 21 by 20 takes the scan below.
    const int64_t limit = static_cast<int64_t>(m_SlotCount) * 4 + 16;
    // In 64 bits, because a box reaching from INT_MIN to INT_MAX has more columns than an int can
    // count.
    const int64_t columns = static_cast<int64_t>(maxx) - minx + 1;
    const int64_t rows = static_cast<int64_t>(maxy) - miny + 1;
    if (columns <= limit && rows <= limit && columns * rows <= limit)
    {
        for (int y = miny;; ++y)
        {
            for (int x = minx;; ++x)
            {
                visitCell(x, y);
                // Leaves after the last cell instead of testing x <= maxx, which would always
                // hold, and overflow x, when maxx is INT_MAX.
                if (x == maxx)
                    break;
            }
            if (y == maxy)
                break;
        }
        return kNavSuccess;
    }
    // A box far larger than the mesh: visit only cells that hold tiles, in
    // the same row-then-column order, without walking the empty ones.
    int64_t y = miny;
    while (y <= maxy)
    {
        // Each pass looks for the lowest occupied row from y on, then for the columns of that row
        // in the same way. INT64_MAX means none is left; no real cell can equal it, since cells
        // are 32-bit.
        int64_t nextY = INT64_MAX;
        for (int i = 0; i < m_SlotCount; ++i)
        {
            const NavTileHeader* h = m_Tiles[i].header;
            if (h != nullptr && h->y >= y && h->y <= maxy && h->x >= minx && h->x <= maxx && h->y < nextY)
                nextY = h->y;
        }
        if (nextY == INT64_MAX)
            break;
        int64_t x = minx;
        while (x <= maxx)
        {
            int64_t nextX = INT64_MAX;
            for (int i = 0; i < m_SlotCount; ++i)
            {
                const NavTileHeader* h = m_Tiles[i].header;
                if (h != nullptr && h->y == nextY && h->x >= x && h->x <= maxx && h->x < nextX)
                    nextX = h->x;
            }
            if (nextX == INT64_MAX)
                break;
            visitCell(static_cast<int>(nextX), static_cast<int>(nextY));
            x = nextX + 1;
        }
        // The 64-bit counter can step past the highest int cell without wrapping.
        y = nextY + 1;
    }
    return kNavSuccess;
}

// The nearest polygon of one tile among those whose bounds meet the box, or 0. The point is
// written in either case and is the origin when the result is 0, so test the reference before
// using it.
NavPolyRef dtNavMesh::findNearestPolyInTile(const dtMeshTile* tile, const float* center, const float* extents,
    float* nearest) const
{
    NearestTileQuery query(this, center);
    collectPolysInTile(tile, center, extents, query);
    if (nearest != nullptr)
        navVcopy(nearest, query.nearestPoint);
    return query.nearestRef;
}

// The closest point on a polygon's surface: over its own triangle fan in a height mesh tile,
// otherwise over its detail triangles. poly has to point into tile->polys, because its index there
// finds the detail record.
bool dtNavMesh::nearestPointOnTilePoly(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* out) const
{
    bool found = false;
    float bestDistance = kNavFloatMax;
    if ((tile->header->flags & kNavTileHeightMesh) != 0)
    {
        // Start value far from everything. It remains only when the polygon has fewer than three
        // vertices, and its squared distance is then too large for a caller to prefer it.
        out[0] = out[1] = out[2] = kNavFloatMax;
        // A fan around vertex 0: four vertices give the triangles 0-1-2 and 0-2-3.
        for (int i = 1; i + 1 < poly->vertCount; ++i)
        {
            float point[3];
            closestPointOnTriangle(point, pos, &tile->verts[poly->verts[0] * 3], &tile->verts[poly->verts[i] * 3],
                &tile->verts[poly->verts[i + 1] * 3]);
            const float d = navVdistSq(pos, point);
            if (d < bestDistance)
            {
                bestDistance = d;
                navVcopy(out, point);
            }
        }
        return true;
    }
    const int index = static_cast<int>(poly - tile->polys);
    if (index >= tile->header->detailMeshCount)
        return false;
    const NavPolyDetail& detail = tile->detailMeshes[index];
    for (int t = 0; t < detail.triCount; ++t)
    {
        const uint16_t* tri = &tile->detailTris[(detail.triBase + t) * 4];
        const float* v[3];
        // Corner indices go through the polygon's own vertex list, higher ones into the detail
        // vertices from vertBase on. Validation has checked both ranges.
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < poly->vertCount ? &tile->verts[poly->verts[tri[k]] * 3]
                                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly->vertCount) * 3];
        float point[3];
        closestPointOnTriangle(point, pos, v[0], v[1], v[2]);
        const float d = navVdistSq(pos, point);
        if (!found || d < bestDistance)
        {
            found = true;
            bestDistance = d;
            navVcopy(out, point);
        }
    }
    // False when the detail record has no triangles; out is then left as it was.
    return found;
}

// Takes the first free record of the tile's fixed pool, or kNavNullLink when it is used up. The
// record still holds old values, so the caller has to set every field, next included.
uint32_t dtNavMesh::allocLink(dtMeshTile* tile)
{
    if (tile->linksFreeList == kNavNullLink)
        return kNavNullLink;
    const uint32_t link = tile->linksFreeList;
    tile->linksFreeList = tile->links[link].next;
    return link;
}

// Links each polygon to its neighbours within the tile. Has to run first on a new tile, since it
// also empties every polygon's link list.
void dtNavMesh::linkPolysInTile(dtMeshTile* tile)
{
    const NavPolyRef base = polyRefBaseOf(tile);
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavPoly& poly = tile->polys[i];
        poly.firstLink = kNavNullLink;
        if (poly.GetType() == kNavPolyTypeOffMesh)
            continue;
        // Edges are taken from last to first because each link is put at the front: the finished
        // list runs in ascending edge order.
        for (int j = poly.vertCount - 1; j >= 0; --j)
        {
            // Read as signed, a code with the portal bit is negative, so one test drops both
            // portals and edges without a neighbour (0). Code 5 links to polygon 4.
            const int16_t code = static_cast<int16_t>(poly.neis[j]);
            if (code < 1)
                continue;
            const uint32_t index = allocLink(tile);
            // A full pool costs this edge its link but does not fail the attach.
            if (index == kNavNullLink)
                continue;
            NavLink& link = tile->links[index];
            link.ref = base | static_cast<NavPolyRef>(code - 1);
            link.edge = static_cast<uint8_t>(j);
            link.side = kNavSideNone;
            link.bmin = link.bmax = 0;
            link.next = poly.firstLink;
            poly.firstLink = index;
        }
    }
}

// Joins the tile's own connections to the ground polygons in the same tile: the start of each, and
// the end as well when it lies in this tile. Ends in other cells are left to linkOffMeshLandings.
void dtNavMesh::linkOffMeshStarts(dtMeshTile* tile)
{
    const NavPolyRef base = polyRefBaseOf(tile);
    for (int i = 0; i < tile->header->offMeshConCount; ++i)
    {
        NavOffMeshConnection& con = tile->offMeshCons[i];
        NavPoly& poly = tile->polys[con.poly];
        const float extents[3] = { con.radius, tile->header->walkableClimb, con.radius };
        for (int k = 0; k < 2; ++k)
        {
            // A side other than kNavSideNone says the end lies in the cell on that side.
            if (k == 1 && con.side != kNavSideNone)
                break;
            const float* p = &con.pos[k * 3];
            float nearest[3];
            const NavPolyRef ref = findNearestPolyInTile(tile, p, extents, nearest);
            if (ref == 0)
                continue;
            // The box query also finds polygons in the corners of the box, so the distance in the
            // ground plane is tested against the radius itself.
            if (navVdistSqXZ(p, nearest) > con.radius * con.radius)
                continue;
            // Moves the connection's vertex onto the ground, so that a path through it starts or
            // ends on the surface. This changes the attached block, not con.pos.
            navVcopy(&tile->verts[poly.verts[k] * 3], nearest);
            const uint32_t index = allocLink(tile);
            if (index != kNavNullLink)
            {
                NavLink& link = tile->links[index];
                link.ref = ref;
                link.edge = static_cast<uint8_t>(k);
                link.side = kNavSideNone;
                link.bmin = link.bmax = 0;
                link.next = poly.firstLink;
                poly.firstLink = index;
            }
            // The link from the ground back to the connection lets a path enter it. The start
            // always gets one; the end only when the connection can be travelled both ways.
            if (k == 1 && (con.flags & kNavOffMeshBidirectional) == 0)
                break;
            const uint32_t back = allocLink(tile);
            if (back != kNavNullLink)
            {
                NavPoly& ground = tile->polys[decodePolyIdPoly(ref) & 0xffffu];
                NavLink& link = tile->links[back];
                link.ref = base | con.poly;
                // This link belongs to no edge of the ground polygon, so 0xff stands in place of
                // an edge index.
                link.edge = 0xff;
                link.side = kNavSideNone;
                link.bmin = link.bmax = 0;
                link.next = ground.firstLink;
                ground.firstLink = back;
            }
        }
    }
}

// Finds the polygons of target whose border edge faces the edge va-vb. side is the side of target
// on which such edges lie, so callers pass the opposite of their own. Each hit gives a reference
// and the shared stretch as a pair of world coordinates along the border; hits beyond the capacity
// are dropped.
int dtNavMesh::findPolysAcrossEdge(const float* va, const float* vb, const dtMeshTile* target, int side,
    NavPolyRef* refs, float* ranges, int capacity) const
{
    if (target == nullptr)
        return 0;
    float amin[2], amax[2];
    EdgeSlabEnds(va, vb, side, amin, amax);
    // The coordinate across the border: z for sides 2 and 6, x for sides 0 and 4.
    const float apos = (side == 2 || side == 6) ? va[2] : ((side == 0 || side == 4) ? va[0] : 0.0f);
    const int border = (side == 2 || side == 6) ? 2 : 0;
    const float climb = target->header->walkableClimb;
    const float maxDiffSq = (2.0f * climb) * (2.0f * climb);
    const NavPolyRef base = polyRefBaseOf(target);
    const uint16_t wanted = static_cast<uint16_t>(kNavExternalLink | static_cast<unsigned>(side));
    int n = 0;
    for (int i = 0; i < target->header->polyCount; ++i)
    {
        const NavPoly& poly = target->polys[i];
        const int nv = poly.vertCount;
        for (int j = 0; j < nv; ++j)
        {
            if (poly.neis[j] != wanted)
                continue;
            const float* vc = &target->verts[poly.verts[j] * 3];
            const float* vd = &target->verts[poly.verts[(j + 1) % nv] * 3];
            // Both edges have to lie on the same border line, to within 0.01 units.
            if (std::fabs(vc[border] - apos) > 0.01f)
                continue;
            float bmin[2], bmax[2];
            EdgeSlabEnds(vc, vd, side, bmin, bmax);
            // The overlap is narrowed by 0.01 at both ends, so edges that merely touch do not
            // link: 0 to 5 and 5 to 10 give 5.01 and 4.99, which is rejected.
            const float lo = (amin[0] > bmin[0] ? amin[0] : bmin[0]) + 0.01f;
            const float hi = (amax[0] < bmax[0] ? amax[0] : bmax[0]) - 0.01f;
            if (lo > hi)
                continue;
            // Both edges are treated as lines of height along the border and compared at the two
            // ends of the overlap, since their vertices seldom coincide.
            const float aslope = (amax[1] - amin[1]) / (amax[0] - amin[0]);
            const float aconst = amin[1] - aslope * amin[0];
            const float bslope = (bmax[1] - bmin[1]) / (bmax[0] - bmin[0]);
            const float bconst = bmin[1] - bslope * bmin[0];
            const float dmin = (bslope * lo + bconst) - (aslope * lo + aconst);
            const float dmax = (bslope * hi + bconst) - (aslope * hi + aconst);
            // Passes if the lines cross within the overlap or lie within twice the climb of each
            // other at either end. With a climb of 0.4 the allowed gap is 0.8.
            if (!(dmin * dmax < 0.0f || dmin * dmin <= maxDiffSq || dmax * dmax <= maxDiffSq))
                continue;
            if (n < capacity)
            {
                refs[n] = base | static_cast<NavPolyRef>(i);
                // The full overlap is reported; the narrowed one served only for the tests.
                ranges[n * 2] = amin[0] > bmin[0] ? amin[0] : bmin[0];
                ranges[n * 2 + 1] = amax[0] < bmax[0] ? amax[0] : bmax[0];
                ++n;
            }
            // One matching edge is enough: a polygon appears at most once in the result.
            break;
        }
        if (n >= capacity)
            break;
    }
    return n;
}

// Adds links from the portal edges of tile to target, one way only; attachTile calls it again with
// the tiles swapped. With kSideNoneArg portals of every side are tried, otherwise only those that
// face the given side.
void dtNavMesh::linkToTile(dtMeshTile* tile, dtMeshTile* target, int side)
{
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavPoly& poly = tile->polys[i];
        const int nv = poly.vertCount;
        for (int j = 0; j < nv; ++j)
        {
            const uint16_t code = poly.neis[j];
            if ((code & kNavExternalLink) == 0)
                continue;
            const int codeSide = code & 0xff;
            if (side != kSideNoneArg && codeSide != side)
                continue;
            const float* va = &tile->verts[poly.verts[j] * 3];
            const float* vb = &tile->verts[poly.verts[(j + 1) % nv] * 3];
            NavPolyRef refs[kMaxPortalNeighbours];
            float ranges[kMaxPortalNeighbours * 2];
            const int found = findPolysAcrossEdge(va, vb, target, NavOppositeSide(codeSide), refs, ranges, kMaxPortalNeighbours);
            for (int k = 0; k < found; ++k)
            {
                const uint32_t index = allocLink(tile);
                if (index == kNavNullLink)
                    continue;
                NavLink& link = tile->links[index];
                link.ref = refs[k];
                link.edge = static_cast<uint8_t>(j);
                link.side = static_cast<uint8_t>(codeSide);
                link.next = poly.firstLink;
                poly.firstLink = index;
                const int axis = (codeSide == 2 || codeSide == 6) ? 0 : 2;
                // Turns the shared stretch into fractions of this edge. For an edge from 0 to 10
                // and a stretch from 2.5 to 5 they are 0.25 and 0.5, stored as bytes 63 and 127.
                float t1 = (ranges[k * 2] - va[axis]) / (vb[axis] - va[axis]);
                float t2 = (ranges[k * 2 + 1] - va[axis]) / (vb[axis] - va[axis]);
                // An edge that runs against the axis yields the fractions in reverse, and bmin has
                // to be the smaller.
                if (t1 > t2)
                {
                    const float swap = t1;
                    t1 = t2;
                    t2 = swap;
                }
                link.bmin = SubEdgeByte(t1);
                link.bmax = SubEdgeByte(t2);
            }
        }
    }
}

// Joins the far ends of target's connections to the ground of tile. Here target owns the
// connections and tile is where they land, with side leading from tile to target.
void dtNavMesh::linkOffMeshLandings(dtMeshTile* tile, dtMeshTile* target, int side)
{
    // A connection stores the side as seen from its own tile, hence the opposite: when target lies
    // on side 0 of tile, its connections leading here carry side 4.
    const int considered = side == kSideNoneArg ? kNavSideNone : NavOppositeSide(side);
    const NavPolyRef targetBase = polyRefBaseOf(target);
    for (int i = 0; i < target->header->offMeshConCount; ++i)
    {
        NavOffMeshConnection& con = target->offMeshCons[i];
        if (con.side != considered)
            continue;
        NavPoly& conPoly = target->polys[con.poly];
        const float extents[3] = { con.radius, target->header->walkableClimb, con.radius };
        const float* p = &con.pos[3];
        float nearest[3];
        const NavPolyRef ref = findNearestPolyInTile(tile, p, extents, nearest);
        if (ref == 0 || navVdistSqXZ(p, nearest) > con.radius * con.radius)
            continue;
        // The landing vertex belongs to the connection's polygon, so it is the owner's block that
        // gets adjusted.
        navVcopy(&target->verts[conPoly.verts[1] * 3], nearest);
        // The link leaving the connection comes from the owner's pool, the one back from the
        // ground below from the landing tile's pool. Either pool may be used up without affecting
        // the other.
        const uint32_t index = allocLink(target);
        if (index != kNavNullLink)
        {
            NavLink& link = target->links[index];
            link.ref = ref;
            link.edge = 1;
            link.side = static_cast<uint8_t>(considered);
            link.bmin = link.bmax = 0;
            link.next = conPoly.firstLink;
            conPoly.firstLink = index;
        }
        if ((con.flags & kNavOffMeshBidirectional) != 0)
        {
            const uint32_t back = allocLink(tile);
            if (back != kNavNullLink)
            {
                NavPoly& ground = tile->polys[decodePolyIdPoly(ref) & 0xffffu];
                NavLink& link = tile->links[back];
                link.ref = targetBase | con.poly;
                link.edge = 0xff;
                link.side = static_cast<uint8_t>(side == kSideNoneArg ? kNavSideNone : side);
                link.bmin = link.bmax = 0;
                link.next = ground.firstLink;
                ground.firstLink = back;
            }
        }
    }
}

// Takes links to target out of the polygons of tile when target is detached. It compares slot
// indices only, so it has to run before the slot is given to another tile.
void dtNavMesh::unlinkFromTile(dtMeshTile* tile, dtMeshTile* target)
{
    const uint32_t targetIndex = static_cast<uint32_t>(target - m_Tiles);
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavPoly& poly = tile->polys[i];
        uint32_t previous = kNavNullLink;
        uint32_t current = poly.firstLink;
        while (current != kNavNullLink)
        {
            NavLink& link = tile->links[current];
            // Read before the record is freed, because its next field is then reused for the free
            // list.
            const uint32_t next = link.next;
            if (link.side != kNavSideNone && decodePolyIdTile(link.ref) == targetIndex)
            {
                if (previous == kNavNullLink)
                    poly.firstLink = next;
                else
                    tile->links[previous].next = next;
                // The record returns to the tile's pool, ready for the tile attached there next.
                // previous stays where it is, since the removed link is no longer part of the
                // list.
                link.next = tile->linksFreeList;
                tile->linksFreeList = current;
            }
            else
                previous = current;
            current = next;
        }
    }
}
