// The halo manager's entries and the fans it writes: handles follow the last
// entry, a halo fades out over the last size in front of the camera, and
// halos behind the camera or on layers it does not draw are left out.
#include "Runtime/Graphics/Scene/Halo.h"
#include "Tests/Runtime/Graphics/Renderers/RendererLevelFixture.h"

namespace HaloTestsDetail
{
using namespace RendererLevelFixture;

TEST_F(RendererLevel, HaloHandlesFollowTheLastEntryAndDeletionKeepsTheOrder)
{
    Start("");
    HaloManager* manager = GetHaloManager();
    ASSERT_NE(manager, nullptr) << console.Text();
    EXPECT_EQ(manager->AddHalo(), 1);
    EXPECT_EQ(manager->AddHalo(), 2);
    EXPECT_EQ(manager->AddHalo(), 3);
    manager->DeleteHalo(3);
    // The last entry's handle + 1: a freed last handle comes back.
    EXPECT_EQ(manager->AddHalo(), 3);
    manager->DeleteHalo(1);
    manager->DeleteHalo(7);
    EXPECT_EQ(manager->AddHalo(), 4);
    std::vector<int> handles;
    for (const HaloEntry& entry : manager->GetHalos())
        handles.push_back(entry.handle);
    EXPECT_EQ(handles, (std::vector<int> {2, 3, 4}));
}

// Size 2 seen by an identity camera (looking along -z): at depth s the
// colour is gone, at 1.5 s about half, at 2 s whole.
TEST(HaloFans, AHaloFadesOverTheLastSizeInFrontOfTheCameraAndOnlyVisibleOnesAreWritten)
{
    const ColorRGBA32 colour(200, 100, 40, 255);
    const std::vector<HaloEntry> halos = {
        {Vector3f(0, 0, -2), colour, 2.0f, 1, 1},
        {Vector3f(0, 0, -3), colour, 2.0f, 2, 1},
        {Vector3f(0, 0, -4), colour, 2.0f, 3, 1},
        {Vector3f(0, 0, 5), colour, 2.0f, 4, 1},
        {Vector3f(0, 0, -9), colour, 2.0f, 5, 4},
        {Vector3f(1, 2, -1.9f), colour, 2.0f, 6, 1},
    };
    std::vector<LineVertex> out(halos.size() * kHaloVertices);
    const int written = BuildHaloVertices(halos, Matrix4x4f().SetIdentity(), 1 | 2, out.data());
    ASSERT_EQ(written, 3);
    const auto colourOf = [&](int halo) {
        const ColorRGBA32 c = out[size_t(halo) * kHaloVertices].color;
        return std::vector<int> {c.r, c.g, c.b, c.a};
    };
    EXPECT_EQ(colourOf(0), (std::vector<int> {0, 0, 0, 0}));
    // f = 127.5 + 0.5, k = 129: each byte × 129 >> 8.
    EXPECT_EQ(colourOf(1), (std::vector<int> {100, 50, 20, 128}));
    EXPECT_EQ(colourOf(2), (std::vector<int> {200, 100, 40, 255}));

    // The fan of the whole halo at depth 4: the centre a third of the size
    // nearer, the ring at the halo's depth, joined to its neighbours by the
    // doubled centre at both ends.
    const LineVertex* fan = &out[2 * kHaloVertices];
    EXPECT_EQ(fan[0].position, Vector3f(0, 0, -4 + 0.333f * 2));
    EXPECT_EQ(fan[1].position, fan[0].position);
    EXPECT_EQ(fan[2].position, Vector3f(-2, 0, -4));
    EXPECT_EQ(fan[4].position, Vector3f(-2, -2, -4));
    EXPECT_EQ(fan[12].position, Vector3f(2, 2, -4));
    EXPECT_EQ(fan[18].position, Vector3f(-2, 0, -4));
    EXPECT_EQ(fan[20].position, fan[0].position);
    EXPECT_FLOAT_EQ(fan[12].uv[0], 1.0f);
    EXPECT_FLOAT_EQ(fan[12].uv[1], 1.0f);
}
} // namespace HaloTestsDetail
