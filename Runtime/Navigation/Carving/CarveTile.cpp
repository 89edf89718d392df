/*
 * Replaces one navigation tile with a copy that has obstacle boxes cut out of its ground polygons.
 * CarveTile runs the steps in order: hulls from the boxes, extraction of the polygons into a
 * NavCarveMesh, the cut, serialisation into one block, then the swap in the navigation mesh. Hulls
 * and vertices are relative to the centre of the tile's bounds, so all steps must share one
 * centre, which the serialiser adds back. A polygon's index in the source tile travels with its
 * pieces as their data word, through which the rebuild finds area and detail again.
 */
#include "Runtime/Navigation/Carving/CarveTile.h"

#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"

#include <cmath>
#include <cstring>

namespace
{
// A height-mesh tile's polygon may lack a detail record; it then has none.
NavPolyDetail SourceDetail(const dtMeshTile* tile, uint32_t poly)
{
    // The empty record has zero counts, so the sizing and copying loops in BuildCarvedTileData add
    // nothing for it.
    if (poly < static_cast<uint32_t>(tile->header->detailMeshCount))
        return tile->detailMeshes[poly];
    return NavPolyDetail {};
}

// The corner of the agent box in direction u: R sideways, H downwards only.
Vector3f AgentWidening(const Vector3f& u, float height, float radius)
{
    // An agent standing at a point fills the space above it, so an obstacle blocks points up to
    // height below its underside but none above its top. For u = (0.6, -0.8, 0), height 2 and
    // radius 0.5 the corner is (0.5, -2, 0.5); its z part has no effect, because that normal has
    // no z.
    return Vector3f(u.x < 0.0f ? -radius : radius, u.y < 0.0f ? -height : 0.0f, u.z < 0.0f ? -radius : radius);
}

void AddPlaneThrough(CarveHull& hull, const Vector3f& normal, const Vector3f& point)
{
    // With this distance the plane equation is zero at the point and positive on the side the
    // normal faces, which CarveHull treats as outside.
    hull.addPlane(normal.x, normal.y, normal.z, -Dot(normal, point));
}
}

bool BuildCarveHull(const float* matrix, const Vector3f& extents, const CarveBounds& bounds, const Vector3f& centre,
    float agentHeight, float agentRadius, CarveHull& hull)
{
    hull.planes.clear();
    // Six box faces and at most six planes from the bounds, four floats a plane.
    hull.planes.reserve(12 * 4);
    const Vector3f axes[3] = { Vector3f(matrix[0], matrix[1], matrix[2]), Vector3f(matrix[4], matrix[5], matrix[6]),
        Vector3f(matrix[8], matrix[9], matrix[10]) };
    for (const Vector3f& axis : axes)
    {
        // The axes are divided by their length below, so one shorter than 0.0001 is refused first.
        if (Dot(axis, axis) < 1e-8f)
            return false;
    }
    const Vector3f position = Vector3f(matrix[12], matrix[13], matrix[14]) - centre;
    const float halves[3] = { extents.x, extents.y, extents.z };
    bool aligned[3] = { false, false, false };
    for (int i = 0; i < 3; ++i)
    {
        const Vector3f n = axes[i] / std::sqrt(Dot(axes[i], axes[i]));
        // The raw axis carries the matrix scale, n just the direction. An x axis of (2, 0, 0),
        // half extent 0.5 and position 10 give faces at 9 and 11, and a radius of 0.5 moves the
        // planes out to 8.5 and 11.5.
        const Vector3f low = position - axes[i] * halves[i];
        const Vector3f high = position + axes[i] * halves[i];
        AddPlaneThrough(hull, -n, low + AgentWidening(-n, agentHeight, agentRadius));
        AddPlaneThrough(hull, n, high + AgentWidening(n, agentHeight, agentRadius));
        const float components[3] = { n.x, n.y, n.z };
        for (int k = 0; k < 3; ++k)
        {
            // A component this large puts the face normal within about 10 degrees of world axis k,
            // so the box faces already bound the hull closely along it.
            if (std::fabs(components[k]) > 0.9848077f)
                aligned[k] = true;
        }
    }
    const Vector3f lo = bounds.min - centre;
    const Vector3f hi = bounds.max - centre;
    // Slanted faces pushed outwards meet in a corner that sticks out too far. For a box turned 45
    // degrees about y and radius 0.5, each side plane moves by 0.707 but the corner by 1.0; these
    // planes trim the hull to the bounds plus 0.5.
    if (!aligned[0])
    {
        hull.addPlane(-1.0f, 0.0f, 0.0f, lo.x - agentRadius);
        hull.addPlane(1.0f, 0.0f, 0.0f, -(hi.x + agentRadius));
    }
    if (!aligned[1])
    {
        hull.addPlane(0.0f, -1.0f, 0.0f, lo.y - agentHeight);
        hull.addPlane(0.0f, 1.0f, 0.0f, -hi.y);
    }
    if (!aligned[2])
    {
        hull.addPlane(0.0f, 0.0f, -1.0f, lo.z - agentRadius);
        hull.addPlane(0.0f, 0.0f, 1.0f, -(hi.z + agentRadius));
    }
    return true;
}

int ExtractTilePolygons(const dtMeshTile* tile, NavCarveMesh& mesh, const Vector3f& centre)
{
    if (tile == nullptr || tile->header == nullptr)
        return 0;
    const NavTileHeader& header = *tile->header;
    mesh.reserve(header.vertCount, header.polyCount);
    for (int i = 0; i < header.vertCount; ++i)
    {
        const float* v = &tile->verts[i * 3];
        // addVertex appends without merging, so vertex i keeps its index and the polygons' own
        // indices stay valid.
        mesh.addVertex(Vector3f(v[0], v[1], v[2]) - centre);
    }
    for (int i = 0; i < header.polyCount; ++i)
    {
        const NavPoly& poly = tile->polys[i];
        // Detour packs the polygon type above six area bits, so values under 64 are ground
        // polygons. Off-mesh connections are skipped here and copied straight from the tile in
        // BuildCarvedTileData.
        if (poly.areaAndType < 64)
            mesh.addPoly(poly.verts, poly.vertCount, static_cast<uint32_t>(i));
    }
    return 1;
}

unsigned char* BuildCarvedTileData(const NavCarveMesh& mesh, const dtMeshTile* tile, const Vector3f& centre,
    int polyBits, int& length)
{
    length = 0;
    const NavTileHeader& source = *tile->header;
    const bool heightMesh = (source.flags & kNavTileHeightMesh) != 0;
    const auto& polys = mesh.polys();
    const auto& words = mesh.dataWords();
    const auto& verts = mesh.vertices();
    const uint64_t P = polys.size();
    const uint64_t V = verts.size();
    const uint64_t O = static_cast<uint64_t>(source.offMeshConCount);
    // S counts polygon corners, and so edges that may need a link, DV detail vertices and DT
    // detail triangles. This pass must choose the same branch for a polygon as the writing loop
    // further down, or the sections would not fit the block.
    uint64_t S = 0, DV = 0, DT = 0;
    for (size_t i = 0; i < polys.size(); ++i)
    {
        S += static_cast<uint64_t>(polys[i].vertCount);
        const NavPolyDetail detail = SourceDetail(tile, words[i]);
        if (!heightMesh && polys[i].carved)
            DT += static_cast<uint64_t>(polys[i].vertCount - 2);
        else
        {
            DV += detail.vertCount;
            DT += detail.triCount;
        }
    }
    // The stored format holds 16-bit vertex indices and polygon indices
    // within the reference's polygon bits: a larger cut is refused.
    if (V + 2 * O > 0xffff || P + O > (uint64_t(1) << (polyBits > 31 ? 31 : polyBits)) || P + O > 0x7fff)
        return nullptr;
    // The terms follow the order of the sections: header, vertices, polygons, links, detail
    // records, detail vertices, detail triangles, connections. A lone carved quad without
    // connections or height mesh takes 104 + 48 + 36 + 48 + 12 + 16 = 264 bytes. The sum is
    // 64-bit, so it can be checked against the int range before the cast.
    const uint64_t size = 104 + 12 * (V + 2 * O) + 36 * (P + O) + 12 * (S + 4 * O) + 12 * P + 12 * DV + 8 * DT + 40 * O;
    if (size > 0x7fffffff)
        return nullptr;
    unsigned char* data = static_cast<unsigned char*>(navAlloc(static_cast<size_t>(size)));
    if (data == nullptr)
        return nullptr;
    // What is not written below, such as the link section and the ground polygons' firstLink,
    // relies on being zero.
    std::memset(data, 0, static_cast<size_t>(size));

    NavTileHeader* header = reinterpret_cast<NavTileHeader*>(data);
    *header = source;
    header->polyCount = static_cast<int32_t>(P + O);
    header->vertCount = static_cast<int32_t>(V + 2 * O);
    header->maxLinkCount = static_cast<int32_t>(S + 4 * O);
    header->detailMeshCount = static_cast<int32_t>(P);
    header->detailVertCount = static_cast<int32_t>(DV);
    header->detailTriCount = static_cast<int32_t>(DT);
    // The block has no section for bounding-volume nodes, so the count copied from the source must
    // not survive.
    header->bvNodeCount = 0;
    header->offMeshConCount = static_cast<int32_t>(O);
    header->offMeshBase = static_cast<int32_t>(P);

    size_t at = sizeof(NavTileHeader);
    float* outVerts = reinterpret_cast<float*>(data + at);
    for (size_t i = 0; i < verts.size(); ++i)
    {
        outVerts[i * 3] = verts[i].x + centre.x;
        outVerts[i * 3 + 1] = verts[i].y + centre.y;
        outVerts[i * 3 + 2] = verts[i].z + centre.z;
    }
    const int sourceOffMeshVerts = static_cast<int>(2 * O);
    std::memcpy(outVerts + V * 3, tile->verts + (source.vertCount - sourceOffMeshVerts) * 3,
        static_cast<size_t>(sourceOffMeshVerts) * 12);
    at += static_cast<size_t>(V + 2 * O) * 12;

    NavPoly* outPolys = reinterpret_cast<NavPoly*>(data + at);
    for (size_t i = 0; i < polys.size(); ++i)
    {
        NavPoly& poly = outPolys[i];
        const NavPoly& from = tile->polys[words[i]];
        const unsigned area = from.GetArea();
        poly.vertCount = static_cast<uint8_t>(polys[i].vertCount);
        poly.areaAndType = static_cast<uint8_t>(area);
        poly.layerMask = NavLayerBit(area);
        for (int k = 0; k < polys[i].vertCount; ++k)
        {
            poly.verts[k] = polys[i].verts[k];
            poly.neis[k] = polys[i].neis[k];
        }
        for (int k = 0; k < polys[i].vertCount; ++k)
        {
            // An edge without a neighbour may lie on the tile border. Both ends must be within
            // 0.01 of the same side: with a border at 10, ends at 9.995 and 10.004 pass, 9.995 and
            // 9.9 do not. Edges that match no side keep 0.
            if (poly.neis[k] != 0)
                continue;
            const float* va = &outVerts[poly.verts[k] * 3];
            const float* vb = &outVerts[poly.verts[(k + 1) % polys[i].vertCount] * 3];
            auto near = [&](int axis, float border) {
                return std::fmax(std::fabs(va[axis] - border), std::fabs(vb[axis] - border)) < 0.01f;
            };
            // The top bit marks a border edge and the low bits its side, as in Detour. Neighbour
            // numbers stay clear of that bit because P + O was limited to 0x7fff.
            if (near(0, source.bmax[0]))
                poly.neis[k] = 0x8000;
            else if (near(2, source.bmax[2]))
                poly.neis[k] = 0x8002;
            else if (near(0, source.bmin[0]))
                poly.neis[k] = 0x8004;
            else if (near(2, source.bmin[2]))
                poly.neis[k] = 0x8006;
        }
    }
    for (uint64_t i = 0; i < O; ++i)
    {
        NavPoly& poly = outPolys[P + i];
        poly = tile->polys[source.offMeshBase + static_cast<int>(i)];
        poly.firstLink = 0;
        // The end points were laid out in pairs after the first V vertices: with V = 100,
        // connection 1 uses 102 and 103.
        poly.verts[0] = static_cast<uint16_t>(V + 2 * i);
        poly.verts[1] = static_cast<uint16_t>(V + 2 * i + 1);
    }
    at += static_cast<size_t>(P + O) * sizeof(NavPoly);
    at += static_cast<size_t>(S + 4 * O) * sizeof(NavLink);

    NavPolyDetail* outDetails = reinterpret_cast<NavPolyDetail*>(data + at);
    at += static_cast<size_t>(P) * sizeof(NavPolyDetail);
    float* outDetailVerts = reinterpret_cast<float*>(data + at);
    at += static_cast<size_t>(DV) * 12;
    uint16_t* outTris = reinterpret_cast<uint16_t*>(data + at);
    at += static_cast<size_t>(DT) * 8;
    uint32_t vertBase = 0, triBase = 0;
    for (size_t i = 0; i < polys.size(); ++i)
    {
        const NavPolyDetail detail = SourceDetail(tile, words[i]);
        const int k = polys[i].vertCount;
        NavPolyDetail& out = outDetails[i];
        out.vertBase = vertBase;
        out.triBase = triBase;
        if (!heightMesh && polys[i].carved)
        {
            // This piece gets a triangle fan round its vertex 0 in place of the source detail, so
            // it needs no detail vertices and vertBase does not advance.
            out.vertBase = 0;
            out.vertCount = 0;
            out.triCount = static_cast<uint16_t>(k - 2);
            for (int j = 0; j < k - 2; ++j)
            {
                uint16_t* tri = &outTris[(triBase + static_cast<uint32_t>(j)) * 4];
                tri[0] = 0;
                tri[1] = static_cast<uint16_t>(j + 1);
                tri[2] = static_cast<uint16_t>(j + 2);
                // Two bits an edge tell which triangle edges lie on the polygon outline: the
                // middle edge always does, the first edge in the first triangle, the last edge in
                // the last one. Five vertices give 5, 4 and 20; a lone triangle gives 21.
                tri[3] = static_cast<uint16_t>(4 | (j == 0 ? 1 : 0) | (j == k - 3 ? 16 : 0));
            }
            triBase += static_cast<uint32_t>(k - 2);
            continue;
        }
        out.vertCount = detail.vertCount;
        out.triCount = detail.triCount;
        std::memcpy(&outDetailVerts[vertBase * 3], &tile->detailVerts[detail.vertBase * 3],
            static_cast<size_t>(detail.vertCount) * 12);
        // Detail indices count the polygon's own vertices first, then the detail vertices. When a
        // piece has another vertex count than its source, the difference is added: from 4 vertices
        // to 6, the first detail vertex moves from index 4 to 6.
        const int shift = heightMesh ? k - tile->polys[words[i]].vertCount : 0;
        for (int t = 0; t < detail.triCount; ++t)
        {
            const uint16_t* from = &tile->detailTris[(detail.triBase + static_cast<uint32_t>(t)) * 4];
            uint16_t* to = &outTris[(triBase + static_cast<uint32_t>(t)) * 4];
            for (int v = 0; v < 3; ++v)
                to[v] = static_cast<uint16_t>(from[v] + shift);
            to[3] = heightMesh ? 0 : from[3];
        }
        vertBase += detail.vertCount;
        triBase += detail.triCount;
    }
    NavOffMeshConnection* outCons = reinterpret_cast<NavOffMeshConnection*>(data + at);
    for (uint64_t i = 0; i < O; ++i)
    {
        outCons[i] = tile->offMeshCons[i];
        // The number of polygons before the connections has changed, so the stored index must
        // follow.
        outCons[i].poly = static_cast<uint16_t>(P + i);
    }
    length = static_cast<int>(size);
    return data;
}

void CarveTile(dtMeshTile* tile, dtNavMesh& mesh, int count, const float* matrices, const Vector3f* extents,
    const CarveBounds* bounds)
{
    if (count <= 0 || tile == nullptr || tile->header == nullptr)
        return;
    const NavTileHeader& header = *tile->header;
    const Vector3f centre((header.bmin[0] + header.bmax[0]) * 0.5f, (header.bmin[1] + header.bmax[1]) * 0.5f,
        (header.bmin[2] + header.bmax[2]) * 0.5f);
    NavCarveArray<CarveHull> hulls;
    for (int i = 0; i < count; ++i)
    {
        CarveHull hull;
        // A box with a zero axis is skipped and the others still cut.
        if (BuildCarveHull(&matrices[i * 16], extents[i], bounds[i], centre, header.walkableHeight,
                header.walkableRadius, hull))
            hulls.push_back(hull);
    }
    NavCarveMesh carve;
    if (ExtractTilePolygons(tile, carve, centre) != 1 || !carve.carveHulls(hulls))
        return;
    carve.finish();
    int length = 0;
    // The build reads areas, detail and connections from the old tile, so it must finish before
    // detachTile.
    unsigned char* data = BuildCarvedTileData(carve, tile, centre, mesh.m_PolyBits, length);
    if (data == nullptr)
        return;
    const NavTileRef ref = mesh.tileRefOf(tile);
    mesh.detachTile(ref, nullptr, nullptr);
    // The mesh takes ownership of the block when the attach succeeds; after a failure it still
    // belongs to this function.
    if (NavStatusFailed(mesh.attachTile(data, length, kNavTileDataOwned, ref, nullptr)))
        navFree(data);
}
