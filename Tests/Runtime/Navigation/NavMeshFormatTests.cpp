// The stored form of navigation meshes: a hand-annotated set blob pins the
// byte layout the baker writes, and every damaged form the loaders must
// refuse is refused with its status while the mesh stays usable.
#include "Tests/Runtime/Navigation/NavTestSupport.h"

#include <cctype>
#include <cstring>

namespace
{
// One tile of one 4 x 4 quad and one bidirectional connection on layer 2.
const char* const kGoldenDescription = R"(
set origin 0 0 0 tile 4 4 maxtiles 1 maxpolys 2
agent height 2 radius 0.5 climb 0.25
tile 0 0
  v 0 0 0
  v 0 0 4
  v 4 0 4
  v 4 0 0
  p 0 1 2 3 area 0
offmesh 1 0 2  3 0 2 radius 0.5 bidir area 2 linktype 1
)";

// Written by hand from the record tables, field by field (little-endian).
const char* const kGoldenBlob =
    // Set header (40 bytes).
    "54 45 53 4D"    // magic 'MSET'
    "01 00 00 00"    // version 1
    "01 00 00 00"    // tile count 1
    "00000000 00000000 00000000"  // origin (0, 0, 0)
    "00 00 80 40"    // tile width 4
    "00 00 80 40"    // tile height 4
    "01 00 00 00"    // maximum tiles 1: 0 tile bits
    "02 00 00 00"    // maximum polygons 2: 1 polygon bit, 31 salt bits
    // Entry 0.
    "02 00 00 00"    // tile reference: salt 1 << 1, slot 0
    "54 02 00 00"    // data size 596
    // Tile header (104 bytes).
    "56 41 4E 44"    // magic 'DNAV'
    "0D 00 00 00"    // version 13
    "00000000 00000000 00000000"  // cell (0, 0), layer 0
    "00 00 00 00"    // user value
    "02 00 00 00"    // polygons: the quad, then the connection's
    "06 00 00 00"    // vertices: 4 corners, 2 connection ends
    "16 00 00 00"    // link slots 22: 4 per portal edge, 4 per own connection, 2 per connection of the set
    "01 00 00 00"    // detail meshes
    "00 00 00 00"    // detail vertices
    "02 00 00 00"    // detail triangles
    "01 00 00 00"    // tree nodes
    "01 00 00 00"    // connections
    "01 00 00 00"    // first off-mesh polygon
    "00 00 00 00"    // flags
    "00 00 00 40"    // agent height 2
    "00 00 00 3F"    // agent radius 0.5
    "00 00 80 3E"    // climb 0.25
    "00000000 00000000 00000000"  // bounds minimum (0, 0, 0)
    "00008040 00000000 00008040"  // bounds maximum (4, 0, 4)
    "00 00 80 44"    // quantisation 1024
    // Vertices.
    "00000000 00000000 00000000"  // (0, 0, 0)
    "00000000 00000000 00008040"  // (0, 0, 4)
    "00008040 00000000 00008040"  // (4, 0, 4)
    "00008040 00000000 00000000"  // (4, 0, 0)
    "0000803F 00000000 00000040"  // connection start (1, 0, 2)
    "00004040 00000000 00000040"  // connection end (3, 0, 2)
    // Polygon 0: the quad.
    "FF FF FF FF"    // first link: none until attached
    "0000 0100 0200 0300 0000 0000"  // vertices 0 1 2 3
    "0480 0280 0080 0680 0000 0000"  // border portals: x = 0 (side 4), z = 4 (2), x = 4 (0), z = 0 (6)
    "01 00 00 00"    // layer mask: bit of area 0
    "04 00"          // 4 vertices, area 0, ground
    "00 00"          // padding
    // Polygon 1: the connection.
    "FF FF FF FF"
    "0400 0500 0000 0000 0000 0100"  // start, end; link type 1 in the sixth slot
    "0000 0000 0000 0000 0000 0000"
    "04 00 00 00"    // layer mask: bit of area 2
    "02 42"          // 2 vertices, area 2 | off-mesh type
    "00 00"
    // Link area: 22 reserved slots of 12 bytes.
    "%LINKS%"
    // Detail mesh of polygon 0: no extra vertices, triangles 0 and 1.
    "00000000 00000000 0000 0200"
    // Detail triangles: a fan over the quad.
    "0000 0100 0200 0000"
    "0000 0200 0300 0000"
    // Tree: one leaf over (0, 0, 0) - (4096, 0, 4096), polygon 0.
    "0000 0000 0000 0010 0000 0010 00000000"
    // Connection 0.
    "0000803F 00000000 00000040"  // start (1, 0, 2)
    "00004040 00000000 00000040"  // end (3, 0, 2)
    "0000003F"       // radius 0.5
    "000080BF"       // no cost override (-1)
    "0100"           // polygon 1
    "01"             // bidirectional
    "FF"             // end point inside the tile
    "00000000";      // user id

std::vector<uint8_t> Hex(const std::string& text)
{
    std::string expanded = text;
    const size_t links = expanded.find("%LINKS%");
    if (links != std::string::npos)
        expanded.replace(links, 7, std::string(22 * 12 * 2, '0'));
    std::vector<uint8_t> bytes;
    int high = -1;
    for (char c : expanded)
    {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(c) - 'A' + 10);
        if (high < 0)
            high = value;
        else
        {
            bytes.push_back(static_cast<uint8_t>(high * 16 + value));
            high = -1;
        }
    }
    return bytes;
}
}

TEST(NavMeshFormat, BakerWritesTheAnnotatedBlobByteForByte)
{
    const std::vector<uint8_t> expected = Hex(kGoldenBlob);
    ASSERT_EQ(expected.size(), 40u + 8u + 596u);
    EXPECT_EQ(Bake(Describe(kGoldenDescription)), expected);
}

TEST(NavMeshFormat, AnnotatedBlobLoadsWithItsConnectionLinked)
{
    LoadedMesh loaded(Describe(kGoldenDescription));
    ASSERT_EQ(loaded.status, kNavSuccess);
    EXPECT_EQ(loaded.mesh->m_PolyBits, 1);
    EXPECT_EQ(loaded.mesh->m_TileBits, 0);
    EXPECT_EQ(loaded.mesh->m_SaltBits, 31);
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    ASSERT_NE(tile->header, nullptr);
    // The connection links to the quad at both ends, and the quad back to it.
    int toQuad = 0;
    for (uint32_t i = tile->polys[1].firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        EXPECT_EQ(tile->links[i].ref, 2u);  // salt 1, slot 0, polygon 0
        ++toQuad;
    }
    EXPECT_EQ(toQuad, 2);
    int backLinks = 0;
    for (uint32_t i = tile->polys[0].firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        EXPECT_EQ(tile->links[i].ref, 3u);
        EXPECT_EQ(tile->links[i].edge, 255);
        ++backLinks;
    }
    EXPECT_EQ(backLinks, 2);
}

namespace NavMeshFormatTests
{
struct FaultCase
{
    const char* fault;
    NavStatus status;
    int tilesInUse;  // after the load
};


std::string TwoTileDescription(const char* fault)
{
    return std::string(R"(
set origin 0 0 0 tile 4 4
tile 0 0
  v 0 0 0
  v 0 0 4
  v 4 0 4
  v 4 0 0
  p 0 1 2 3
tile 1 0
  v 4 0 0
  v 4 0 4
  v 8 0 4
  v 8 0 0
  p 0 1 2 3
)") + (fault[0] ? std::string("fault ") + fault + "\n" : std::string());
}
}

using NavMeshFormatTests::FaultCase;
using NavMeshFormatTests::TwoTileDescription;
class NavMeshLoaderFaults : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(NavMeshLoaderFaults, RefusesDamagedSetsAndStaysUsable)
{
    const FaultCase& c = GetParam();
    LoadedMesh loaded(Describe(TwoTileDescription(c.fault)));
    EXPECT_EQ(loaded.status, c.status) << c.fault;
    EXPECT_EQ(loaded.mesh->m_TilesInUse, c.tilesInUse) << c.fault;
    // Whatever loaded still answers queries without reading past its blocks.
    if (loaded.query != nullptr)
    {
        const float center[3] = { 2.0f, 0.0f, 2.0f };
        const float extents[3] = { 100.0f, 100.0f, 100.0f };
        NavPolyRef ref = 0;
        EXPECT_EQ(loaded.query->findNearestPoly(center, extents, AllWalkable(), &ref, nullptr), kNavSuccess);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, NavMeshLoaderFaults,
    ::testing::Values(FaultCase { "", kNavSuccess, 2 },
        FaultCase { "setmagic", kNavFailure | kNavWrongMagic, 0 },
        FaultCase { "bigendian", kNavFailure | kNavWrongMagic, 0 },
        FaultCase { "setversion", kNavFailure | kNavWrongVersion, 0 },
        FaultCase { "tilemagic", kNavFailure | kNavWrongMagic, 0 },
        FaultCase { "tileversion", kNavFailure | kNavWrongVersion, 0 },
        // Valid: a set without tiles loads as a mesh without tiles.
        FaultCase { "zerotiles", kNavSuccess, 0 },
        // An empty entry is skipped.
        FaultCase { "emptyentry", kNavSuccess, 1 },
        FaultCase { "slotbeyond", kNavFailure | kNavOutOfMemory, 0 },
        FaultCase { "badmaxima", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "truncated", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "shortdata", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "negativecount", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "vertexindex", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "vertexcount", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "neighbour", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "area", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "detail", kNavFailure | kNavInvalidParam, 0 },
        FaultCase { "tree", kNavFailure | kNavInvalidParam, 0 }),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        return info.param.fault[0] ? std::string(info.param.fault) : std::string("none");
    });

namespace NavMeshFormatTests
{
struct BitsCase
{
    int maxTiles;
    int maxPolys;
    NavStatus status;
    int tileBits;
    int polyBits;
    int saltBits;
};

}

using NavMeshFormatTests::BitsCase;
class NavMeshReferenceBits : public ::testing::TestWithParam<BitsCase>
{
};

TEST_P(NavMeshReferenceBits, WidthsFollowTheMaxima)
{
    const BitsCase& c = GetParam();
    NavMeshParams params = {};
    params.tileWidth = params.tileHeight = 1.0f;
    params.maxTiles = c.maxTiles;
    params.maxPolys = c.maxPolys;
    dtNavMesh* mesh = newNavMesh();
    EXPECT_EQ(mesh->initTileStorage(params, 1), c.status);
    if (c.status == kNavSuccess)
    {
        EXPECT_EQ(mesh->m_TileBits, c.tileBits);
        EXPECT_EQ(mesh->m_PolyBits, c.polyBits);
        EXPECT_EQ(mesh->m_SaltBits, c.saltBits);
        // The salt sits in the top bits, so every reference of a slot is non-zero.
        EXPECT_NE(mesh->encodePolyId(1, 0, 0), 0u);
        EXPECT_EQ(mesh->decodePolyIdSalt(mesh->encodePolyId(5, 0, 1)), 5u);
    }
    deleteNavMesh(mesh);
}

INSTANTIATE_TEST_SUITE_P(Maxima, NavMeshReferenceBits,
    ::testing::Values(BitsCase { 1, 256, kNavSuccess, 0, 8, 24 }, BitsCase { 1, 2, kNavSuccess, 0, 1, 31 },
        BitsCase { 2048, 2048, kNavSuccess, 11, 11, 10 },
        BitsCase { 4096, 2048, kNavFailure | kNavInvalidParam, 0, 0, 0 },
        BitsCase { 2048, 4096, kNavFailure | kNavInvalidParam, 0, 0, 0 },
        BitsCase { 3, 5, kNavSuccess, 2, 3, 27 }, BitsCase { 0, 5, kNavFailure | kNavInvalidParam, 0, 0, 0 },
        BitsCase { 4, -1, kNavFailure | kNavInvalidParam, 0, 0, 0 }));

TEST(NavMeshFormat, ShiftHelpersGiveZeroForFullWidthShifts)
{
    EXPECT_EQ(NavShiftLeft(1u, 32), 0u);
    EXPECT_EQ(NavShiftRight(0x80000000u, 32), 0u);
    EXPECT_EQ(NavBitMask(32), 0xffffffffu);
    EXPECT_EQ(NavBitMask(0), 0u);
    EXPECT_EQ(NavLayerBit(31), 0x80000000u);
    EXPECT_EQ(NavLayerBit(32), 0u);
    EXPECT_EQ(NavLayerBit(63), 0u);
}

// A tile's eight neighbouring cells are looked up when it is linked, so a
// cell on the edge of the integer range is refused by the loader; one cell
// inside it loads (tiny cells keep its bounds within the coordinate range).
TEST(NavMeshFormat, TilesOnTheEdgeOfTheCellRangeAreRefused)
{
    struct EdgeCase
    {
        const char* cell;
        NavStatus status;
        int tilesInUse;
    };
    const EdgeCase cases[] = {
        { "-2147483648 0", kNavFailure | kNavInvalidParam, 0 },
        { "2147483647 0", kNavFailure | kNavInvalidParam, 0 },
        { "0 -2147483648", kNavFailure | kNavInvalidParam, 0 },
        { "0 2147483647", kNavFailure | kNavInvalidParam, 0 },
        { "-2147483647 2147483646", kNavSuccess, 1 },
    };
    for (const EdgeCase& c : cases)
    {
        LoadedMesh loaded(Describe(std::string("set origin 0 0 0 tile 0.0001 0.0001\ntile ") + c.cell +
                                   "\n  v 0 0 0\n  v 0 0 4\n  v 4 0 4\n  v 4 0 0\n  p 0 1 2 3\n"));
        EXPECT_EQ(loaded.status, c.status) << c.cell;
        EXPECT_EQ(loaded.mesh->m_TilesInUse, c.tilesInUse) << c.cell;
    }
}

// Positions of a tile stay within a million units of the origin, where the
// funnel and the bounding tree compute in finite floats; a set reaching
// beyond is refused whole.
TEST(NavMeshFormat, PositionsBeyondTheCoordinateRangeAreRefused)
{
    struct RangeCase
    {
        const char* vertex;
        const char* link;
        NavStatus status;
        int tilesInUse;
    };
    const RangeCase cases[] = {
        { "1000000 0 0", "1 0 1  3 0 3", kNavSuccess, 1 },
        { "-1000001 0 0", "1 0 1  3 0 3", kNavFailure | kNavInvalidParam, 0 },
        { "0 0 1e30", "1 0 1  3 0 3", kNavFailure | kNavInvalidParam, 0 },
        { "0 0 0", "1 0 1  3 2000000 3", kNavFailure | kNavInvalidParam, 0 },
    };
    for (const RangeCase& c : cases)
    {
        LoadedMesh loaded(Describe(std::string("set origin 0 0 0 tile 4 4\ntile 0 0\n  v ") + c.vertex +
                                   "\n  v 0 0 4\n  v 4 0 4\n  v 4 0 0\n  p 0 1 2 3\noffmesh " + c.link + " radius 0.5\n"));
        EXPECT_EQ(loaded.status, c.status) << c.vertex << " / " << c.link;
        EXPECT_EQ(loaded.mesh->m_TilesInUse, c.tilesInUse) << c.vertex << " / " << c.link;
    }
}

