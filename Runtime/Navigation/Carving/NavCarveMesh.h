// The editable polygon mesh of one tile while obstacles are cut out of it:
// filled from the tile's ground polygons, cut by convex hulls (the region
// left around a cut is split into triangles and joined back into convex
// pieces of at most 6 vertices), tidied, and read back by the tile rebuild.
// Every point sits on a 0.01 grid so that pieces meet exactly and shared
// vertices are found by equality.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdint>
#include <vector>

template<class T>
using NavCarveArray = std::vector<T, MemoryLabelAllocator<T, kMemDynamicArray>>;

// A convex volume: planes (normal x, y, z, distance); a point is inside a
// plane when dot(normal, p) + distance <= 0, inside the hull when inside all.
struct CarveHull
{
    NavCarveArray<float> planes;  // 4 floats a plane
    int planeCount() const { return static_cast<int>(planes.size() / 4); }
    void addPlane(float nx, float ny, float nz, float d)
    {
        planes.push_back(nx);
        planes.push_back(ny);
        planes.push_back(nz);
        planes.push_back(d);
    }
};

struct NavCarvePoly
{
    uint16_t neis[6];
    uint16_t verts[6];
    int32_t vertCount;
    int32_t carved;  // 1 for a piece cut by a hull
};

struct NavCarveEdge
{
    uint16_t vert[2];
    uint16_t poly[2];
    uint16_t polyEdge[2];
};

typedef NavCarveArray<Vector3f> NavCarvePoints;
typedef NavCarveArray<NavCarvePoints> NavCarvePieces;

// Rounds a coordinate to the carving grid in single precision.
float RoundToCarveGrid(float x);
// (q.z - p.z)(r.x - p.x) - (q.x - p.x)(r.z - p.z): positive for the mesh's winding.
float CarveTurn(const Vector3f& p, const Vector3f& q, const Vector3f& r);
bool IsDegenerateCarvePoly(const Vector3f* points, int count);

NavCarvePoints clipPolyByPlane(const NavCarvePoints& points, const float* plane);
NavCarvePoints clipPolyByHull(const NavCarvePoints& points, const CarveHull& hull);
int leftmostVertexOfLine(const Vector3f& a, const Vector3f& b, const NavCarvePoints& points);
void subtractHull(const NavCarvePoints& p, const NavCarvePoints& c, NavCarvePieces& out);
bool mergeIfConvex(const NavCarvePoints& a, const NavCarvePoints& b, NavCarvePoints& merged);
void mergePieces(NavCarvePieces& pieces);

class NavCarveMesh
{
public:
    void reserve(int vertexCount, int polyCount);
    void addVertex(const Vector3f& point);
    void addPoly(const uint16_t* verts, int count, uint32_t dataWord);
    // True when any polygon was cut.
    bool carveHulls(const NavCarveArray<CarveHull>& hulls);
    // Drops degenerate polygons, then finds the neighbours of shared edges.
    void finish();

    int findOrAddVertex(const Vector3f& point);
    void removePoly(int index);
    NavCarvePoints polyPoints(int index) const;
    NavCarveArray<NavCarveEdge> collectEdges() const;
    void connectNeighbours();
    void removeDegeneratePolys();

    const NavCarveArray<NavCarvePoly>& polys() const { return m_Polys; }
    const NavCarveArray<Vector3f>& vertices() const { return m_Vertices; }
    const NavCarveArray<uint32_t>& dataWords() const { return m_DataWords; }

private:
    bool makePoly(const NavCarvePoints& points, int carved, NavCarvePoly& out);
    void addCarvedPiece(const NavCarvePoints& points, uint32_t dataWord, int carved);
    bool isDegenerate(const NavCarvePoly& poly) const;

    NavCarveArray<NavCarvePoly> m_Polys;
    NavCarveArray<Vector3f> m_Vertices;
    NavCarveArray<uint32_t> m_DataWords;
};
