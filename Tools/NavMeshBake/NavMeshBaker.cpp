/*
 * Bakes a navigation mesh description into the byte blob of a tile set: a set header, then for
 * each tile an entry header and a tile block. The description comes from ParseNavBakeDescription,
 * which reads a line-based text, or from the Make functions, which build small regular meshes in
 * code. BakeNavMeshSet works out the tile size, the maxima and the home tile of the off-mesh
 * connections, then has BakeTile append one block after another to the same vector. BakeTile
 * reports where its arrays landed, so that the requested faults can be patched over finished bytes
 * at the end. Polygon vertex numbers are checked in BakeTile, not in the parser.
 */
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace
{
// Stored sizes and offsets of the set blob and the tile block.
enum
{
    // Ten 4-byte fields: magic, version, tile count, three origin floats, tile width and height,
    // most tiles, most polygons.
    kSetHeaderSize = 40,
    kEntryHeaderSize = 8,
    kTileHeaderSize = 104,
    kVertexSize = 12,
    // 4 bytes of leading word, six 16-bit vertex indices, six 16-bit neighbour codes, a 4-byte
    // area mask, the vertex count, the area and type byte, and two zero bytes: 4 + 12 + 12 + 4 + 1
    // + 1 + 2 = 36.
    kPolySize = 36,
    kLinkSize = 12,
    kDetailMeshSize = 12,
    kDetailTriSize = 8,
    kNodeSize = 16,
    // Two points (24), radius and cost (8), the polygon index (2), direction and side bytes (2)
    // and a zero word (4).
    kConnectionSize = 40,
    kMaxVerts = 6,
};

// Written low byte first, so the blob starts with 54 45 53 4D; the BigEndianSetMagic fault stores
// these four bytes the other way round.
const uint32_t kSetMagic = 0x4D534554u;
const uint32_t kTileMagic = 0x444E4156u;

// Writes little-endian values at absolute offsets, whatever the host's byte order. A write past
// the end grows the vector with zeros, a write inside it overwrites, so the same object serves for
// appending tiles and for patching them later. It keeps a reference: the vector must outlive it.
class ByteWriter
{
public:
    explicit ByteWriter(std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
    // Values wider than the field are cut to their low bits without an error, here and in U16: 300
    // written as a byte becomes 44.
    void U8(size_t at, uint32_t v) { Ensure(at + 1); m_Bytes[at] = static_cast<uint8_t>(v); }
    void U16(size_t at, uint32_t v)
    {
        Ensure(at + 2);
        m_Bytes[at] = static_cast<uint8_t>(v);
        m_Bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void U32(size_t at, uint32_t v)
    {
        Ensure(at + 4);
        for (int i = 0; i < 4; ++i)
            m_Bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void I32(size_t at, int32_t v) { U32(at, static_cast<uint32_t>(v)); }
    void F32(size_t at, float v)
    {
        // The float's bit pattern is copied, not converted, so the stored value is exact.
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(at, bits);
    }

private:
    void Ensure(size_t size)
    {
        if (m_Bytes.size() < size)
            m_Bytes.resize(size, 0);
    }
    std::vector<uint8_t>& m_Bytes;
};

// The number of bits needed to tell v different indices apart: 1 gives 0, 5 gives 3, 8 gives 3.
// The 64-bit shift lets the loop reach 32 bits for values above 2^31, where a 32-bit one would be
// undefined.
int CeilLog2(uint32_t v)
{
    int bits = 0;
    while ((1ull << bits) < v)
        ++bits;
    return bits;
}

// Tells on which side of the box a point lies, looking at x and z but not at y. Sides run 0 = +x,
// 1 = +x+z, 2 = +z and so on round to 7 = +x-z; 255 means inside. A point exactly on the maximum
// counts as beyond it and one on the minimum as inside, which fits the floor that picks a
// connection's cell in BakeNavMeshSet. With a box from 0 to 10, the point x = 12, z = 5 gives code
// 1 and side 0.
unsigned char PointSide(const float* p, const float* bmin, const float* bmax)
{
    unsigned code = 0;
    if (p[0] >= bmax[0]) code |= 1;
    if (p[2] >= bmax[2]) code |= 2;
    if (p[0] < bmin[0]) code |= 4;
    if (p[2] < bmin[2]) code |= 8;
    // The position in this table is the side, the value its bit code; the even entries are the
    // four straight sides, numbered as BakeTile numbers its portal edges.
    static const int kCodes[8] = { 1, 3, 2, 6, 4, 12, 8, 9 };
    for (int side = 0; side < 8; ++side)
    {
        if (kCodes[side] == static_cast<int>(code))
            return static_cast<unsigned char>(side);
    }
    return 255;
}

// A ground polygon's quantised box, the input of the tree; Subdivide reorders these, so the
// polygon's number travels along in poly.
struct BvItem
{
    uint16_t bmin[3];
    uint16_t bmax[3];
    int poly;
};

// A tree node as stored. An index of 0 or more is a leaf and names a polygon; a negative one is an
// inner node, and its size is the number of nodes in the subtree, itself included.
struct BvNode
{
    uint16_t bmin[3];
    uint16_t bmax[3];
    int index;
};

// Appends the tree over items [lo, hi) in depth-first order, parent before children. The range
// must not be empty, since an empty one would never reach the leaf case. n items give 2n - 1
// nodes: three items give the root at 0 with index -5, a leaf at 1, an inner node at 2 with index
// -3, and leaves at 3 and 4.
void Subdivide(std::vector<BvItem>& items, int lo, int hi, std::vector<BvNode>& nodes)
{
    // The slot is taken before the children add theirs, and is remembered by number because their
    // push_back calls may move the vector's memory.
    const int at = static_cast<int>(nodes.size());
    nodes.push_back(BvNode());
    if (hi - lo == 1)
    {
        std::memcpy(nodes[at].bmin, items[lo].bmin, sizeof(items[lo].bmin));
        std::memcpy(nodes[at].bmax, items[lo].bmax, sizeof(items[lo].bmax));
        nodes[at].index = items[lo].poly;
        return;
    }
    BvNode bounds;
    for (int k = 0; k < 3; ++k)
    {
        bounds.bmin[k] = items[lo].bmin[k];
        bounds.bmax[k] = items[lo].bmax[k];
    }
    for (int i = lo + 1; i < hi; ++i)
    {
        for (int k = 0; k < 3; ++k)
        {
            bounds.bmin[k] = std::min(bounds.bmin[k], items[i].bmin[k]);
            bounds.bmax[k] = std::max(bounds.bmax[k], items[i].bmax[k]);
        }
    }
    // Splits along the box's longest axis; on a tie the lower axis stays.
    int axis = 0;
    int longest = bounds.bmax[0] - bounds.bmin[0];
    for (int k = 1; k < 3; ++k)
    {
        if (bounds.bmax[k] - bounds.bmin[k] > longest)
        {
            longest = bounds.bmax[k] - bounds.bmin[k];
            axis = k;
        }
    }
    // Comparing min + max orders by centre without a division, and the sums are made as int, so
    // 16-bit values cannot wrap. The stable sort keeps items with equal centres in their earlier
    // order, so the same input bakes to the same bytes.
    std::stable_sort(items.begin() + lo, items.begin() + hi, [axis](const BvItem& a, const BvItem& b) {
        return a.bmin[axis] + a.bmax[axis] < b.bmin[axis] + b.bmax[axis];
    });
    // Halving by count leaves at least one item on both sides whenever there are two or more, so
    // the recursion ends.
    const int mid = lo + (hi - lo) / 2;
    Subdivide(items, lo, mid, nodes);
    Subdivide(items, mid, hi, nodes);
    std::memcpy(nodes[at].bmin, bounds.bmin, sizeof(bounds.bmin));
    std::memcpy(nodes[at].bmax, bounds.bmax, sizeof(bounds.bmax));
    // Can be set only now, when the whole subtree has been appended: adding this distance to the
    // node's own position leads to the first node after the subtree.
    nodes[at].index = -(static_cast<int>(nodes.size()) - at);
}

// Rounds minima down and maxima up, so a stored box does not become smaller than the polygon:
// 512.5 turns into 512 or 513. The clamp comes before the cast because converting a float outside
// the 16-bit range is undefined.
uint16_t Quantise(float value, bool up)
{
    float q = up ? std::ceil(value) : std::floor(value);
    if (q < 0.0f)
        q = 0.0f;
    if (q > 65535.0f)
        q = 65535.0f;
    return static_cast<uint16_t>(q);
}

// Where a baked tile's arrays start, for the fault switches.
struct TileLayout
{
    // Offsets here are absolute in the output vector, not relative to the tile, and go stale once
    // bytes before them are erased.
    size_t start = 0;
    size_t size = 0;
    size_t polys = 0;
    size_t details = 0;
    size_t nodes = 0;
    int polyCount = 0;
    int vertCount = 0;
    int detailTriCount = 0;
    int nodeCount = 0;
};

// Appends one tile block to out: header, vertices, polygons, link space, detail meshes, detail
// vertices, detail triangles, tree nodes, connections. The cell gives the tile's x and z bounds
// and decides which edges are portals; its y is not read. Both error returns come before the first
// write, so a bad polygon leaves no partial block behind.
bool BakeTile(const NavBakeDescription& d, size_t tileIndex, const float* cellMin, const float* cellMax,
    const std::vector<const NavBakeConnection*>& connections, std::vector<uint8_t>& out, TileLayout& layout,
    std::string& error)
{
    const NavBakeTile& tile = d.tiles[tileIndex];
    const int groundCount = static_cast<int>(tile.polys.size());
    const int baseVerts = static_cast<int>(tile.verts.size() / 3);
    // Connection endpoints follow the ground vertices in pairs: with 12 ground vertices,
    // connection 0 owns vertices 12 and 13 and connection 1 owns 14 and 15. The polygon records
    // below count on this order.
    std::vector<float> verts = tile.verts;
    for (const NavBakeConnection* c : connections)
    {
        verts.insert(verts.end(), c->start, c->start + 3);
        verts.insert(verts.end(), c->end, c->end + 3);
    }
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int polyCount = groundCount + static_cast<int>(connections.size());

    // Shared edges inside the tile, keyed by their ordered vertex pair.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> edges;
    // A pass of its own, since an edge's other polygon may come later in the list; the neighbour
    // search needs the finished map.
    for (int p = 0; p < groundCount; ++p)
    {
        const std::vector<int>& pv = tile.polys[p].verts;
        const int nv = static_cast<int>(pv.size());
        if (nv < 3 || nv > kMaxVerts)
        {
            error = "tile " + std::to_string(tileIndex) + " polygon " + std::to_string(p) + " has " +
                std::to_string(nv) + " vertices (3 to 6)";
            return false;
        }
        for (int j = 0; j < nv; ++j)
        {
            // Checked against the ground vertices alone, so a polygon cannot name a connection's
            // endpoint.
            if (pv[j] < 0 || pv[j] >= baseVerts)
            {
                error = "tile " + std::to_string(tileIndex) + " polygon " + std::to_string(p) + " names vertex " +
                    std::to_string(pv[j]);
                return false;
            }
            // The last vertex joins back to the first. Sorting the pair makes two polygons that
            // run along a shared edge in opposite directions meet under one key.
            const int a = pv[j], b = pv[(j + 1) % nv];
            edges[std::make_pair(std::min(a, b), std::max(a, b))].push_back(std::make_pair(p, j));
        }
    }
    auto on = [](float a, float b) { return std::fabs(a - b) <= 1e-4f; };
    // One code for each polygon edge: 0 is a wall, n + 1 is polygon n of this tile, and 0x8000 |
    // side is a portal to the neighbouring cell.
    std::vector<std::vector<uint16_t>> neis(static_cast<size_t>(groundCount), std::vector<uint16_t>(kMaxVerts, 0));
    int internalEdges = 0, portalEdges = 0;
    for (int p = 0; p < groundCount; ++p)
    {
        const std::vector<int>& pv = tile.polys[p].verts;
        const int nv = static_cast<int>(pv.size());
        for (int j = 0; j < nv; ++j)
        {
            const int a = pv[j], b = pv[(j + 1) % nv];
            const auto& users = edges[std::make_pair(std::min(a, b), std::max(a, b))];
            // Stays -1 when no other polygon uses the edge. If several do, the last one listed is
            // taken.
            int other = -1;
            for (const auto& use : users)
            {
                if (use.first != p)
                    other = use.first;
            }
            if (other >= 0)
            {
                // Shifted by one to keep 0 free for walls: neighbour polygon 0 is stored as 1.
                neis[p][j] = static_cast<uint16_t>(other + 1);
                ++internalEdges;
                continue;
            }
            const float* va = &verts[a * 3];
            const float* vb = &verts[b * 3];
            // An unshared edge is a portal when both its ends lie on the same face of the cell,
            // within 1e-4. One end on the face is not enough, as that edge merely touches the
            // border.
            int side = -1;
            if (on(va[0], cellMax[0]) && on(vb[0], cellMax[0]))
                side = 0;
            else if (on(va[2], cellMax[2]) && on(vb[2], cellMax[2]))
                side = 2;
            else if (on(va[0], cellMin[0]) && on(vb[0], cellMin[0]))
                side = 4;
            else if (on(va[2], cellMin[2]) && on(vb[2], cellMin[2]))
                side = 6;
            if (side >= 0)
            {
                // An edge on the +z face, side 2, becomes 0x8002. Unshared edges off the faces
                // keep 0.
                neis[p][j] = static_cast<uint16_t>(0x8000 | side);
                ++portalEdges;
            }
        }
    }

    // Detail meshes: a fan over the polygon, or around its extra vertex.
    std::vector<float> detailVerts;
    std::vector<uint32_t> detailRecords;  // vertBase, triBase, vertCount, triCount per polygon
    // Four values for each triangle: three corner numbers and a zero. Numbers below the polygon's
    // vertex count are its own corners; the count itself names the extra detail vertex.
    std::vector<uint16_t> tris;
    for (int p = 0; p < groundCount; ++p)
    {
        const int nv = static_cast<int>(tile.polys[p].verts.size());
        // The last detail record for a polygon wins, and one that names a polygon the tile does
        // not have matches nothing here.
        const std::vector<float>* extra = nullptr;
        for (const auto& dv : tile.detailVerts)
        {
            if (dv.first == p)
                extra = &dv.second;
        }
        // Both bases are counted in whole vertices and triangles, and must be read before this
        // polygon adds its own.
        const uint32_t vertBase = static_cast<uint32_t>(detailVerts.size() / 3);
        const uint32_t triBase = static_cast<uint32_t>(tris.size() / 4);
        if (extra != nullptr)
        {
            detailVerts.insert(detailVerts.end(), extra->begin(), extra->end());
            // One triangle for each edge, all meeting in the extra vertex: a quad gives (4,0,1),
            // (4,1,2), (4,2,3), (4,3,0).
            for (int i = 0; i < nv; ++i)
            {
                const uint16_t tri[4] = { static_cast<uint16_t>(nv), static_cast<uint16_t>(i),
                    static_cast<uint16_t>((i + 1) % nv), 0 };
                tris.insert(tris.end(), tri, tri + 4);
            }
        }
        else
        {
            // Without an extra vertex the fan starts at corner 0 and has nv - 2 triangles: a quad
            // gives (0,1,2) and (0,2,3).
            for (int i = 1; i + 1 < nv; ++i)
            {
                const uint16_t tri[4] = { 0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1), 0 };
                tris.insert(tris.end(), tri, tri + 4);
            }
        }
        detailRecords.push_back(vertBase);
        detailRecords.push_back(triBase);
        // The count is fixed at one extra vertex, so a detail record must hold exactly three
        // floats, as the parser makes it.
        detailRecords.push_back(extra != nullptr ? 1u : 0u);
        detailRecords.push_back(static_cast<uint32_t>(tris.size() / 4) - triBase);
    }

    // Bounds: the cell on x and z, the vertices on y.
    float bmin[3] = { cellMin[0], 0.0f, cellMin[2] };
    float bmax[3] = { cellMax[0], 0.0f, cellMax[2] };
    // The first height replaces the zeros; otherwise a tile lying wholly above or below 0 would
    // have its bounds stretched to 0.
    bool first = true;
    auto widenY = [&](float y) {
        if (first)
        {
            bmin[1] = bmax[1] = y;
            first = false;
        }
        bmin[1] = std::min(bmin[1], y);
        bmax[1] = std::max(bmax[1], y);
    };
    // Ends at baseVerts: connection endpoints do not widen the tile's height range.
    for (int i = 0; i < baseVerts; ++i)
        widenY(verts[i * 3 + 1]);
    for (size_t i = 1; i < detailVerts.size(); i += 3)
        widenY(detailVerts[i]);
    float extent = 0.0f;
    for (int k = 0; k < 3; ++k)
        extent = std::max(extent, bmax[k] - bmin[k]);
    // Finds the finest scale, in steps of two, at which the longest side still fits 16 bits. A
    // tile 100 units long: 100 * 1024 = 102400 is too much, 100 * 512 = 51200 fits, so the factor
    // is 512. It stops at 1/1024; for still larger tiles Quantise clamps.
    float factor = 1024.0f;
    while (factor > 1.0f / 1024.0f && extent * factor > 65535.0f)
        factor *= 0.5f;

    // Only ground polygons enter the tree; connection polygons are left out.
    std::vector<BvItem> items;
    for (int p = 0; p < groundCount; ++p)
    {
        BvItem item;
        item.poly = p;
        const std::vector<int>& pv = tile.polys[p].verts;
        for (int k = 0; k < 3; ++k)
        {
            float lo = verts[pv[0] * 3 + k], hi = lo;
            for (int v : pv)
            {
                lo = std::min(lo, verts[v * 3 + k]);
                hi = std::max(hi, verts[v * 3 + k]);
            }
            // Measured from the tile's minimum corner, so a part of a polygon that sticks out
            // below it is clamped to 0.
            item.bmin[k] = Quantise((lo - bmin[k]) * factor, false);
            item.bmax[k] = Quantise((hi - bmin[k]) * factor, true);
        }
        items.push_back(item);
    }
    std::vector<BvNode> nodes;
    // Subdivide cannot take an empty range; a tile without ground polygons gets no nodes.
    if (!items.empty())
        Subdivide(items, 0, static_cast<int>(items.size()), nodes);

    int allConnections = static_cast<int>(d.connections.size());
    // Room for links, sized for the worst case counted here. A shared edge is counted from both
    // its polygons; portals and the tile's own connections get four slots apiece; and two are
    // added for every connection of the set, wherever it starts. Two quads side by side filling
    // their cell have 2 internal and 6 portal edges: 2 + 4 * 6 = 26 slots.
    const int linkSlots = internalEdges + 4 * portalEdges + 4 * static_cast<int>(connections.size()) + 2 * allConnections;
    const int detailMeshCount = groundCount;
    const int detailVertCount = static_cast<int>(detailVerts.size() / 3);
    const int detailTriCount = static_cast<int>(tris.size() / 4);
    const int nodeCount = static_cast<int>(nodes.size());
    const int conCount = static_cast<int>(connections.size());

    const size_t start = out.size();
    ByteWriter w(out);
    // No array offsets are stored: the arrays can be found only by adding up these counts times
    // the record sizes in the order written below. A change to one count, size or position has to
    // be made in both places.
    w.U32(start + 0, kTileMagic);
    w.U32(start + 4, 13);
    w.I32(start + 8, tile.x);
    w.I32(start + 12, tile.y);
    w.I32(start + 16, tile.layer);
    w.U32(start + 20, 0);
    w.I32(start + 24, polyCount);
    w.I32(start + 28, vertCount);
    w.I32(start + 32, linkSlots);
    w.I32(start + 36, detailMeshCount);
    w.I32(start + 40, detailVertCount);
    w.I32(start + 44, detailTriCount);
    w.I32(start + 48, nodeCount);
    w.I32(start + 52, conCount);
    // Also the index of the first connection polygon, since those follow the ground polygons.
    w.I32(start + 56, groundCount);
    w.U32(start + 60, tile.heightMesh ? 1u : 0u);
    w.F32(start + 64, d.agentHeight);
    w.F32(start + 68, d.agentRadius);
    w.F32(start + 72, d.agentClimb);
    for (int k = 0; k < 3; ++k)
    {
        w.F32(start + 76 + 4 * k, bmin[k]);
        w.F32(start + 88 + 4 * k, bmax[k]);
    }
    w.F32(start + 100, factor);

    size_t at = start + kTileHeaderSize;
    for (int i = 0; i < vertCount * 3; ++i)
        w.F32(at + 4 * static_cast<size_t>(i), verts[static_cast<size_t>(i)]);
    at += static_cast<size_t>(vertCount) * kVertexSize;
    layout.polys = at;
    for (int p = 0; p < polyCount; ++p)
    {
        const size_t poly = at + static_cast<size_t>(p) * kPolySize;
        w.U32(poly + 0, 0xffffffffu);
        if (p < groundCount)
        {
            const NavBakePolygon& src = tile.polys[p];
            for (size_t j = 0; j < src.verts.size(); ++j)
            {
                w.U16(poly + 4 + 2 * j, static_cast<uint32_t>(src.verts[j]));
                w.U16(poly + 16 + 2 * j, neis[p][j]);
            }
            for (size_t j = src.verts.size(); j < kMaxVerts; ++j)
            {
                w.U16(poly + 4 + 2 * j, 0);
                w.U16(poly + 16 + 2 * j, 0);
            }
            // One bit for the area: area 3 gives 8. Areas 32 to 63 are valid but have no bit in a
            // 32-bit mask, and shifting that far would be undefined, so they store 0.
            w.U32(poly + 28, src.area < 32 ? (1u << src.area) : 0u);
            w.U8(poly + 32, static_cast<uint32_t>(src.verts.size()));
            // The low six bits hold the area; the two bits above hold the kind of polygon, 0 for
            // ground and 0x40 for a connection.
            w.U8(poly + 33, static_cast<uint32_t>(src.area & 0x3f));
        }
        else
        {
            const NavBakeConnection& c = *connections[static_cast<size_t>(p - groundCount)];
            // The pair of endpoints appended to verts for this connection at the top of the
            // function.
            const int v0 = baseVerts + 2 * (p - groundCount);
            w.U16(poly + 4, static_cast<uint32_t>(v0));
            w.U16(poly + 6, static_cast<uint32_t>(v0 + 1));
            for (int j = 2; j < 5; ++j)
                w.U16(poly + 4 + 2 * static_cast<size_t>(j), 0);
            // A connection polygon has two vertices, so its sixth vertex slot, at 4 + 2 * 5 = 14,
            // is free to carry the link type, cut to 16 bits.
            w.U16(poly + 14, static_cast<uint32_t>(c.linkType));
            for (int j = 0; j < kMaxVerts; ++j)
                w.U16(poly + 16 + 2 * static_cast<size_t>(j), 0);
            w.U32(poly + 28, c.area < 32 ? (1u << c.area) : 0u);
            w.U8(poly + 32, 2);
            w.U8(poly + 33, static_cast<uint32_t>((c.area & 0x3f) | 0x40));
        }
        w.U16(poly + 34, 0);
    }
    at += static_cast<size_t>(polyCount) * kPolySize;
    // The link area is reserved space: zero bytes that attach fills.
    for (size_t i = 0; i < static_cast<size_t>(linkSlots) * kLinkSize; i += 4)
        w.U32(at + i, 0);
    at += static_cast<size_t>(linkSlots) * kLinkSize;
    layout.details = at;
    for (int p = 0; p < detailMeshCount; ++p)
    {
        const size_t rec = at + static_cast<size_t>(p) * kDetailMeshSize;
        w.U32(rec + 0, detailRecords[static_cast<size_t>(p) * 4]);
        w.U32(rec + 4, detailRecords[static_cast<size_t>(p) * 4 + 1]);
        w.U16(rec + 8, detailRecords[static_cast<size_t>(p) * 4 + 2]);
        w.U16(rec + 10, detailRecords[static_cast<size_t>(p) * 4 + 3]);
    }
    at += static_cast<size_t>(detailMeshCount) * kDetailMeshSize;
    for (size_t i = 0; i < detailVerts.size(); ++i)
        w.F32(at + 4 * i, detailVerts[i]);
    at += static_cast<size_t>(detailVertCount) * kVertexSize;
    for (size_t i = 0; i < tris.size(); ++i)
        w.U16(at + 2 * i, tris[i]);
    at += static_cast<size_t>(detailTriCount) * kDetailTriSize;
    layout.nodes = at;
    for (int n = 0; n < nodeCount; ++n)
    {
        // Nodes must be written in the order Subdivide made them, because the negative indices are
        // distances within this array.
        const size_t node = at + static_cast<size_t>(n) * kNodeSize;
        for (int k = 0; k < 3; ++k)
        {
            w.U16(node + 2 * static_cast<size_t>(k), nodes[static_cast<size_t>(n)].bmin[k]);
            w.U16(node + 6 + 2 * static_cast<size_t>(k), nodes[static_cast<size_t>(n)].bmax[k]);
        }
        w.I32(node + 12, nodes[static_cast<size_t>(n)].index);
    }
    at += static_cast<size_t>(nodeCount) * kNodeSize;
    for (int i = 0; i < conCount; ++i)
    {
        const NavBakeConnection& c = *connections[static_cast<size_t>(i)];
        const size_t con = at + static_cast<size_t>(i) * kConnectionSize;
        for (int k = 0; k < 3; ++k)
        {
            w.F32(con + 4 * static_cast<size_t>(k), c.start[k]);
            w.F32(con + 12 + 4 * static_cast<size_t>(k), c.end[k]);
        }
        w.F32(con + 24, c.radius);
        // Any negative cost is stored as exactly -1.
        w.F32(con + 28, c.cost < 0.0f ? -1.0f : c.cost);
        // The same numbering as in the polygon array: connection i is polygon groundCount + i.
        w.U16(con + 32, static_cast<uint32_t>(groundCount + i));
        w.U8(con + 34, c.bidirectional ? 1u : 0u);
        // The side of this tile on which the connection ends, or 255 when it ends inside the
        // tile's own cell.
        w.U8(con + 35, PointSide(c.end, bmin, bmax));
        w.U32(con + 36, 0);
    }
    at += static_cast<size_t>(conCount) * kConnectionSize;
    layout.start = start;
    // Must equal the bytes really appended, because the next entry starts at the vector's end.
    // That is why the link space is written out as zeros: in a tile without polygons or
    // connections of its own it can be the last array, and skipping it would leave the vector
    // short.
    layout.size = at - start;
    layout.polyCount = polyCount;
    layout.vertCount = vertCount;
    layout.detailTriCount = detailTriCount;
    layout.nodeCount = nodeCount;
    return true;
}
}

// Looks a fault up by its exact, case-sensitive name and leaves fault untouched when there is
// none. A new fault needs a row here and a patch in BakeNavMeshSet.
bool ParseNavBakeFault(const std::string& name, NavBakeFault& fault)
{
    static const std::pair<const char*, NavBakeFault> kNames[] = {
        { "setmagic", NavBakeFault::WrongSetMagic }, { "bigendian", NavBakeFault::BigEndianSetMagic },
        { "setversion", NavBakeFault::WrongSetVersion }, { "tilemagic", NavBakeFault::WrongTileMagic },
        { "tileversion", NavBakeFault::WrongTileVersion }, { "zerotiles", NavBakeFault::ZeroTileCount },
        { "emptyentry", NavBakeFault::EmptyEntry }, { "slotbeyond", NavBakeFault::SlotBeyondCount },
        { "badmaxima", NavBakeFault::BadMaxima }, { "truncated", NavBakeFault::TruncatedEntry },
        { "shortdata", NavBakeFault::ShortTileData }, { "negativecount", NavBakeFault::NegativeCount },
        { "vertexindex", NavBakeFault::VertexIndex }, { "vertexcount", NavBakeFault::VertexCount },
        { "neighbour", NavBakeFault::NeighbourIndex }, { "area", NavBakeFault::AreaRange },
        { "detail", NavBakeFault::DetailRange }, { "tree", NavBakeFault::TreeIndex },
    };
    for (const auto& entry : kNames)
    {
        if (name == entry.first)
        {
            fault = entry.second;
            return true;
        }
    }
    return false;
}

// Reads one statement a line: set, agent, tile, v, p, detail, offmesh or fault, with '#' starting
// a comment. The lines v, p and detail belong to the latest tile line, so their order matters. On
// failure error names the line, and out keeps what was read before it.
bool ParseNavBakeDescription(const std::string& text, NavBakeDescription& out, std::string& error)
{
    out = NavBakeDescription();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Returns false so that callers can report and leave in one statement.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(lines, line))
    {
        // Counted before blank and comment lines are skipped, so the number matches the text as an
        // editor shows it.
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        auto floats = [&](float* values, int count) {
            for (int i = 0; i < count; ++i)
            {
                if (!(words >> values[i]))
                    return false;
            }
            return true;
        };
        if (word == "set")
        {
            std::string key;
            // Several parameters may share a line, as in "set tile 10 10 maxtiles 4".
            while (words >> key)
            {
                bool ok = true;
                if (key == "origin")
                    ok = floats(out.origin, 3);
                else if (key == "tile")
                    ok = static_cast<bool>(words >> out.tileWidth >> out.tileHeight);
                else if (key == "maxtiles")
                    ok = static_cast<bool>(words >> out.maxTiles);
                else if (key == "maxpolys")
                    ok = static_cast<bool>(words >> out.maxPolys);
                else
                    return fail("unknown set parameter '" + key + "'");
                if (!ok)
                    return fail("set " + key + " needs a value");
            }
        }
        else if (word == "agent")
        {
            std::string key;
            while (words >> key)
            {
                float value = 0.0f;
                if (!(words >> value))
                    return fail("agent " + key + " needs a value");
                if (key == "height")
                    out.agentHeight = value;
                else if (key == "radius")
                    out.agentRadius = value;
                else if (key == "climb")
                    out.agentClimb = value;
                else
                    return fail("unknown agent parameter '" + key + "'");
            }
        }
        else if (word == "tile")
        {
            NavBakeTile tile;
            if (!(words >> tile.x >> tile.y))
                return fail("tile needs a cell x y");
            std::string key;
            while (words >> key)
            {
                // A layer without a number does not continue here and ends in the failure below.
                if (key == "layer" && (words >> tile.layer))
                    continue;
                if (key == "heightmesh")
                {
                    tile.heightMesh = true;
                    continue;
                }
                return fail("unknown tile option '" + key + "'");
            }
            out.tiles.push_back(tile);
        }
        else if (word == "v" || word == "p" || word == "detail")
        {
            if (out.tiles.empty())
                return fail("'" + word + "' before any tile");
            NavBakeTile& tile = out.tiles.back();
            if (word == "v")
            {
                float v[3];
                if (!floats(v, 3))
                    return fail("v needs x y z");
                tile.verts.insert(tile.verts.end(), v, v + 3);
            }
            else if (word == "p")
            {
                NavBakePolygon poly;
                std::string item;
                while (words >> item)
                {
                    // The area may stand anywhere among the vertex numbers: "p 0 1 2 3 area 5" and
                    // "p area 5 0 1 2 3" give the same polygon.
                    if (item == "area")
                    {
                        if (!(words >> poly.area) || poly.area < 0 || poly.area > 63)
                            return fail("area needs a value from 0 to 63");
                        continue;
                    }
                    char* end = nullptr;
                    const long index = std::strtol(item.c_str(), &end, 10);
                    // The whole word has to be a number: "3x" stops at the x and is refused.
                    // Whether the vertex exists is left to BakeTile, so a polygon may come before
                    // its vertices.
                    if (end == item.c_str() || *end != '\0')
                        return fail("'" + item + "' is not a vertex index");
                    poly.verts.push_back(static_cast<int>(index));
                }
                tile.polys.push_back(poly);
            }
            else
            {
                int poly = 0;
                float v[3];
                if (!(words >> poly) || !floats(v, 3))
                    return fail("detail needs a polygon and x y z");
                tile.detailVerts.push_back(std::make_pair(poly, std::vector<float>(v, v + 3)));
            }
        }
        else if (word == "offmesh")
        {
            NavBakeConnection c;
            if (!floats(c.start, 3) || !floats(c.end, 3))
                return fail("offmesh needs two points");
            std::string key;
            while (words >> key)
            {
                bool ok = true;
                if (key == "radius")
                    ok = static_cast<bool>(words >> c.radius);
                else if (key == "bidir")
                    c.bidirectional = true;
                else if (key == "area")
                    ok = static_cast<bool>(words >> c.area) && c.area >= 0 && c.area <= 63;
                else if (key == "linktype")
                    ok = static_cast<bool>(words >> c.linkType);
                else if (key == "cost")
                    ok = static_cast<bool>(words >> c.cost);
                else
                    return fail("unknown offmesh option '" + key + "'");
                if (!ok)
                    return fail("offmesh " + key + " needs a value");
            }
            out.connections.push_back(c);
        }
        else if (word == "fault")
        {
            std::string name;
            NavBakeFault fault;
            if (!(words >> name) || !ParseNavBakeFault(name, fault))
                return fail("unknown fault '" + name + "'");
            out.faults.push_back(fault);
        }
        else
            return fail("unknown statement '" + word + "'");
    }
    return true;
}

// Bakes the whole set into out, replacing its contents. The steps depend on one another: the tile
// size places the connections, the connections count towards the polygon maximum, and the maxima
// fix the bit widths of the tile references. When it returns false, error is set and out may hold
// an incomplete blob.
bool BakeNavMeshSet(const NavBakeDescription& description, std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    // A copy, as the origin and tile size may be filled in below. The connection lists point into
    // this copy, so its connections must not be added to or moved afterwards.
    NavBakeDescription d = description;
    auto has = [&](NavBakeFault fault) { return std::find(d.faults.begin(), d.faults.end(), fault) != d.faults.end(); };
    if (d.tileWidth <= 0.0f || d.tileHeight <= 0.0f)
    {
        // One cell over every vertex.
        float lo[3] = { 0, 0, 0 }, hi[3] = { 0, 0, 0 };
        bool any = false;
        for (const NavBakeTile& tile : d.tiles)
        {
            for (size_t i = 0; i + 2 < tile.verts.size(); i += 3)
            {
                for (int k = 0; k < 3; ++k)
                {
                    // The first vertex replaces the zeros, so a mesh far from the origin does not
                    // get a cell that reaches back to it.
                    lo[k] = any ? std::min(lo[k], tile.verts[i + k]) : tile.verts[i + k];
                    hi[k] = any ? std::max(hi[k], tile.verts[i + k]) : tile.verts[i + k];
                }
                any = true;
            }
        }
        // With no usable tile size, an origin given in the description is replaced too.
        std::copy(lo, lo + 3, d.origin);
        // A width of 1 stands in when the vertices have no spread, because the connection's cell
        // is found by dividing by it.
        d.tileWidth = hi[0] > lo[0] ? hi[0] - lo[0] : 1.0f;
        d.tileHeight = hi[2] > lo[2] ? hi[2] - lo[2] : 1.0f;
    }
    const int tileCount = static_cast<int>(d.tiles.size());
    std::vector<std::vector<const NavBakeConnection*>> connectionsOf(d.tiles.size());
    for (const NavBakeConnection& c : d.connections)
    {
        // floor, not a plain cast, so that points left of the origin get negative cells: at -0.5
        // with a width of 10 the cell is -1, where a cast would say 0. A point on a cell's far
        // edge belongs to the next cell.
        const int cx = static_cast<int>(std::floor((c.start[0] - d.origin[0]) / d.tileWidth));
        const int cy = static_cast<int>(std::floor((c.start[2] - d.origin[2]) / d.tileHeight));
        bool placed = false;
        for (size_t t = 0; t < d.tiles.size() && !placed; ++t)
        {
            // Only a layer 0 tile takes connections, and the first match gets it, so a connection
            // is written in one tile.
            if (d.tiles[t].x == cx && d.tiles[t].y == cy && d.tiles[t].layer == 0)
            {
                connectionsOf[t].push_back(&c);
                placed = true;
            }
        }
        if (!placed)
        {
            error = "an off-mesh connection starts in cell (" + std::to_string(cx) + ", " + std::to_string(cy) +
                "), which has no tile";
            return false;
        }
    }
    int maxPolys = d.maxPolys;
    // When not given, the largest tile decides, with its connections counted, since they are
    // stored as polygons too.
    if (maxPolys <= 0)
    {
        maxPolys = 1;
        for (size_t t = 0; t < d.tiles.size(); ++t)
            maxPolys = std::max(maxPolys, static_cast<int>(d.tiles[t].polys.size() + connectionsOf[t].size()));
    }
    int maxTiles = d.maxTiles > 0 ? d.maxTiles : std::max(1, tileCount);
    // The slot this fault names is tileCount itself, which needs room in the tile bits. With 2
    // tiles and 1 bit, slot 2 would run into the marker bit above and read as slot 0; a maximum of
    // 3 gives 2 bits.
    if (has(NavBakeFault::SlotBeyondCount))
        maxTiles = std::max(maxTiles, tileCount + 1);
    // Overrides given maxima as well: 12 polygon bits and 11 tile bits take 23 of the reference's
    // 32.
    if (has(NavBakeFault::BadMaxima))
    {
        maxPolys = 1 << 12;
        maxTiles = 1 << 11;
    }
    const int polyBits = CeilLog2(static_cast<uint32_t>(maxPolys));
    const int tileBits = CeilLog2(static_cast<uint32_t>(maxTiles));

    ByteWriter w(out);
    w.U32(0, kSetMagic);
    w.U32(4, 1);
    w.I32(8, tileCount);
    for (int k = 0; k < 3; ++k)
        w.F32(12 + 4 * static_cast<size_t>(k), d.origin[k]);
    w.F32(24, d.tileWidth);
    w.F32(28, d.tileHeight);
    w.I32(32, maxTiles);
    w.I32(36, maxPolys);
    std::vector<TileLayout> layouts(d.tiles.size());
    std::vector<size_t> entries;
    for (size_t t = 0; t < d.tiles.size(); ++t)
    {
        const NavBakeTile& tile = d.tiles[t];
        const float cellMin[3] = { d.origin[0] + tile.x * d.tileWidth, 0.0f, d.origin[2] + tile.y * d.tileHeight };
        const float cellMax[3] = { cellMin[0] + d.tileWidth, 0.0f, cellMin[2] + d.tileHeight };
        const size_t entry = out.size();
        entries.push_back(entry);
        // A tile reference: the low polyBits are left 0 for the polygon, then comes the tile's
        // slot, and above it a single 1 that keeps slot 0 from giving 0. With at most 6 polygons
        // (3 bits) and 4 tiles (2 bits), tile 2 gets 32 + 16 = 48.
        const uint64_t ref = (uint64_t(1) << (polyBits + tileBits)) | (uint64_t(t) << polyBits);
        w.U32(entry, static_cast<uint32_t>(ref));
        // The size is not known yet, but the field has to exist now: BakeTile starts its block at
        // the vector's end, which must be 8 bytes past the entry.
        w.I32(entry + 4, 0);
        if (!BakeTile(d, t, cellMin, cellMax, connectionsOf[t], out, layouts[t], error))
            return false;
        w.I32(entry + 4, static_cast<int32_t>(layouts[t].size));
    }

    // The tile faults patch the first tile alone, after baking, so the other bytes stay as they
    // were. Without tiles they do nothing.
    if (tileCount > 0)
    {
        const TileLayout& l = layouts[0];
        const size_t block = l.start;
        if (has(NavBakeFault::WrongTileMagic))
            w.U32(block, 0x444E4157u);
        if (has(NavBakeFault::WrongTileVersion))
            w.U32(block + 4, 12);
        if (has(NavBakeFault::NegativeCount))
            w.I32(block + 24, -1);
        // Vertex numbers start at 0, so the vertex count is the first one out of range.
        if (has(NavBakeFault::VertexIndex) && l.polyCount > 0)
            w.U16(l.polys + 4, static_cast<uint32_t>(l.vertCount));
        if (has(NavBakeFault::VertexCount) && l.polyCount > 0)
            w.U8(l.polys + 32, 7);
        // Neighbours are stored plus one, so this names polygon polyCount, one past the last.
        if (has(NavBakeFault::NeighbourIndex) && l.polyCount > 0)
            w.U16(l.polys + 16, static_cast<uint32_t>(l.polyCount + 1));
        if (has(NavBakeFault::AreaRange) && l.polyCount > 0)
            w.U8(l.polys + 33, 40);
        // Offset 10 of the first detail record is its triangle count; it now claims one more than
        // the whole tile has.
        if (has(NavBakeFault::DetailRange) && l.polyCount > 0)
            w.U16(l.details + 10, static_cast<uint32_t>(l.detailTriCount + 1));
        if (has(NavBakeFault::TreeIndex))
        {
            for (int n = 0; n < l.nodeCount; ++n)
            {
                const size_t node = l.nodes + static_cast<size_t>(n) * kNodeSize;
                // Puts the stored little-endian index together again. The top byte is shifted as
                // unsigned, since a set high bit would not fit an int.
                const int32_t index = static_cast<int32_t>(out[node + 12] | (out[node + 13] << 8) |
                    (out[node + 14] << 16) | (static_cast<uint32_t>(out[node + 15]) << 24));
                // The first leaf: inner nodes are negative. It is made to name the polygon after
                // the last.
                if (index >= 0)
                {
                    w.I32(node + 12, l.polyCount);
                    break;
                }
            }
        }
        if (has(NavBakeFault::EmptyEntry))
            w.U32(entries[0], 0);
        // Has the form of a normal reference, but for the slot after the last tile; it replaces
        // the 0 of the EmptyEntry fault when both are asked for.
        if (has(NavBakeFault::SlotBeyondCount))
            w.U32(entries[0], static_cast<uint32_t>((uint64_t(1) << (polyBits + tileBits)) |
                (uint64_t(static_cast<uint32_t>(tileCount)) << polyBits)));
        // Has to come after the patches above: cutting bytes out makes the layout's array offsets
        // useless and moves the later tiles forward. From here on just the first entry and its
        // block start are used, and those lie before the cut.
        if (has(NavBakeFault::ShortTileData))
        {
            // The entry keeps the header and one vertex; later entries follow it.
            const size_t keep = kTileHeaderSize + kVertexSize;
            out.erase(out.begin() + static_cast<long>(block + keep), out.begin() + static_cast<long>(block + l.size));
            w.I32(entries[0] + 4, static_cast<int32_t>(keep));
        }
        if (has(NavBakeFault::TruncatedEntry))
        {
            // Claims 4 bytes more than the blob has left from this block on, even when other tiles
            // follow. It uses the size after the cut above.
            w.I32(entries[0] + 4, static_cast<int32_t>(out.size() - block) + 4);
        }
    }
    // Faults of the set header lie outside the tile condition, so they work on an empty set too.
    if (has(NavBakeFault::WrongSetMagic))
        w.U32(0, 0x4D534555u);
    if (has(NavBakeFault::BigEndianSetMagic))
    {
        out[0] = 0x4D;
        out[1] = 0x53;
        out[2] = 0x45;
        out[3] = 0x54;
    }
    if (has(NavBakeFault::WrongSetVersion))
        w.U32(4, 2);
    if (has(NavBakeFault::ZeroTileCount))
        w.I32(8, 0);
    return true;
}

namespace
{
// Returns the number of the vertex at this x and z, adding it if new. Sharing numbers is what
// connects the quads: BakeTile finds neighbours by vertex number, so two copies of a corner would
// leave a wall between them. The height is not part of the key, so the first y given for a place
// stays. One index map must go with one tile.
int AddVertex(NavBakeTile& tile, std::map<std::pair<long, long>, int>& index, float x, float y, float z)
{
    // Rounds to steps of 1/1024, so that tiny float differences between neighbouring quads still
    // meet: 0.3 gives 307.
    const auto key = std::make_pair(std::lround(x * 1024.0f), std::lround(z * 1024.0f));
    auto found = index.find(key);
    if (found != index.end())
        return found->second;
    const int at = static_cast<int>(tile.verts.size() / 3);
    tile.verts.push_back(x);
    tile.verts.push_back(y);
    tile.verts.push_back(z);
    index[key] = at;
    return at;
}

// Adds the quad (x0, z0)-(x1, z1) wound clockwise seen from above (+y), the
// order the mesh's inside tests take.
void AddQuad(NavBakeTile& tile, std::map<std::pair<long, long>, int>& index, float x0, float z0, float x1, float z1,
    int area, float y0 = 0.0f, float y1 = 0.0f)
{
    NavBakePolygon poly;
    poly.area = area;
    // Edge 0 lies on x0, edge 1 on z1, edge 2 on x1 and edge 3 on z0. The height y0 goes with the
    // x0 side and y1 with the x1 side, so a quad can slope along x only.
    poly.verts = { AddVertex(tile, index, x0, y0, z0), AddVertex(tile, index, x0, y0, z1),
        AddVertex(tile, index, x1, y1, z1), AddVertex(tile, index, x1, y1, z0) };
    tile.polys.push_back(poly);
}
}

// One tile of w by h quads with side s, numbered row by row: with w = 3 the quad at x = 2, z = 1
// is polygon 5. Areas use the same numbering; quads beyond the end of the list get 0.
NavBakeDescription MakeGridMesh(int w, int h, float s, const std::vector<int>& areas)
{
    NavBakeDescription d;
    d.tileWidth = w * s;
    d.tileHeight = h * s;
    NavBakeTile tile;
    std::map<std::pair<long, long>, int> index;
    for (int z = 0; z < h; ++z)
    {
        for (int x = 0; x < w; ++x)
        {
            const size_t i = static_cast<size_t>(z * w + x);
            AddQuad(tile, index, x * s, z * s, (x + 1) * s, (z + 1) * s, i < areas.size() ? areas[i] : 0);
        }
    }
    d.tiles.push_back(tile);
    return d;
}

NavBakeDescription MakeCorridorMesh(int n, float s)
{
    return MakeGridMesh(n, 1, s);
}

// A corridor of a quads along x, then b more along z from the last one. Polygon numbers follow the
// walk: with a = 3 and b = 2, 0 to 2 are the first leg and 3 and 4 the second.
NavBakeDescription MakeLCorridorMesh(int a, int b, float s)
{
    NavBakeDescription d;
    d.tileWidth = a * s;
    d.tileHeight = (b + 1) * s;
    NavBakeTile tile;
    std::map<std::pair<long, long>, int> index;
    for (int x = 0; x < a; ++x)
        AddQuad(tile, index, x * s, 0.0f, (x + 1) * s, s, 0);
    // Starts at 1, as the corner quad already belongs to the first leg.
    for (int z = 1; z <= b; ++z)
        AddQuad(tile, index, (a - 1) * s, z * s, a * s, (z + 1) * s, 0);
    d.tiles.push_back(tile);
    return d;
}

// Two arms of a quads along z, joined at z = 0 by b quads and two corners, 2a + b + 2 in all.
// Numbered along the walk from the top of the left arm to the top of the right: with a = 2 and b =
// 1 the corners are 2 and 4 and the last quad is 6.
NavBakeDescription MakeUCorridorMesh(int a, int b, float s)
{
    NavBakeDescription d;
    d.tileWidth = (b + 2) * s;
    d.tileHeight = (a + 1) * s;
    NavBakeTile tile;
    std::map<std::pair<long, long>, int> index;
    // Counts down so that polygon 0 is the far end of the arm and not the one beside the corner.
    for (int z = a; z >= 1; --z)
        AddQuad(tile, index, 0.0f, z * s, s, (z + 1) * s, 0);
    AddQuad(tile, index, 0.0f, 0.0f, s, s, 0);
    for (int x = 1; x <= b; ++x)
        AddQuad(tile, index, x * s, 0.0f, (x + 1) * s, s, 0);
    AddQuad(tile, index, (b + 1) * s, 0.0f, (b + 2) * s, s, 0);
    for (int z = 1; z <= a; ++z)
        AddQuad(tile, index, (b + 1) * s, z * s, (b + 2) * s, (z + 1) * s, 0);
    d.tiles.push_back(tile);
    return d;
}

// Two quads in one tile with a gap between them, which a connection can bridge. A gap of 0 would
// make them share two vertices and so become ordinary neighbours. bidirectional has no effect
// unless linked is set.
NavBakeDescription MakeIslandsMesh(float s, float gap, bool linked, bool bidirectional)
{
    NavBakeDescription d;
    d.tileWidth = 2 * s + gap;
    d.tileHeight = s;
    NavBakeTile tile;
    std::map<std::pair<long, long>, int> index;
    AddQuad(tile, index, 0.0f, 0.0f, s, s, 0);
    AddQuad(tile, index, s + gap, 0.0f, 2 * s + gap, s, 0);
    d.tiles.push_back(tile);
    if (linked)
    {
        NavBakeConnection c;
        // Runs from three quarters across the first quad to one quarter across the second: with s
        // = 4 and a gap of 2, from x = 3 to x = 7 at z = 2.
        c.start[0] = s - s / 4;
        c.start[2] = s / 2;
        c.end[0] = s + gap + s / 4;
        c.end[2] = s / 2;
        c.radius = s / 2;
        c.bidirectional = bidirectional;
        d.connections.push_back(c);
    }
    return d;
}

// A grid of tx by ty tiles, each w by h quads, listed row by row, so that cell (cx, cy) is tile cy
// * tx + cx.
NavBakeDescription MakeMultiTileGridMesh(int tx, int ty, int w, int h, float s)
{
    NavBakeDescription d;
    d.tileWidth = w * s;
    d.tileHeight = h * s;
    for (int cy = 0; cy < ty; ++cy)
    {
        for (int cx = 0; cx < tx; ++cx)
        {
            NavBakeTile tile;
            tile.x = cx;
            tile.y = cy;
            // A fresh map for each tile, because vertex numbers count within a tile. Corners on a
            // shared border therefore exist in both tiles, and BakeTile turns those edges into
            // portals.
            std::map<std::pair<long, long>, int> index;
            for (int z = 0; z < h; ++z)
            {
                for (int x = 0; x < w; ++x)
                {
                    // In world coordinates, not relative to the tile: BakeTile compares them with
                    // the cell's faces to find the portals.
                    const float x0 = cx * d.tileWidth + x * s;
                    const float z0 = cy * d.tileHeight + z * s;
                    AddQuad(tile, index, x0, z0, x0 + s, z0 + s, 0);
                }
            }
            d.tiles.push_back(tile);
        }
    }
    return d;
}

// A strip of n quads along x that climbs by rise with each one: with a rise of 0.5, quad 2 goes
// from 1.0 to 1.5. Neighbours agree on the height of their common edge, which matters because
// AddVertex keeps the first height it is given.
NavBakeDescription MakeSlopeMesh(int n, float s, float rise)
{
    NavBakeDescription d;
    d.tileWidth = n * s;
    d.tileHeight = s;
    NavBakeTile tile;
    std::map<std::pair<long, long>, int> index;
    for (int x = 0; x < n; ++x)
        AddQuad(tile, index, x * s, 0.0f, (x + 1) * s, s, 0, x * rise, (x + 1) * rise);
    d.tiles.push_back(tile);
    return d;
}
