// The legacy particle renderer on the real GL ES device: one still and one
// moving particle placed by hand on a legacy emitter, drawn by the scene's
// camera into a 64 by 64 frame in each stretch mode and compared with its
// golden in Tests/Runtime/Particles/Golden/.
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

#include <cmath>
#include <fstream>
#include <sstream>

void RecordClassCallbacks_ParticleEmitter();
void RecordClassCallbacks_EllipsoidParticleEmitter();

namespace LegacyParticleGoldenTestsDetail
{
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ModeCase
{
    int mode;
    const char* golden;
    // Horizontal quads lie in the world's x-z plane, so that case looks
    // down on them from above.
    bool fromAbove;
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.golden; }

class LegacyParticleGolden : public SceneOnDeviceTest, public ::testing::WithParamInterface<ModeCase>
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_ParticleEmitter();
        RecordClassCallbacks_EllipsoidParticleEmitter();
        RecordClassCallbacks_ParticleRenderer();
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        // Orthographic, two units high: 32 pixels a unit, the origin at the
        // frame's centre, looking along +z (or down -y with +z up).
        const float half = std::sqrt(0.5f);
        m_Camera = GetParam().fromAbove ? NewCamera(Vector3f(0, 3, 0), Quaternionf(half, 0, 0, half))
                                        : NewCamera(Vector3f(0, 0, -3));
        m_Camera->SetOrthographic(true);
        m_Camera->SetOrthographicSize(1.0f);
        m_Camera->SetClearFlags(2);
        m_Camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    }
    int FrameSize() const override { return 64; }

    Camera* m_Camera = nullptr;
};

Particle At(const Vector3f& position, const Vector3f& velocity, float size, ColorRGBA32 color)
{
    Particle p {};
    p.position = position;
    p.velocity = velocity;
    p.size = size;
    p.energy = p.startEnergy = 1.0f;
    p.color = color;
    return p;
}

// A still particle at the upper left and one moving right and up at the
// lower right, so the stretched modes show their length and direction (and
// the still one, having no length, is not drawn in them).
TEST_P(LegacyParticleGolden, EachStretchModeDrawsItsFrame)
{
    const ModeCase& c = GetParam();
    // Right and up on the screen, as a world point.
    auto onScreen = [&](float x, float y) { return c.fromAbove ? Vector3f(x, 0, y) : Vector3f(x, y, 0); };
    Transform* transform = SceneBuilding::NewTransform("legacy", false);
    GameObject& go = SceneBuilding::GameObjectOf(transform);
    EllipsoidParticleEmitter* emitter = SceneBuilding::Attach<EllipsoidParticleEmitter>(go);
    ParticleRenderer* renderer = SceneBuilding::Attach<ParticleRenderer>(go);
    go.Activate();
    emitter->AwakeFromLoad(kAwakeCreatedFromCode);
    renderer->AwakeFromLoad(kAwakeCreatedFromCode);
    emitter->SetEmit(false);
    emitter->GetInfo().useWorldSpace = true;

    Material* material = MakeMaterial(ReadText(NUVRA_PARTICLE_TINT_SHADER));
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(material), 0);
    renderer->m_StretchParticles = c.mode;
    renderer->m_LengthScale = 1.0f;
    renderer->m_VelocityScale = 0.5f;
    renderer->m_MaxParticleSize = 4.0f;

    ParticleArrayLegacy& particles = emitter->GetParticles();
    particles = {At(onScreen(-0.45f, 0.45f), Vector3f(0, 0, 0), 0.6f, ColorRGBA32(255, 255, 255, 255)),
        At(onScreen(0.3f, -0.3f), onScreen(0.8f, 0.6f), 0.4f, ColorRGBA32(120, 200, 255, 255))};
    renderer->NotifyParticlesChanged();

    const plat::FrameImage frame = RenderOneFrame();
    EXPECT_TRUE(GLTest::MatchesGolden(frame, c.golden, 2));
}

INSTANTIATE_TEST_SUITE_P(Modes, LegacyParticleGolden,
    ::testing::Values(ModeCase {kLegacyBillboard, "legacy-billboard", false},
        ModeCase {kLegacyStretched, "legacy-stretched", false},
        ModeCase {kLegacyTailStretched, "legacy-tail-stretched", false},
        ModeCase {kLegacyHorizontalBillboard, "legacy-horizontal", true}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return "Mode" + std::to_string(info.param.mode); });
} // namespace LegacyParticleGoldenTestsDetail
