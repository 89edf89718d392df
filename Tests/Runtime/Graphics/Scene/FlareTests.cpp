// Lens flares as a level stores them: the flare manager fades a source in per
// camera at its fade speed, out at half of it behind an occluder the ray-cast
// service reports, and not at all when the source's own layer is one it
// ignores; the elements lie on the source, the screen centre and mirrored
// through it.
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Scene/Flare.h"
#include "Tests/Runtime/Graphics/Renderers/RendererLevelFixture.h"

namespace FlareTestsDetail
{
using namespace RendererLevelFixture;

class HitEverything : public IRaycast
{
public:
    bool Raycast(const Ray&, float, int layerMask, RaycastServiceHit&) override
    {
        lastMask = layerMask;
        return true;
    }
    int lastMask = 0;
};

const char* kFlareLevel = R"(object 40 Flare
  m_Name = "Plain"
  m_Elements = [{m_ImageIndex = 0, m_Position = 0, m_Size = 1, m_Color = {r = 1, g = 1, b = 1, a = 1}, m_UseLightColor = false, m_Rotate = false, m_Zoom = false, m_Fade = false}]
  m_UseFog = false

object 50 GameObject
  m_Component = [{4, &51}, {20, &52}, {124, &53}]
  m_Name = "Eye"
  m_IsActive = true

object 51 Transform
  m_GameObject = &50
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, 0, 0}
  m_LocalScale = {1, 1, 1}

object 52 Camera
  m_GameObject = &50
  m_Enabled = true

object 53 FlareLayer
  m_GameObject = &50
  m_Enabled = true

)";

std::string Source(int id, const char* name, const char* ignore)
{
    return Node(id, name, 123, "LensFlare",
        std::string("  m_Flare = &40\n  m_Color = {r = 1, g = 1, b = 1, a = 1}\n  m_Brightness = 1\n"
                    "  m_FadeSpeed = 3\n  m_IgnoreLayers = {m_Bits = ") +
            ignore + "}\n  m_Directional = false\n");
}

TEST_F(RendererLevel, FlaresFadeInPerCameraAndOutAtHalfSpeedBehindAnOccluder)
{
    // Both sources sit at the origin's transform; moved in front of the eye.
    Start(std::string(kFlareLevel) + Source(100, "Seen", "6") + Source(110, "Ignored", "1"));
    LensFlare* seen = Find<LensFlare>("Seen");
    LensFlare* ignored = Find<LensFlare>("Ignored");
    Camera* eye = Find<Camera>("Eye");
    ASSERT_NE(seen, nullptr) << console.Text();
    ASSERT_NE(eye, nullptr);
    TransformOf(seen).SetPosition(Vector3f(0.2f, 0.1f, 5));
    TransformOf(ignored).SetPosition(Vector3f(-0.2f, 0.1f, 5));
    FlareManager& manager = FlareManager::Get();
    // Re-adding the camera starts its fades at 0.
    manager.AddCamera(*eye);
    const size_t a = size_t(seen->GetFlareHandle());
    const size_t b = size_t(ignored->GetFlareHandle());
    ASSERT_NE(a, b);

    IRaycast* previous = GetIRaycast();
    SetIRaycast(nullptr);
    manager.Update(*eye, 0.1f);
    manager.Update(*eye, 0.1f);
    EXPECT_NEAR((*manager.GetFades(*eye))[a], 0.6f, 1e-6f);
    EXPECT_EQ((*manager.GetFades(*eye))[b], 0.0f);

    HitEverything occluder;
    SetIRaycast(&occluder);
    manager.Update(*eye, 0.1f);
    EXPECT_NEAR((*manager.GetFades(*eye))[a], 0.45f, 1e-6f);
    // The ray sees every layer the source does not ignore.
    EXPECT_EQ(occluder.lastMask, ~6);
    SetIRaycast(previous);

    // A camera without a flare layer has no fades.
    manager.RemoveCamera(*eye);
    EXPECT_EQ(manager.GetFades(*eye), nullptr);
}

// Element positions 0, 1 and 2 put the element on the source, on the screen
// centre and mirrored through it; with fog wanted but off the brightness is
// unchanged.
TEST(FlareElements, PositionsRunFromTheSourceThroughTheCentreAndFogOffKeepsTheBrightness)
{
    Flare flare(kMemBaseObject, kCreateObjectDefault);
    flare.m_Elements.resize(3);
    for (int i = 0; i < 3; ++i)
    {
        flare.m_Elements[size_t(i)].m_Position = float(i);
        flare.m_Elements[size_t(i)].m_Size = 1.0f;
        flare.m_Elements[size_t(i)].m_UseLightColor = false;
        flare.m_Elements[size_t(i)].m_Zoom = false;
        flare.m_Elements[size_t(i)].m_Color = StoredFlareColor {1, 1, 1, 1};
    }
    FlareEntry entry;
    const Vector3f p(2, 1, -10);
    LineVertex out[12];
    flare.m_UseFog = true;
    ASSERT_EQ(flare.BuildElements(p, 0.5f, entry, 0.0f, out), 3);
    const auto centre = [&](int element) {
        const LineVertex* v = out + element * 4;
        return Vector3f((v[0].position.x + v[2].position.x) / 2, (v[0].position.y + v[2].position.y) / 2, v[0].position.z);
    };
    EXPECT_EQ(centre(0), Vector3f(2, 1, -10));
    EXPECT_EQ(centre(1), Vector3f(0, 0, -10));
    EXPECT_EQ(centre(2), Vector3f(-2, -1, -10));
    // Brightness 0.5 on white: 0.5 × 255 + 0.5 = 128, fog or not.
    EXPECT_EQ(out[0].color.r, 128);
    flare.m_UseFog = false;
    LineVertex plain[12];
    flare.BuildElements(p, 0.5f, entry, 0.0f, plain);
    EXPECT_EQ(plain[0].color.r, out[0].color.r);
    // Half size: size × depth × 0.01 without zoom.
    EXPECT_NEAR(out[2].position.x - out[0].position.x, 2 * 1.0f * -10 * 0.01f, 1e-6f);
}
// Texture rectangles by layout: layout 0 puts image 0 on the upper half and
// images from 1 in quarters below it; a layout read as 2 or below 1 from a
// file is one image over the whole texture (never a division by zero).
TEST(FlareElements, EachLayoutCutsItsImagesAndABadLayoutGivesTheWholeTexture)
{
    struct Case
    {
        int layout;
        uint32_t image;
        float u0, u1, v0, v1;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0.5f},
        {0, 1, 0, 0.5f, 0.5f, 0.25f},
        {0, 4, 0.5f, 1, 0.25f, 0},
        {1, 2, 0, 0.5f, 0.25f, 0},
        {3, 3, 0.5f, 1, 0.5f, 0},
        {2, 0, 0, 1, 1, 0},
        {-5, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("layout " + std::to_string(c.layout) + " image " + std::to_string(c.image));
        Flare flare(kMemBaseObject, kCreateObjectDefault);
        flare.m_TextureLayout = c.layout;
        flare.m_HalfTexelSize[0] = flare.m_HalfTexelSize[1] = 0.0f;
        flare.m_Elements.assign(1, FlareElement());
        flare.m_Elements[0].m_ImageIndex = c.image;
        LineVertex out[4];
        ASSERT_EQ(flare.BuildElements(Vector3f(0, 0, -1), 1.0f, FlareEntry(), 0.0f, out), 1);
        // Vertex 1 holds (u0, 1 - r0), vertex 3 (u1, 1 - r1).
        EXPECT_FLOAT_EQ(out[1].uv[0], c.u0);
        EXPECT_FLOAT_EQ(out[3].uv[0], c.u1);
        EXPECT_FLOAT_EQ(out[1].uv[1], c.v0);
        EXPECT_FLOAT_EQ(out[3].uv[1], c.v1);
    }
}
} // namespace FlareTestsDetail
