// The occlusion kit: baked data read back, refused whole when any part of it
// is damaged, and the queries a camera makes from inside and outside its
// cells, with gates open and closed.
#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
// Corners are stored as given, without sorting, so a test can build a box whose minimum lies past
// its maximum.
occlusion::Box MakeBox(float x0, float y0, float z0, float x1, float y1, float z1)
{
    return occlusion::Box{{x0, y0, z0}, {x1, y1, z1}};
}

// Two cells side by side along z, three objects and one gate: cell 0 sees
// objects 0 and 1, object 1 only through gate 0; cell 1 sees object 2.
occlusion::BakeInput TwoCells()
{
    occlusion::BakeInput input;
    // The number before each box is the renderer index the baked data must return. Gate 0 below
    // carries 3, which keeps its portal index distinct from its position in the list.
    input.objects = {{0, MakeBox(-1, 0, 1, 0, 1, 2)}, {1, MakeBox(1, 0, 1, 2, 1, 2)}, {2, MakeBox(-1, 0, 12, 0, 1, 13)}};
    input.gates = {{3, MakeBox(0, 0, 0.5f, 1, 1, 0.6f)}};
    // The cells span z -5..0 and 10..20, leaving a gap where no cell holds a camera. Each need is
    // an {object, gate} pair, so {1, 0} ties object 1 to gate 0.
    input.cells.push_back({MakeBox(-5, -5, -5, 5, 5, 0), {0, 1}, {{1, 0}}});
    input.cells.push_back({MakeBox(-5, -5, 10, 5, 5, 20), {2}, {}});
    return input;
}

std::vector<uint8_t> Bake(const occlusion::BakeInput& input)
{
    std::vector<uint8_t> bytes;
    std::string why;
    // A failed bake marks the test as failed and prints the reason, but does not stop it.
    EXPECT_TRUE(occlusion::BakeOcclusionData(input, bytes, why)) << why;
    return bytes;
}

struct DataDeleter
{
    // Loaded data goes back through the kit's own release call. A refused load gives a null
    // pointer, for which unique_ptr does not call the deleter.
    void operator()(occlusion::OcclusionData* data) const { occlusion::ReleaseOcclusionData(data); }
};
using DataPtr = std::unique_ptr<occlusion::OcclusionData, DataDeleter>;

DataPtr Load(const std::vector<uint8_t>& bytes, occlusion::LoadStatus& status)
{
    return DataPtr(occlusion::LoadOcclusionData(bytes.data(), bytes.size(), status));
}

// Overwrites four bytes in place, in the host's byte order, and never grows the vector, so offset
// + 4 must lie within it.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

// A frustum that holds everything: no planes.
occlusion::Frustum OpenFrustumAt(float x, float y, float z)
{
    occlusion::Frustum frustum;
    frustum.eye[0] = x;
    frustum.eye[1] = y;
    frustum.eye[2] = z;
    return frustum;
}

std::vector<int> Visible(const occlusion::Query& query, const occlusion::Frustum& frustum, int& status, uint32_t flags = 0)
{
    // Eight slots are more than the three objects need. The result is cut to the count the query
    // reports, so a failed query must report zero to come back empty.
    std::vector<int32_t> storage(8, -1);
    occlusion::Visibility visibility;
    visibility.objects = storage.data();
    visibility.capacity = int(storage.size());
    status = query.QueryVisibility(flags, visibility, frustum);
    return std::vector<int>(storage.begin(), storage.begin() + visibility.count);
}
}

TEST(OcclusionKit, BakedDataReadsBackWithItsIndicesAndBytes)
{
    const std::vector<uint8_t> bytes = Bake(TwoCells());
    occlusion::LoadStatus status;
    DataPtr data = Load(bytes, status);
    ASSERT_EQ(status, occlusion::kLoaded);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetObjectCount(), 3);
    EXPECT_EQ(data->GetObjectRendererIndex(2), 2);
    EXPECT_EQ(data->GetGateCount(), 1);
    EXPECT_EQ(data->GetGatePortalIndex(0), 3);
    EXPECT_EQ(data->GetCellCount(), 2);
    // The loaded data must give back the stored form byte for byte.
    EXPECT_EQ(data->GetBytes(), bytes);
    const float inSecond[3] = {0, 0, 15};
    // This point lies on cell 0's upper z face, so a cell has to include its faces. The next
    // point, z = 7, falls in the gap between the cells.
    const float onSharedFace[3] = {0, 0, 0};
    const float outside[3] = {0, 0, 7};
    EXPECT_EQ(data->FindCell(inSecond), 1);
    EXPECT_EQ(data->FindCell(onSharedFace), 0);
    EXPECT_EQ(data->FindCell(outside), -1);
}

TEST(OcclusionKit, DamagedDataIsRefusedWhole)
{
    const std::vector<uint8_t> good = Bake(TwoCells());
    // Offsets in the stored form: header 20 bytes, then 28 per object and
    // gate; the first cell's box, bits and need count follow.
    const size_t firstObjectBox = 24;
    // Three objects and one gate at 28 bytes each put the first cell at 20 + 84 + 28 = 132.
    const size_t firstCell = 20 + 28 * 3 + 28;
    // Past the cell's box (24 bytes), its one word of visible bits, its need count and the need's
    // object number comes the gate number, at 132 + 36 = 168.
    const size_t firstNeedGate = firstCell + 24 + 4 + 4 + 4;
    struct Case
    {
        const char* what;
        // A std::function rather than a plain function pointer, because some of the cases capture
        // the offsets or the NaN bits.
        std::function<void(std::vector<uint8_t>&)> damage;
        occlusion::LoadStatus expected;
    };
    const float nan = std::nanf("");
    uint32_t nanBits;
    // Copies the bits of the float unchanged, so that PutU32 can write a NaN into a box.
    std::memcpy(&nanBits, &nan, 4);
    // Version 1 has a status of its own, while version 3 counts as malformed. In the bit case 0x8
    // sets bit 3, though the objects end at 2; in the gate case 1 is named, though gate 0 is the
    // sole one.
    const Case cases[] = {
        {"older version", [](std::vector<uint8_t>& b) { PutU32(b, 4, 1); }, occlusion::kLoadDeprecated},
        {"unknown version", [](std::vector<uint8_t>& b) { PutU32(b, 4, 3); }, occlusion::kLoadMalformed},
        {"wrong magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, occlusion::kLoadMalformed},
        {"object count past the data", [](std::vector<uint8_t>& b) { PutU32(b, 8, 4); }, occlusion::kLoadMalformed},
        {"huge cell count", [](std::vector<uint8_t>& b) { PutU32(b, 16, 0xffffffffu); }, occlusion::kLoadMalformed},
        {"box min past max", [&](std::vector<uint8_t>& b) { PutU32(b, firstObjectBox, 0x41200000u); }, occlusion::kLoadMalformed},
        {"not a number", [&](std::vector<uint8_t>& b) { PutU32(b, firstObjectBox + 4, nanBits); }, occlusion::kLoadMalformed},
        {"bit past the object count", [&](std::vector<uint8_t>& b) { PutU32(b, firstCell + 24, 0x8u); }, occlusion::kLoadMalformed},
        {"need of a missing gate", [&](std::vector<uint8_t>& b) { PutU32(b, firstNeedGate, 1); }, occlusion::kLoadMalformed},
        {"need count past the data", [&](std::vector<uint8_t>& b) { PutU32(b, firstCell + 28, 1000); }, occlusion::kLoadMalformed},
        {"a byte after the end", [](std::vector<uint8_t>& b) { b.push_back(0); }, occlusion::kLoadMalformed},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh copy, so just one kind of damage is present at a time.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        occlusion::LoadStatus status;
        DataPtr data = Load(bytes, status);
        EXPECT_EQ(status, c.expected) << c.what;
        EXPECT_FALSE(data) << c.what;
    }
    // Every cut of the data is refused.
    for (size_t length = 0; length < good.size(); ++length)
    {
        occlusion::LoadStatus status;
        // The length runs from 0 to one byte short of the whole. Even a cut inside the header must
        // report malformed data, not an old version.
        DataPtr data(occlusion::LoadOcclusionData(good.data(), length, status));
        EXPECT_FALSE(data) << "cut to " << length << " bytes";
        EXPECT_EQ(status, occlusion::kLoadMalformed);
    }
}

TEST(OcclusionKit, TheBakerRefusesWhatCannotBeStored)
{
    std::vector<uint8_t> bytes;
    std::string why;
    occlusion::BakeInput input = TwoCells();
    // Objects are numbered 0 to 2, so 3 names none of them.
    input.cells[1].visible.push_back(3);
    EXPECT_FALSE(occlusion::BakeOcclusionData(input, bytes, why));
    input = TwoCells();
    // Object 0 exists but gate 1 does not: the input has a single gate.
    input.cells[0].needs.push_back({0, 1});
    EXPECT_FALSE(occlusion::BakeOcclusionData(input, bytes, why));
    input = TwoCells();
    // Minimum x is 1 and maximum x is 0, an inverted box that the loader would refuse too.
    input.objects[0].box = MakeBox(1, 0, 0, 0, 1, 1);
    EXPECT_FALSE(occlusion::BakeOcclusionData(input, bytes, why));
}

TEST(OcclusionKit, ACameraSeesItsCellsObjectsThroughOpenGatesAndInItsFrustum)
{
    const std::vector<uint8_t> bytes = Bake(TwoCells());
    occlusion::LoadStatus status;
    DataPtr data = Load(bytes, status);
    ASSERT_TRUE(data);
    occlusion::Query query(*data);
    int result = -1;

    // No gate states have been set yet, and object 1 is visible: gates count as open until the
    // caller supplies states.
    EXPECT_EQ(Visible(query, OpenFrustumAt(0, 0, -1), result), (std::vector<int>{0, 1}));
    EXPECT_EQ(result, occlusion::kQueryOK);
    EXPECT_EQ(Visible(query, OpenFrustumAt(0, 0, 15), result), (std::vector<int>{2}));

    // Gate 0 closed hides object 1 from cell 0, and only that.
    uint32_t gates = 0;
    // The query keeps the address rather than a copy: setting gates to 1 below opens gate 0
    // without a second call. The word must therefore outlive the queries that read it. Bit 0
    // stands for gate 0.
    query.SetGateStates(&gates);
    EXPECT_EQ(Visible(query, OpenFrustumAt(0, 0, -1), result), (std::vector<int>{0}));
    EXPECT_EQ(Visible(query, OpenFrustumAt(0, 0, 15), result), (std::vector<int>{2}));
    gates = 1;
    EXPECT_EQ(Visible(query, OpenFrustumAt(0, 0, -1), result), (std::vector<int>{0, 1}));

    // With the frustum flag a plane x <= 0.5 leaves object 1 (x 1..2) out.
    occlusion::Frustum narrow = OpenFrustumAt(0, 0, -1);
    // A point is inside when normal · point + distance is at least 0, here -x + 0.5. Object 0
    // reaches x = -1 and gives 1.5, so it stays; object 1 gets no further than x = 1, which gives
    // -0.5.
    narrow.planes[0] = occlusion::Plane{{-1, 0, 0}, 0.5f};
    narrow.planeCount = 1;
    EXPECT_EQ(Visible(query, narrow, result, occlusion::kQueryFrustum), (std::vector<int>{0}));
    // Without the flag the same plane is ignored and object 1 returns.
    EXPECT_EQ(Visible(query, narrow, result), (std::vector<int>{0, 1}));

    // No cell holds the camera: the query fails and sees nothing.
    EXPECT_TRUE(Visible(query, OpenFrustumAt(0, 0, 7), result).empty());
    EXPECT_EQ(result, occlusion::kQueryNoCell);
}

TEST(OcclusionKit, AMatrixFrustumHoldsWhatTheClipSpaceHolds)
{
    // The identity world-to-clip matrix: the unit cube is the view volume.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float eye[3] = {0, 0, 0};
    occlusion::Frustum frustum;
    // Added before Set on purpose: Set must keep the extra plane beside the six it derives from
    // the matrix, which makes seven.
    frustum.AddClipPlane(occlusion::Plane{{0, 1, 0}, 0.0f});
    frustum.Set(identity, eye);
    EXPECT_EQ(frustum.planeCount, 7);
    EXPECT_TRUE(frustum.IntersectsBox(MakeBox(0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f)));
    // Straddles the face at x = 1, from 0.9 to 1.5; partial overlap is enough to count.
    EXPECT_TRUE(frustum.IntersectsBox(MakeBox(0.9f, 0.1f, 0, 1.5f, 0.2f, 0.1f)));
    EXPECT_FALSE(frustum.IntersectsBox(MakeBox(1.1f, 0, 0, 1.5f, 0.5f, 0.5f)));
    // Below the extra plane y >= 0.
    EXPECT_FALSE(frustum.IntersectsBox(MakeBox(0, -0.5f, 0, 0.5f, -0.1f, 0.5f)));
}
