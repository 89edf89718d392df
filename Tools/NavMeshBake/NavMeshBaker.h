// The navigation baker: turns a description of convex polygons (per tile: a
// grid cell, vertices, polygons with areas, optional detail vertices, the
// height-mesh flag; off-mesh connections) into the set blob that NavMesh
// assets carry. It derives neighbour codes, fan detail triangles, a
// median-split tree, off-mesh polygons, bounds, link slots and entry
// references, and writes every field at its stored offset. Fault switches
// damage the output in the ways the loaders must refuse.
//
// Text form (one statement a line, '#' comments):
//   set origin X Y Z tile W H [maxtiles N] [maxpolys N]
//   agent height H radius R climb C
//   tile X Y [layer L] [heightmesh]
//     v X Y Z                     a vertex of the tile
//     p I0 I1 I2 [I3 [I4 [I5]]] [area A]
//     detail P X Y Z              an extra detail vertex of polygon P
//   offmesh SX SY SZ EX EY EZ radius R [bidir] [area A] [linktype T] [cost C]
//   fault NAME                    see NavBakeFault
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct NavBakePolygon
{
    std::vector<int> verts;
    int area = 0;
};

struct NavBakeTile
{
    int x = 0;
    int y = 0;
    int layer = 0;
    bool heightMesh = false;
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<NavBakePolygon> polys;
    // One optional extra detail vertex per polygon: (polygon, x, y, z).
    std::vector<std::pair<int, std::vector<float>>> detailVerts;
};

struct NavBakeConnection
{
    float start[3] = {};
    float end[3] = {};
    float radius = 0.5f;
    bool bidirectional = false;
    int area = 2;
    int linkType = 0;
    float cost = -1.0f;
};

enum class NavBakeFault
{
    WrongSetMagic,       // "setmagic"
    BigEndianSetMagic,   // "bigendian"
    WrongSetVersion,     // "setversion"
    WrongTileMagic,      // "tilemagic"
    WrongTileVersion,    // "tileversion"
    ZeroTileCount,       // "zerotiles": count 0 with the entries still there
    EmptyEntry,          // "emptyentry": entry 0 with reference 0
    SlotBeyondCount,     // "slotbeyond": entry 0 names slot = tile count
    BadMaxima,           // "badmaxima": fewer than 10 salt bits
    TruncatedEntry,      // "truncated": entry 0 claims 4 bytes more than the blob holds
    ShortTileData,       // "shortdata": entry 0's block ends before its arrays
    NegativeCount,       // "negativecount": polygon count -1
    VertexIndex,         // "vertexindex": polygon 0 names a vertex past the count
    VertexCount,         // "vertexcount": polygon 0 has 7 vertices
    NeighbourIndex,      // "neighbour": polygon 0's first code names a polygon past the count
    AreaRange,           // "area": polygon 0 on area 40
    DetailRange,         // "detail": polygon 0's detail triangles run past the array
    TreeIndex,           // "tree": the first leaf names a polygon past the count
};

struct NavBakeDescription
{
    float origin[3] = { 0.0f, 0.0f, 0.0f };
    float tileWidth = 0.0f;   // 0: the extent of all vertices (one cell)
    float tileHeight = 0.0f;
    int maxTiles = 0;         // 0: the tile count
    int maxPolys = 0;         // 0: the largest polygon count of a tile
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentClimb = 0.4f;
    std::vector<NavBakeTile> tiles;
    std::vector<NavBakeConnection> connections;
    std::vector<NavBakeFault> faults;
};

// False with a message naming the line on a malformed description.
bool ParseNavBakeDescription(const std::string& text, NavBakeDescription& out, std::string& error);
// The set blob; false with a message when the description cannot be baked
// (an index out of range, a polygon of fewer than 3 or more than 6 vertices,
// a connection whose start lies in no tile).
bool BakeNavMeshSet(const NavBakeDescription& description, std::vector<uint8_t>& out, std::string& error);

// Generators of test shapes. Coordinates are multiples of the cell size.
// A w x h grid of unit quads (size s) at y = 0 on one tile; areas[i] (row
// major) gives quad i's area when given.
NavBakeDescription MakeGridMesh(int w, int h, float s, const std::vector<int>& areas = {});
// n unit quads in a row along +x.
NavBakeDescription MakeCorridorMesh(int n, float s);
// An L: a row of a quads along +x, then b quads along +z from its end.
NavBakeDescription MakeLCorridorMesh(int a, int b, float s);
// A U: a row of a quads along +z, b quads along +x, a quads back along -z.
NavBakeDescription MakeUCorridorMesh(int a, int b, float s);
// Two single-quad islands of size s, the second offset by gap along +x,
// joined by an off-mesh connection when linked.
NavBakeDescription MakeIslandsMesh(float s, float gap, bool linked, bool bidirectional);
// tx x ty tiles of w x h quads each (cell size w*s by h*s).
NavBakeDescription MakeMultiTileGridMesh(int tx, int ty, int w, int h, float s);
// n quads along +x rising by rise per quad.
NavBakeDescription MakeSlopeMesh(int n, float s, float rise);

bool ParseNavBakeFault(const std::string& name, NavBakeFault& fault);
