// The legacy particle chain through the real path: a level written by the
// data build, loaded by the player's start-up and stepped by the player loop
// (emission, animator, world collider over the physics world, renderer
// notice) on a hand-moved clock of 1/64 s a frame. The floor's top is at
// y = 0.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/MeshParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/WorldParticleCollider.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

#include <cmath>

namespace ParticleLevelTests
{
namespace LegacyCases
{
// A GameObject at (x, y, 0) with a transform and the given components
// (class ID and body lines each); objects are numbered from id.
struct Part
{
    int classID;
    const char* type;
    std::string body;
};

std::string LegacyObject(int id, const char* name, float x, float y, const std::vector<Part>& parts)
{
    std::string components = "{4, &" + std::to_string(id + 1) + "}";
    for (size_t k = 0; k < parts.size(); ++k)
        components += ", {" + std::to_string(parts[k].classID) + ", &" + std::to_string(id + 2 + int(k)) + "}";
    std::string text = "object " + std::to_string(id) + " GameObject\n  m_Component = [" + components +
                       "]\n  m_Name = \"" + name + "\"\n  m_IsActive = true\n\n" + "object " + std::to_string(id + 1) +
                       " Transform\n  m_GameObject = &" + std::to_string(id) +
                       "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + std::to_string(x) + ", " +
                       std::to_string(y) + ", 0}\n  m_LocalScale = {1, 1, 1}\n\n";
    for (size_t k = 0; k < parts.size(); ++k)
        text += "object " + std::to_string(id + 2 + int(k)) + " " + parts[k].type + "\n  m_GameObject = &" +
                std::to_string(id) + "\n" + parts[k].body + "\n";
    return text;
}

const char* kStill = "  m_Emit = false\n  minEmission = 0\n  maxEmission = 0\n";

std::string LegacyLevel()
{
    std::string level = R"(object 1 TimeManager
  "Fixed Timestep" = 0.02
  "Maximum Allowed Timestep" = 0.33333334
  m_TimeScale = 1

object 2 DelayedCallManager

object 3 PhysicsManager
  m_Gravity = {0, -9.81, 0}

object 10 PlayerSettings
  companyName = "Nuvra Tests"
  productName = "Nuvra Legacy Particles"
  iPhoneBundleIdentifier = "com.nuvra.tests.legacyparticles"

object 11 InputManager

object 12 BuildSettings
  levels = ["Assets/Scenes/Legacy.scene"]
  m_Version = "4.6.1f1"
  isDebugBuild = false

object 13 GraphicsSettings

object 14 QualitySettings

object 15 TagManager
  tags = [""]

object 20 GameObject
  m_Component = [{4, &21}, {65, &22}]
  m_Name = "Floor"
  m_IsActive = true

object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, -0.5, 0}
  m_LocalScale = {1, 1, 1}

object 22 BoxCollider
  m_GameObject = &20
  m_IsTrigger = false
  m_Enabled = true
  m_Size = {60, 1, 60}
  m_Center = {0, 0, 0}

object 30 Mesh
  m_Name = "Quad4"
  vertices = [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0]
  "submesh 0 triangles" = [0, 1, 2, 0, 2, 3]

object 31 Mesh
  m_Name = "FlatStrip"
  vertices = [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0]
  "submesh 0 strip" = [0, 0, 1, 1, 2, 2]

)";
    const std::string animator = "  damping = 1\n  \"Does Animate Color?\" = false\n";
    const std::string collider = "  m_BounceFactor = 0.5\n";
    // Emits 30 particles a second that live 100 s.
    level += LegacyObject(100, "Counter", 0, 2,
        {{15, "EllipsoidParticleEmitter", "  minEmission = 30\n  maxEmission = 30\n  minEnergy = 100\n  maxEnergy = 100\n"
                                          "  m_Ellipsoid = {0, 0, 0}\n"}});
    level += LegacyObject(110, "Bouncer", 2, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", animator},
            {76, "WorldParticleCollider", collider}, {26, "ParticleRenderer", ""}});
    level += LegacyObject(120, "Drained", 4, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", animator},
            {76, "WorldParticleCollider", collider + "  m_CollisionEnergyLoss = 10\n"}});
    level += LegacyObject(130, "Masked", 6, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", animator},
            {76, "WorldParticleCollider", collider + "  m_CollidesWith = {m_Bits = 0}\n"}});
    level += LegacyObject(140, "Sluggish", 8, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", animator},
            {76, "WorldParticleCollider", "  m_BounceFactor = 0.2\n  m_MinKillVelocity = -3\n"}});
    level += LegacyObject(150, "Animated", 10, 2,
        {{15, "EllipsoidParticleEmitter", kStill},
            {12, "ParticleAnimator", "  damping = 0.5\n  sizeGrow = 1\n  \"colorAnimation[2]\" = {rgba = 4278255360}\n"}});
    level += LegacyObject(160, "Shell", 12, 2,
        {{15, "EllipsoidParticleEmitter",
            std::string(kStill) + "  m_MinEmitterRange = 1\n  tangentVelocity = {0, 0, 5}\n  \"Simulate in Worldspace?\" = false\n"}});
    level += LegacyObject(170, "Segment", 14, 2,
        {{15, "EllipsoidParticleEmitter", std::string(kStill) + "  m_Ellipsoid = {2, 0, 0}\n  \"Simulate in Worldspace?\" = false\n"}});
    level += LegacyObject(180, "Systematic", 16, 2,
        {{33, "MeshFilter", "  m_Mesh = &30\n"},
            {87, "MeshParticleEmitter", std::string(kStill) + "  m_Systematic = true\n  \"Simulate in Worldspace?\" = false\n"}});
    level += LegacyObject(190, "Strip", 18, 2,
        {{87, "MeshParticleEmitter",
            std::string(kStill) + "  m_InterpolateTriangles = true\n  m_Mesh = &31\n  \"Simulate in Worldspace?\" = false\n"}});
    // A one-shot burst of 4 that lives 0.1 s, then autodestructs.
    level += LegacyObject(220, "OneShot", 24, 2,
        {{15, "EllipsoidParticleEmitter", "  minEmission = 4\n  maxEmission = 4\n  minEnergy = 0.1\n  maxEnergy = 0.1\n"
                                          "  m_OneShot = true\n"},
            {12, "ParticleAnimator", "  autodestruct = true\n"}});
    // Stored values out of range.
    level += LegacyObject(200, "Clamped", 20, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", "  damping = 1.5\n"},
            {26, "ParticleRenderer", "  m_MaxParticleSize = -1\n  \"UV Animation\" = {\"x Tile\" = 0, \"y Tile\" = -3, cycles = -2}\n"}});
    level += LegacyObject(210, "ClampedLow", 22, 2,
        {{15, "EllipsoidParticleEmitter", kStill}, {12, "ParticleAnimator", "  damping = -0.2\n"},
            {26, "ParticleRenderer", "  \"UV Animation\" = {\"x Tile\" = 4, \"y Tile\" = 2, cycles = 1}\n"}});
    return level;
}

template<class T>
T* FindLegacy(const char* name)
{
    std::vector<Object*> found;
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
    for (Object* object : found)
    {
        if (std::string(object->GetName()) == name)
            return static_cast<GameObject*>(object)->QueryComponent<T>();
    }
    return nullptr;
}

ScriptLegacyParticle Falling(float x, float y, float energy)
{
    ScriptLegacyParticle p {};
    p.position = Vector3f(x, y, 0);
    p.velocity = Vector3f(0, -10, 0);
    p.size = 0.2f;
    p.energy = p.startEnergy = energy;
    p.color[0] = p.color[1] = p.color[2] = p.color[3] = 1.0f;
    return p;
}
}
using namespace LegacyCases;

class LegacyParticleTest : public ParticleLevelTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ParticleLevelTest::SetUp());
        RegisterPhysicsModule();
    }
};

TEST_F(LegacyParticleTest, EmittersEmitTheirRateAndStopAtTheirLimit)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    ParticleEmitter* counter = FindLegacy<ParticleEmitter>("Counter");
    ASSERT_NE(counter, nullptr) << console.Text();
    // 30 a second at 1/64 s: 15/32 of a particle a frame, so each frame adds
    // 0 or 1 and 64 frames add exactly 30.
    int before = counter->GetParticleCount();
    int total = 0;
    for (int f = 0; f < 64; ++f)
    {
        Frame();
        const int added = counter->GetParticleCount() - before;
        before = counter->GetParticleCount();
        ASSERT_TRUE(added == 0 || added == 1) << "frame " << f;
        total += added;
    }
    EXPECT_EQ(total, 30);
    // No particle leaves the emitter: no velocity, a point ellipsoid.
    for (const Particle& p : counter->GetParticles())
        EXPECT_EQ(p.position.y, 2.0f);

    // At most 16250, from script and by single particles alike; a single
    // particle at the limit is ignored without a log.
    counter->EmitFromScript(20000);
    EXPECT_EQ(counter->GetParticleCount(), kMaxLegacyParticleCount);
    const std::string logged = console.Text();
    counter->EmitParticle(Vector3f(0, 0, 0), Vector3f(0, 0, 0), 1, 1, ColorRGBA32(1, 2, 3, 4), 0, 0);
    EXPECT_EQ(counter->GetParticleCount(), kMaxLegacyParticleCount);
    EXPECT_EQ(console.Text(), logged);

}

TEST_F(LegacyParticleTest, TheWorldColliderBouncesKillsAndPassesByMask)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    struct Case
    {
        const char* name;
        float x;
        size_t survivors;
    };
    // Each gets one particle 0.1 above the floor, falling at 10: the frame's
    // 0.15625 crosses the top.
    const Case cases[] = {{"Bouncer", 2, 1}, {"Drained", 4, 0}, {"Masked", 6, 1}, {"Sluggish", 8, 0}};
    for (const Case& c : cases)
    {
        ParticleEmitter* emitter = FindLegacy<ParticleEmitter>(c.name);
        ASSERT_NE(emitter, nullptr) << c.name << console.Text();
        const ScriptLegacyParticle p = Falling(c.x, 0.1f, 5.0f);
        emitter->WriteParticles(&p, 1);
    }
    Frame();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleEmitter* emitter = FindLegacy<ParticleEmitter>(c.name);
        ASSERT_EQ(emitter->GetParticles().size(), c.survivors);
    }
    // The bounce: (0, -10, 0) leaves as (0, 5, 0), 0.51 × size above the hit.
    const Particle& bounced = FindLegacy<ParticleEmitter>("Bouncer")->GetParticles()[0];
    EXPECT_NEAR(bounced.velocity.y, 5.0f, 1e-4f);
    EXPECT_NEAR(bounced.velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(bounced.position.y, 0.51f * 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(bounced.energy, 5.0f - 1.0f / 64.0f);
    // Mask 0: through the floor as the animator moved it.
    EXPECT_NEAR(FindLegacy<ParticleEmitter>("Masked")->GetParticles()[0].position.y, 0.1f - 0.15625f, 1e-5f);
    // The renderer was told: it is queued for its scene refresh.
    ParticleRenderer* renderer = FindLegacy<ParticleRenderer>("Bouncer");
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->IsPendingSceneRefresh() || renderer->IsInScene());
}

TEST_F(LegacyParticleTest, TheAnimatorAgesColoursGrowsAndDampsAndRemovesTheDead)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    ParticleEmitter* emitter = FindLegacy<ParticleEmitter>("Animated");
    ParticleAnimator* animator = FindLegacy<ParticleAnimator>("Animated");
    ASSERT_NE(animator, nullptr) << console.Text();
    // Loaded keys: the third is stored green, the others keep the default.
    EXPECT_EQ(animator->m_ColorAnimation[2].g, 255);
    EXPECT_EQ(animator->m_ColorAnimation[2].r, 0);
    const float dt = 1.0f / 64.0f;
    ScriptLegacyParticle in[3] = {};
    for (ScriptLegacyParticle& p : in)
    {
        p.velocity = Vector3f(1, 0, 0);
        p.size = 1.0f;
        p.startEnergy = 4.0f;
        p.energy = 2.0f + dt;
    }
    in[0].energy = dt * 0.5f; // dies in this frame
    in[2].position = Vector3f(0, 0, 3);
    emitter->WriteParticles(in, 3);
    Frame();
    const ParticleArrayLegacy& out = emitter->GetParticles();
    ASSERT_EQ(out.size(), 2u);
    // The hole is filled by the last record, then the second follows.
    EXPECT_FLOAT_EQ(out[0].position.z, 3.0f + 0.0f);
    // Two seconds of four left: exactly the third key.
    EXPECT_EQ(out[1].color.r, 0);
    EXPECT_EQ(out[1].color.g, 255);
    EXPECT_EQ(out[1].color.a, 255);
    EXPECT_FLOAT_EQ(out[1].energy, 2.0f);
    // Size doubles a second, speed halves a second.
    EXPECT_NEAR(out[1].size, std::pow(2.0f, dt), 1e-6f);
    EXPECT_NEAR(out[1].velocity.x, std::pow(0.5f, dt), 1e-6f);
    // The largest size over the longest life: 0.1 × 2^3.
    EXPECT_NEAR(emitter->GetInfo().maxParticleSize, 0.8f, 1e-5f);

    // A frame of 0.00009 s changes nothing; one of 0.0001 s runs.
    for (const double step : {0.00009, 0.0001})
    {
        const float energy = out[1].energy;
        s_Now += step - 1.0 / 64.0;
        Frame();
        if (step < 0.0001)
            EXPECT_EQ(out[1].energy, energy);
        else
            EXPECT_LT(out[1].energy, energy);
    }
}

TEST_F(LegacyParticleTest, EllipsoidAndMeshEmittersPlaceTheirParticles)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    ParticleEmitter* shell = FindLegacy<ParticleEmitter>("Shell");
    ParticleEmitter* segment = FindLegacy<ParticleEmitter>("Segment");
    MeshParticleEmitter* systematic = FindLegacy<MeshParticleEmitter>("Systematic");
    MeshParticleEmitter* strip = FindLegacy<MeshParticleEmitter>("Strip");
    ASSERT_NE(strip, nullptr) << console.Text();
    shell->EmitFromScript(50);
    segment->EmitFromScript(50);
    for (const Particle& p : shell->GetParticles())
    {
        // On the unit sphere (local space), moving outward at 5.
        EXPECT_NEAR(Magnitude(p.position), 1.0f, 1e-5f);
        EXPECT_NEAR(Dot(p.velocity, p.position), 5.0f, 1e-4f);
    }
    for (const Particle& p : segment->GetParticles())
    {
        EXPECT_LE(std::fabs(p.position.x), 2.0f);
        EXPECT_EQ(p.position.y, 0.0f);
        EXPECT_EQ(p.position.z, 0.0f);
    }

    // The mesh filter handed its mesh over; six particles walk the four
    // vertices 0, 1, 2, 3, 0, 1 and the next batch continues with 2.
    Mesh* quad = systematic->GetMesh().Dereference();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(std::string(quad->GetName()), "Quad4");
    systematic->EmitFromScript(6);
    const float xs[] = {0, 1, 1, 0, 0, 1};
    const float ys[] = {0, 0, 1, 1, 0, 0};
    ASSERT_EQ(systematic->GetParticleCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(systematic->GetParticles()[size_t(i)].position.x, xs[i]) << i;
        EXPECT_EQ(systematic->GetParticles()[size_t(i)].position.y, ys[i]) << i;
    }
    EXPECT_EQ(systematic->GetSystematicCursor(), 2);
    systematic->EmitFromScript(1);
    EXPECT_EQ(systematic->GetParticles()[6].position.x, 1.0f);
    EXPECT_EQ(systematic->GetParticles()[6].position.y, 1.0f);

    // A strip of degenerate triangles only: the particles start at the
    // emitter (local zero) and the emission ends.
    strip->EmitFromScript(5);
    ASSERT_EQ(strip->GetParticleCount(), 5);
    for (const Particle& p : strip->GetParticles())
        EXPECT_EQ(SqrMagnitude(p.position), 0.0f);
}

TEST_F(LegacyParticleTest, ScriptsReadAndWriteParticlesInDegreesWithChecks)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    ParticleEmitter* emitter = FindLegacy<ParticleEmitter>("Segment");
    ASSERT_NE(emitter, nullptr);
    ScriptLegacyParticle in[3] = {};
    for (ScriptLegacyParticle& p : in)
        p.energy = p.startEnergy = 1.0f;
    in[0].rotation = 90.0f;
    in[0].color[0] = 1.2f;
    in[0].color[1] = -0.5f;
    in[0].color[2] = 0.5f;
    in[1].energy = 0.0f; // dropped
    in[2].startEnergy = 0.5f; // raised to its energy
    in[2].position = Vector3f(7, 0, 0);
    emitter->WriteParticles(in, 3);
    ASSERT_EQ(emitter->GetParticleCount(), 2);
    const Particle& first = emitter->GetParticles()[0];
    EXPECT_NEAR(first.rotation, 1.5707964f, 1e-6f);
    EXPECT_EQ(first.color.r, 255);
    EXPECT_EQ(first.color.g, 0);
    EXPECT_EQ(first.color.b, 128);
    EXPECT_EQ(emitter->GetParticles()[1].position.x, 7.0f);
    EXPECT_EQ(emitter->GetParticles()[1].startEnergy, 1.0f);

    ScriptLegacyParticle out[2];
    EXPECT_TRUE(emitter->ReadParticles(out, 0, 2));
    EXPECT_NEAR(out[0].rotation, 90.0f, 1e-4f);
    EXPECT_EQ(out[0].color[0], 1.0f);
    // Past the end, and a start + count that would wrap in 32 bits.
    for (const std::pair<int, int>& range : {std::pair<int, int>(1, 2), std::pair<int, int>(1, 2147483647)})
    {
        out[0].size = -1.0f;
        EXPECT_FALSE(emitter->ReadParticles(out, range.first, range.second));
        EXPECT_EQ(out[0].size, -1.0f);
    }
    EXPECT_NE(console.Text().find("Reading out of bounds particles"), std::string::npos);

    std::vector<ScriptLegacyParticle> many(20000, in[0]);
    emitter->WriteParticles(many.data(), int(many.size()));
    EXPECT_EQ(emitter->GetParticleCount(), kMaxLegacyParticleCount);
    EXPECT_NE(console.Text().find("You are assigning more than 16250 particles"), std::string::npos);
}


namespace LegacyCases
{
// "name:type" of each child of the node.
std::vector<std::string> ChildrenOf(const TypeTree& node)
{
    std::vector<std::string> out;
    for (const TypeTree& child : node.m_Children)
        out.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    return out;
}
}

TEST_F(LegacyParticleTest, StoredFormsKeepTheirOrderAndLoadedValuesAreRepaired)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    GameObject& go = CreateGameObject("Made", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator",
        "WorldParticleCollider", "ParticleRenderer", nullptr);
    const std::vector<std::string> emitter = {"m_GameObject:PPtr<GameObject>", "m_Enabled:bool", "m_Emit:bool",
        "minSize:float", "maxSize:float", "minEnergy:float", "maxEnergy:float", "minEmission:float",
        "maxEmission:float", "worldVelocity:Vector3f", "localVelocity:Vector3f", "rndVelocity:Vector3f",
        "emitterVelocityScale:float", "tangentVelocity:Vector3f", "angularVelocity:float", "rndAngularVelocity:float",
        "rndRotation:bool", "Simulate in Worldspace?:bool", "m_OneShot:bool"};
    struct Case
    {
        Object* object;
        std::vector<std::string> fields;
    };
    std::vector<std::string> ellipsoid = emitter;
    ellipsoid.insert(ellipsoid.end(), {"m_Ellipsoid:Vector3f", "m_MinEmitterRange:float"});
    std::vector<std::string> animator = {"m_GameObject:PPtr<GameObject>", "Does Animate Color?:bool"};
    for (int k = 0; k < 5; ++k)
        animator.push_back("colorAnimation[" + std::to_string(k) + "]:ColorRGBA");
    animator.insert(animator.end(), {"worldRotationAxis:Vector3f", "localRotationAxis:Vector3f", "sizeGrow:float",
        "rndForce:Vector3f", "force:Vector3f", "damping:float", "stopSimulation:bool", "autodestruct:bool"});
    const Case cases[] = {
        {go.QueryComponent<EllipsoidParticleEmitter>(), ellipsoid},
        {go.QueryComponent<ParticleAnimator>(), animator},
        {go.QueryComponent<WorldParticleCollider>(),
            {"m_GameObject:PPtr<GameObject>", "m_BounceFactor:float", "m_CollisionEnergyLoss:float",
                "m_CollidesWith:BitField", "m_SendCollisionMessage:bool", "m_MinKillVelocity:float"}},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(c.object, nullptr);
        TypeTree root;
        GenerateTypeTree(*c.object, root, kNoTransferFlags);
        EXPECT_EQ(ChildrenOf(root), c.fields) << TypeTreeToString(root);
    }
    // The renderer's own fields follow the renderer's, in this order.
    TypeTree renderer;
    GenerateTypeTree(*go.QueryComponent<ParticleRenderer>(), renderer, kNoTransferFlags);
    std::vector<std::string> fields = ChildrenOf(renderer);
    ASSERT_GE(fields.size(), 5u);
    fields.erase(fields.begin(), fields.end() - 6);
    EXPECT_EQ(fields, (std::vector<std::string> {"m_CameraVelocityScale:float", "m_StretchParticles:int",
                          "m_LengthScale:float", "m_VelocityScale:float", "m_MaxParticleSize:float",
                          "UV Animation:UVAnimation"}));

    // Loaded out of range: damping into [0, 1], sheets of at least 1 x 1,
    // no negative cycles or sizes.
    EXPECT_EQ(FindLegacy<ParticleAnimator>("Clamped")->m_Damping, 1.0f);
    EXPECT_EQ(FindLegacy<ParticleAnimator>("ClampedLow")->m_Damping, 0.0f);
    ParticleRenderer* clamped = FindLegacy<ParticleRenderer>("Clamped");
    EXPECT_EQ(clamped->m_MaxParticleSize, 0.0f);
    EXPECT_EQ(clamped->GetUVAnimationXTile(), 1);
    EXPECT_EQ(clamped->GetUVAnimationYTile(), 1);
    EXPECT_EQ(clamped->GetUVAnimationCycles(), 0.0f);
    EXPECT_TRUE(clamped->GetUVTiles().empty());
    // A 4 x 2 sheet: tile 5 is (0.25, 0, 0.25, 0.5).
    const std::vector<Rectf>& tiles = FindLegacy<ParticleRenderer>("ClampedLow")->GetUVTiles();
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_EQ(tiles[5].x, 0.25f);
    EXPECT_EQ(tiles[5].y, 0.0f);
    EXPECT_EQ(tiles[5].width, 0.25f);
    EXPECT_EQ(tiles[5].height, 0.5f);
    // Above 65536 tiles a sheet has none, with a log.
    ParticleRenderer* huge = FindLegacy<ParticleRenderer>("ClampedLow");
    huge->SetUVAnimationXTile(257);
    huge->SetUVAnimationYTile(256);
    EXPECT_TRUE(huge->GetUVTiles().empty());
    EXPECT_NE(console.Text().find("more than 65536 tiles"), std::string::npos);
}


namespace LegacyCases
{
bool Exists(const char* name)
{
    std::vector<Object*> found;
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
    for (Object* object : found)
        if (std::string(object->GetName()) == name)
            return true;
    return false;
}
}

TEST_F(LegacyParticleTest, AOneShotBurstDiesAndItsAnimatorDestroysTheGameObject)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    ParticleEmitter* emitter = FindLegacy<ParticleEmitter>("OneShot");
    ParticleAnimator* animator = FindLegacy<ParticleAnimator>("OneShot");
    ASSERT_NE(animator, nullptr) << console.Text();
    // The burst came with the first frames; it is not renewed while it
    // lives, and the animator has seen particles.
    ASSERT_EQ(emitter->GetParticleCount(), 4);
    EXPECT_EQ(animator->GetAutodestructState(), ParticleAnimator::kAutodestructSeenParticles);
    for (int frame = 0; frame < 4; ++frame)
    {
        Frame();
        ASSERT_EQ(emitter->GetParticleCount(), 4) << frame;
    }
    // 0.1 s of life: gone within 7 frames, then no new burst, and the
    // GameObject is destroyed by the next delayed-call pass.
    for (int frame = 0; frame < 8; ++frame)
        Frame();
    EXPECT_FALSE(Exists("OneShot"));
}

TEST_F(LegacyParticleTest, TheFourGeneratorsAreReseededWhenALevelHasLoaded)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    Rand* generators[] = {&ParticleEmitter::GetEmissionRandom(), &EllipsoidParticleEmitter::GetRandom(),
        &MeshParticleEmitter::GetRandom(), &ParticleAnimator::GetRandom()};
    const uint32_t seeds[] = {5, 3, 4, 2};
    for (Rand* rand : generators)
        rand->Get();
    // The level loader's list of functions run after a level was loaded.
    GetCallbackListTable().Invoke(0);
    for (int k = 0; k < 4; ++k)
    {
        Rand fresh(seeds[k]);
        EXPECT_EQ(generators[k]->Get(), fresh.Get()) << k;
    }
}
}

namespace ParticleLevelTests
{
namespace LegacyCases
{
Particle Still(const Vector3f& at, float size, float rotation)
{
    Particle p {};
    p.position = at;
    p.size = size;
    p.rotation = rotation;
    p.energy = p.startEnergy = 1.0f;
    p.color = ColorRGBA32(10, 20, 30, 40);
    return p;
}
}

// Corners written by the legacy renderer for hand-placed particles, with the
// identity view and an orthographic size limit that never cuts.
TEST_F(LegacyParticleTest, LegacyQuadsTakeTheirCornersTilesAndOrderAsDrawn)
{
    LogCapture console;
    Start(WriteData(LegacyLevel()), console);
    GameObject& go = CreateGameObject("Drawn", "Transform", "EllipsoidParticleEmitter", "ParticleRenderer", nullptr);
    ParticleRenderer& renderer = *go.QueryComponent<ParticleRenderer>();
    Matrix4x4f view;
    view.SetIdentity();
    auto corners = [&](int mode, ParticleArrayLegacy particles) {
        renderer.m_StretchParticles = mode;
        LegacyParticleDrawParameters dp = renderer.MakeDrawParameters(nullptr, view, Vector3f(0, 0, 0));
        dp.sizeOffset = 1000.0f;
        std::vector<LegacyParticleVertex> out(particles.size() * 4);
        renderer.GenerateVertices(out.data(), particles, dp);
        return out;
    };
    auto near = [](const Vector3f& a, const Vector3f& b) { return Magnitude(a - b) < 1e-3f; };

    // Billboard: a square of side 2 around the particle, corners from the
    // top left clockwise, uvs from the rectangle's top left; a turn of
    // 0.0001 makes the same square.
    for (const float rotation : {0.0f, 0.0001f})
    {
        const std::vector<LegacyParticleVertex> v = corners(kLegacyBillboard, {Still(Vector3f(0, 0, 5), 2, rotation)});
        EXPECT_TRUE(near(v[0].position, Vector3f(-1, 1, 5))) << rotation;
        EXPECT_TRUE(near(v[1].position, Vector3f(1, 1, 5))) << rotation;
        EXPECT_TRUE(near(v[2].position, Vector3f(1, -1, 5))) << rotation;
        EXPECT_TRUE(near(v[3].position, Vector3f(-1, -1, 5))) << rotation;
        EXPECT_EQ(v[0].uv[0], 0.0f);
        EXPECT_EQ(v[0].uv[1], 1.0f);
        EXPECT_EQ(v[2].uv[0], 1.0f);
        EXPECT_EQ(v[2].uv[1], 0.0f);
        EXPECT_EQ(v[0].color.a, 40);
        EXPECT_EQ(v[0].normal.z, 1.0f);
    }
    // Horizontal: flat in x and z, side 2 unturned, corners at distance 1
    // (side of the square sqrt 2) when turned.
    {
        const std::vector<LegacyParticleVertex> flat = corners(kLegacyHorizontalBillboard, {Still(Vector3f(0, 0, 5), 2, 0)});
        EXPECT_TRUE(near(flat[0].position, Vector3f(-1, 0, 6)));
        EXPECT_TRUE(near(flat[2].position, Vector3f(1, 0, 4)));
        const std::vector<LegacyParticleVertex> turned =
            corners(kLegacyHorizontalBillboard, {Still(Vector3f(0, 0, 5), 2, 0.0001f)});
        EXPECT_NEAR(Magnitude(turned[0].position - Vector3f(0, 0, 5)), 1.0f, 1e-4f);
        EXPECT_NEAR(Magnitude(turned[0].position - turned[1].position), std::sqrt(2.0f), 1e-4f);
    }
    // Stretched along +x at speed 1: from the particle 2 × size ahead.
    {
        Particle moving = Still(Vector3f(0, 0, 5), 1, 0);
        moving.velocity = Vector3f(1, 0, 0);
        renderer.m_LengthScale = 2.0f;
        const std::vector<LegacyParticleVertex> ahead = corners(kLegacyStretched, {moving});
        EXPECT_TRUE(near(ahead[0].position, Vector3f(0, 0.5f, 5)));
        EXPECT_TRUE(near(ahead[1].position, Vector3f(2, 0.5f, 5)));
        const std::vector<LegacyParticleVertex> tail = corners(kLegacyTailStretched, {moving});
        EXPECT_NEAR(tail[1].position.x, -2.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(tail[0].position.y), 0.5f, 1e-4f);
        // At rest: no length.
        const std::vector<LegacyParticleVertex> still = corners(kLegacyStretched, {Still(Vector3f(0, 0, 5), 1, 0)});
        EXPECT_TRUE(near(still[0].position, still[1].position));
    }
    // A 4 x 2 sheet over one cycle: half-way through its life a particle
    // shows frame 4, the tile (0, 0, 0.25, 0.5).
    {
        renderer.SetUVAnimationXTile(4);
        renderer.SetUVAnimationYTile(2);
        Particle half = Still(Vector3f(0, 0, 5), 1, 0);
        half.energy = 0.5f;
        const std::vector<LegacyParticleVertex> v = corners(kLegacyBillboard, {half});
        EXPECT_EQ(v[0].uv[0], 0.0f);
        EXPECT_EQ(v[0].uv[1], 0.5f);
        EXPECT_EQ(v[1].uv[0], 0.25f);
        EXPECT_EQ(v[3].uv[1], 0.0f);
        renderer.SetUVAnimationXTile(1);
        renderer.SetUVAnimationYTile(1);
    }
    // Sorted: the particles themselves end farthest first; an unknown mode
    // leaves every corner at the origin.
    {
        ParticleArrayLegacy particles = {Still(Vector3f(0, 0, 1), 1, 0), Still(Vector3f(1, 0, 3), 1, 0),
            Still(Vector3f(2, 0, 2), 1, 0)};
        renderer.m_StretchParticles = kLegacySortedBillboard;
        LegacyParticleDrawParameters dp = renderer.MakeDrawParameters(nullptr, view, Vector3f(0, 0, 0));
        std::vector<LegacyParticleVertex> out(12);
        renderer.GenerateVertices(out.data(), particles, dp);
        EXPECT_EQ(particles[0].position.z, 1.0f);
        EXPECT_EQ(particles[1].position.z, 2.0f);
        EXPECT_EQ(particles[2].position.z, 3.0f);
        const std::vector<LegacyParticleVertex> none = corners(9, {Still(Vector3f(0, 0, 5), 1, 0)});
        EXPECT_EQ(SqrMagnitude(none[0].position), 0.0f);
    }
}
}
