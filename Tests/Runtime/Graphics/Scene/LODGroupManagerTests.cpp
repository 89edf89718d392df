// LOD masks and fades from a camera: the switch distances of heights 0.6,
// 0.3 and 0.1, the fade band, the bias, the maximum level, orthographic
// cameras, forced levels and the reserved record.
#include "Runtime/Graphics/Scene/LODGroupManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const float kHeights[3] = {0.6f, 0.3f, 0.1f};

// A perspective camera whose size factor (2 tan(fov/2)) is 1, so the
// distance to the group is r itself.
CameraLODParameters CameraAt(float z)
{
    CameraLODParameters camera;
    camera.position = Vector3f(0, 0, z);
    camera.fieldOfView = 2.0f * std::atan(0.5f) * 360.0f / (2.0f * 3.1415927f);
    return camera;
}

struct MaskCase
{
    const char* name;
    float distance;
    float bias;
    int maximumLevel;
    uint8_t mask;
};
}

TEST(LODGroupManager, MasksFollowTheSwitchDistancesBiasAndMaximumLevel)
{
    const MaskCase cases[] = {
        {"close: level 0", 1.0f, 1.0f, 0, 1},
        {"r = 2: level 1", 2.0f, 1.0f, 0, 2},
        {"r = 5: level 2", 5.0f, 1.0f, 0, 4},
        {"beyond 10: culled", 10.5f, 1.0f, 0, 0},
        {"bias 2 doubles the distances", 3.0f, 2.0f, 0, 1},
        {"bias 2 keeps level 2 to 20", 19.5f, 2.0f, 0, 4},
        {"maximum level 1 never draws level 0", 0.1f, 1.0f, 1, 2},
        {"maximum level 8 draws nothing", 0.1f, 1.0f, 8, 0},
    };
    for (const MaskCase& c : cases)
    {
        LODGroupManager manager;
        manager.SetLODBias(c.bias);
        manager.SetMaximumLODLevel(c.maximumLevel);
        const int index = manager.AddLODGroup(nullptr, Vector3f(0, 0, 0), 1.0f, kHeights, 3, 0.0f);
        std::vector<uint8_t> masks;
        std::vector<float> fades;
        manager.ComputeLODMasks(CameraAt(-c.distance), masks, fades);
        ASSERT_EQ(masks.size(), 2u);
        EXPECT_EQ(masks[0], 0) << c.name;
        EXPECT_EQ(masks[size_t(index)], c.mask) << c.name;
    }
}

TEST(LODGroupManager, FadeBandsForcedLevelsAndOrthographicCameras)
{
    LODGroupManager manager;
    const int index = manager.AddLODGroup(nullptr, Vector3f(0, 0, 0), 1.0f, kHeights, 3, 0.1f);
    EXPECT_FLOAT_EQ(manager.GetRecord(index).fadeDistance, 1.0f / 0.5f - 1.0f / 0.6f);
    EXPECT_FLOAT_EQ(manager.GetRecord(index).distances[1], 1.0f / 0.3f);

    // Just inside level 0's switch distance both levels draw, fading out.
    std::vector<uint8_t> masks;
    std::vector<float> fades;
    manager.ComputeLODMasks(CameraAt(-1.6f), masks, fades);
    EXPECT_EQ(masks[size_t(index)], 1 | 2);
    EXPECT_NEAR(fades[size_t(index)], (1.0f / 0.6f - 1.6f) / manager.GetRecord(index).fadeDistance, 1e-4f);
    manager.ComputeLODMasks(CameraAt(-0.5f), masks, fades);
    EXPECT_EQ(masks[size_t(index)], 1);
    EXPECT_FLOAT_EQ(fades[size_t(index)], 1.0f);

    // An orthographic camera of size 1 (factor 2) draws level 1 anywhere.
    CameraLODParameters ortho;
    ortho.orthographic = true;
    ortho.orthoSize = 1.0f;
    ortho.position = Vector3f(0, 0, -500);
    manager.ComputeLODMasks(ortho, masks, fades);
    EXPECT_EQ(masks[size_t(index)], 2);

    manager.GetRecord(index).forcedMask = 4;
    manager.ComputeLODMasks(CameraAt(-1000.0f), masks, fades);
    EXPECT_EQ(masks[size_t(index)], 4);
    EXPECT_FLOAT_EQ(fades[size_t(index)], 1.0f);

    // More than eight levels are cut, and removal moves the last record in.
    float many[10] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f};
    const int second = manager.AddLODGroup(nullptr, Vector3f(0, 0, 0), 1.0f, many, 10, 0.0f);
    EXPECT_EQ(manager.GetRecord(second).lodCount, 8);
    manager.RemoveLODGroup(index);
    EXPECT_EQ(manager.GetRecordCount(), 2);
    EXPECT_EQ(manager.GetRecord(index).lodCount, 8);
}
