/*
 * Turns the mesh of a GameObject into a cloth simulated by the kit and keeps the arrays from which
 * it is drawn. AwakeFromLoad first passes the stored settings through their own setters, then
 * drops, wakes or creates the kit cloth; a setter updates its field and, if there is a live cloth,
 * the kit as well. SetupMeshData has to run before CookClothMesh and FillClothDesc, which describe
 * its arrays to the kit. The kit reports through those same arrays and counters, and
 * ProcessTearing carries what it added over to the render side. Pausing is counted, so several
 * requests can overlap.
 */
#include "Runtime/Physics/Cloth.h"

#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/MeshCooking.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Cloth, &Cloth::InitializeClass, nullptr, &Cloth::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Cloth)

namespace
{
    // Particle and render indices are stored as uint16_t, so 65536 vertices, numbered 0 to 65535,
    // are the most that can be named.
    constexpr uint32_t kMaxClothVertices = 65536;
    // The callback list the engine runs after a level has been loaded.
    constexpr int kLevelLoadedCallbacks = 0;

    // One generator is shared by all cloths, so each cloth's numbers depend on the order in which
    // the cloths update. The seeds equal those in Reset, so start-up and a reset begin the same
    // sequence.
    ClothRandom g_ClothRandom{1, 0x6C078966u, 0x714ACB3Fu, 0xDBFFE6DCu};

    struct TypedChannels
    {
        std::vector<Vector3f> normals;
        std::vector<Vector4f> tangents;
        std::vector<Vector2f> texCoords0;
        std::vector<Vector2f> texCoords1;
        std::vector<uint32_t> colors;
    };

    // An incomplete tuple at the end of a flat array is dropped: 7 floats of normals give 2
    // vectors. Adding to i, rather than subtracting from size(), keeps the test right for an empty
    // array, where the unsigned size would wrap. A channel the mesh lacks stays empty, and
    // SetupMeshData tests for that.
    TypedChannels ToTyped(const MeshVertexChannels& flat)
    {
        TypedChannels typed;
        for (size_t i = 0; i + 2 < flat.normalsFlat.size(); i += 3)
            typed.normals.emplace_back(flat.normalsFlat[i], flat.normalsFlat[i + 1], flat.normalsFlat[i + 2]);
        for (size_t i = 0; i + 3 < flat.tangentsFlat.size(); i += 4)
            typed.tangents.emplace_back(
                flat.tangentsFlat[i], flat.tangentsFlat[i + 1], flat.tangentsFlat[i + 2], flat.tangentsFlat[i + 3]);
        for (size_t i = 0; i + 1 < flat.texCoords0Flat.size(); i += 2)
            typed.texCoords0.emplace_back(flat.texCoords0Flat[i], flat.texCoords0Flat[i + 1]);
        for (size_t i = 0; i + 1 < flat.texCoords1Flat.size(); i += 2)
            typed.texCoords1.emplace_back(flat.texCoords1Flat[i], flat.texCoords1Flat[i + 1]);
        typed.colors = flat.colors;
        return typed;
    }
}

void ClothRandom::Reset()
{
    x = 1;
    y = 0x6C078966u;
    z = 0x714ACB3Fu;
    w = 0xDBFFE6DCu;
}

// A xorshift step over four words of state: the oldest word is mixed into the newest and the
// others move down one place. The state must never be all zero, or it would yield nothing but
// zeros.
uint32_t ClothRandom::Next()
{
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

float ClothRandom::NextFraction()
{
    // The low 23 bits fit a float exactly, and the factor is about 1/2^23, so results run from 0
    // to about 1; 0x400000 gives about 0.5.
    return float(Next() & 0x7FFFFFu) * 1.192093e-7f;
}

ClothRandom& GetClothRandom()
{
    return g_ClothRandom;
}

Cloth::Cloth(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_BendingStiffness(0)
    , m_StretchingStiffness(1)
    , m_Damping(0)
    , m_Thickness(0.2f)
    , m_UseGravity(true)
    , m_SelfCollision(false)
    , m_ExternalAcceleration(Vector3f::zero())
    , m_RandomAcceleration(Vector3f::zero())
    , m_KitCloth(nullptr)
    , m_KitScene(nullptr)
    , m_PauseCount(0)
    , m_Paused(false)
    , m_WakePending(false)
    , m_UpdateNode(this)
{
}

Cloth::~Cloth()
{
    // The update list must let go of the node before the object is gone.
    m_UpdateNode.Unlink();
    ReleaseKitCloth();
}

void Cloth::InitializeClass()
{
    // Each level load restarts the shared sequence, so the same order of draws gives the same
    // numbers again. CleanupClass has to unregister the same pair of list and function.
    GetCallbackListTable().Register(kLevelLoadedCallbacks, &Cloth::ResetRandom);
}

void Cloth::CleanupClass()
{
    GetCallbackListTable().Unregister(kLevelLoadedCallbacks, &Cloth::ResetRandom);
}

void Cloth::ResetRandom()
{
    g_ClothRandom.Reset();
}

void Cloth::Reset()
{
    Super::Reset();
    m_BendingStiffness = 0;
    m_StretchingStiffness = 1;
    m_Damping = 0;
    m_Thickness = 0.2f;
    m_UseGravity = true;
    m_SelfCollision = false;
    m_ExternalAcceleration = m_RandomAcceleration = Vector3f::zero();
}

void Cloth::CheckConsistency()
{
    Super::CheckConsistency();
    // One bad component clears the whole vector: (1, NaN, 2) becomes (0, 0, 0). The scalar
    // settings are not checked here; their setters do that in AwakeFromLoad.
    for (Vector3f* v : {&m_ExternalAcceleration, &m_RandomAcceleration})
        if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z))
            *v = Vector3f::zero();
}

Object* Cloth::GetMeshObject() const
{
    return m_Mesh.GetInstanceID() != 0 ? InstanceIDToObjectThreadSafe(m_Mesh.GetInstanceID()) : nullptr;
}

void Cloth::SetFlag(uint32_t flag, bool value)
{
    // Without a kit cloth nothing is lost: the fields hold the settings, and FillClothDesc builds
    // the flags from them.
    if (m_KitCloth == nullptr)
        return;
    const uint32_t flags = m_KitCloth->getFlags();
    m_KitCloth->setFlags(value ? (flags | flag) : (flags & ~flag));
}

namespace
{
    // The replacement of a value below its range (0) or above it (1), with
    // the range's message; the value itself when it fits.
    float ClampBelow(float value, bool strict)
    {
        // The comparisons are negated so that a NaN, which fails both, also counts as out of range
        // and becomes 0. With strict set, 0 itself is reported and comes back as 0, so callers
        // must still expect a 0.
        if (strict ? !(value > 0) : !(value >= 0))
        {
            ErrorString(strict ? "value must be greater than 0" : "value must be greater than or equal to 0");
            return 0;
        }
        return value;
    }

    float ClampUnit(float value, bool strictLow)
    {
        // A NaN is not greater than 1 and so falls through to ClampBelow. Thus 1.5 gives 1, -0.2
        // gives 0 and 0.3 stays.
        if (value > 1)
        {
            ErrorString("value must be smaller than or equal to 1");
            return 1;
        }
        return ClampBelow(value, strictLow);
    }
}

void Cloth::SetThickness(float value)
{
    value = ClampBelow(value, true);
    // Only a real change marks the object as changed, but the kit gets the value on every call.
    // AwakeFromLoad depends on this: it passes each field to its own setter, where nothing
    // differs, and still brings a live cloth up to date.
    if (value != m_Thickness)
    {
        m_Thickness = value;
        MarkChanged();
    }
    if (m_KitCloth != nullptr)
    {
        m_KitCloth->setThickness(value);
        m_KitCloth->setSelfCollisionThickness(value);
    }
}

void Cloth::SetBendingStiffness(float value)
{
    value = ClampUnit(value, false);
    if (value != m_BendingStiffness)
    {
        m_BendingStiffness = value;
        MarkChanged();
    }
    if (m_KitCloth == nullptr)
        return;
    // Zero is expressed by clearing the flag, not by sending 0; the kit keeps its previous
    // coefficient, and a later value above 0 replaces it before the flag is set again.
    if (value > 0)
        m_KitCloth->setBendingStiffness(value);
    SetFlag(NX_CLF_BENDING, value > 0);
}

void Cloth::SetStretchingStiffness(float value)
{
    value = ClampUnit(value, true);
    if (value != m_StretchingStiffness)
    {
        m_StretchingStiffness = value;
        MarkChanged();
    }
    // The kit needs a stiffness above 0; a cloth stored with 0 keeps the
    // kit's last one.
    if (m_KitCloth != nullptr && value > 0)
        m_KitCloth->setStretchingStiffness(value);
}

void Cloth::SetDamping(float value)
{
    value = ClampUnit(value, false);
    if (value != m_Damping)
    {
        m_Damping = value;
        MarkChanged();
    }
    // Handled like bending: a damping of 0 switches the flag off and leaves the kit's coefficient
    // alone.
    if (m_KitCloth == nullptr)
        return;
    if (value > 0)
        m_KitCloth->setDampingCoefficient(value);
    SetFlag(NX_CLF_DAMPING, value > 0);
}

void Cloth::SetUseGravity(bool value)
{
    if (value != m_UseGravity)
    {
        m_UseGravity = value;
        MarkChanged();
    }
    SetFlag(NX_CLF_GRAVITY, value);
}

void Cloth::SetSelfCollision(bool value)
{
    if (value != m_SelfCollision)
    {
        m_SelfCollision = value;
        MarkChanged();
    }
    SetFlag(NX_CLF_SELFCOLLISION, value);
}

// The kit is not told here. FixedUpdate reads both accelerations on every step, so a change takes
// effect at the next one.
void Cloth::SetExternalAcceleration(const Vector3f& value)
{
    // Not equal to itself (a NaN) counts as a change.
    if (!(value == m_ExternalAcceleration))
    {
        m_ExternalAcceleration = value;
        MarkChanged();
    }
}

void Cloth::SetRandomAcceleration(const Vector3f& value)
{
    if (!(value == m_RandomAcceleration))
    {
        m_RandomAcceleration = value;
        MarkChanged();
    }
}

void Cloth::FixedUpdate()
{
    // With no kit cloth a pending wake is dropped and no random numbers are drawn, so such a
    // component does not shift the sequence for the other cloths.
    if (m_KitCloth == nullptr)
    {
        m_WakePending = false;
        return;
    }
    ClothRandom& random = GetClothRandom();
    // A braced list is evaluated from left to right, so the three draws go to x, y and z in a
    // fixed order. As function arguments their order would be unspecified.
    const float r[3] = {random.NextFraction(), random.NextFraction(), random.NextFraction()};
    Vector3f acceleration;
    // Each axis gets external + random * (1 - 2r), which spreads evenly around the external value.
    // With external 1 and random 2, r = 0 gives 3, r = 0.25 gives 2 and r = 1 gives -1.
    for (int a = 0; a < 3; ++a)
        acceleration[a] =
            m_ExternalAcceleration[a] + m_RandomAcceleration[a] * (1 - r[a]) - m_RandomAcceleration[a] * r[a];
    m_KitCloth->setExternalAcceleration(ToNx(acceleration));
    // A wake that falls into a pause is discarded, not kept for later; ResumeSimulation does its
    // own waking.
    if (m_WakePending && !m_Paused)
        m_KitCloth->wakeUp(0.39999998f);
    m_WakePending = false;
}

void Cloth::ChangePauseCount(bool add)
{
    // Requests are counted even while there is no kit cloth, and AwakeFromLoad applies them later.
    // With two requests held, taking one back leaves 1 and the cloth stays asleep.
    m_PauseCount += add ? 1 : -1;
    // A surplus resume must not leave -1 behind, or the next pause would only bring the count to 0
    // and have no effect.
    if (m_PauseCount < 0)
        m_PauseCount = 0;
    if (m_KitCloth == nullptr)
        return;
    if (m_PauseCount != 0)
        PauseSimulation();
    else
        ResumeSimulation();
}

void Cloth::PauseSimulation()
{
    // m_Paused means that this method put the cloth to sleep. A cloth that had already come to
    // rest is left unmarked, so ResumeSimulation will not wake it.
    if (m_KitCloth != nullptr && !m_KitCloth->isSleeping())
    {
        m_Paused = true;
        m_KitCloth->putToSleep();
    }
}

void Cloth::ResumeSimulation()
{
    if (m_Paused)
    {
        m_Paused = false;
        if (m_KitCloth != nullptr)
            m_KitCloth->wakeUp(0.39999998f);
    }
}

void Cloth::SetEnabled(bool enabled)
{
    // Disabling holds exactly one pause request. Without this test, disabling twice would add two,
    // and a single enable could not lift them.
    if (enabled == GetEnabled())
        return;
    Super::SetEnabled(enabled);
    ChangePauseCount(!enabled);
}

void Cloth::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Also without a kit cloth: stored values out of range are reported and
    // replaced before a kit cloth is made from them.
    {
        SetThickness(m_Thickness);
        SetBendingStiffness(m_BendingStiffness);
        SetStretchingStiffness(m_StretchingStiffness);
        SetDamping(m_Damping);
        SetExternalAcceleration(m_ExternalAcceleration);
        SetRandomAcceleration(m_RandomAcceleration);
        SetUseGravity(m_UseGravity);
        SetSelfCollision(m_SelfCollision);
    }
    // A component stored disabled holds its one pause request.
    if (!GetEnabled() && m_PauseCount == 0)
        m_PauseCount = 1;
    Super::AwakeFromLoad(mode);
    // An inactive or detached component keeps no kit cloth. An existing one is kept and woken at
    // the next FixedUpdate, since the settings above may have changed under a sleeping cloth.
    if (!IsAttached() || !GetGameObject().IsActive())
        Cleanup();
    else if (m_KitCloth != nullptr)
        m_WakePending = true;
    else
        Create();
    // This has to follow Create, so that requests counted before the kit cloth existed reach it.
    // If there is still none, PauseSimulation does nothing.
    if (m_PauseCount != 0)
        PauseSimulation();
}

void Cloth::ReleaseKitCloth()
{
    if (m_KitCloth == nullptr)
        return;
    // The mesh must be fetched while the cloth is still valid, and released only after the cloth
    // that uses it. Clearing the pointer makes a second call harmless, as when Cleanup is followed
    // by the destructor.
    NxClothMesh* mesh = m_KitCloth->getClothMesh();
    m_KitScene->releaseCloth(*m_KitCloth);
    m_KitCloth = nullptr;
    m_Paused = false;
    if (mesh != nullptr && GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->releaseClothMesh(*mesh);
}

void Cloth::Cleanup()
{
    // The release comes first because the kit holds pointers to some of these counters. Zeroing
    // m_KitVertexCount also matters to SetupMeshData, which would otherwise size its arrays for
    // the old cloth's torn particles.
    ReleaseKitCloth();
    m_SimulatedVertexCount = m_KitVertexCount = m_RenderVertexCount = 0;
    m_SimulatedIndexCount = m_KitIndexCount = m_RenderIndexCount = 0;
}

void Cloth::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    Cleanup();
}

void Cloth::AddToManager()
{
    if (FixedBehaviourManager* manager = GetFixedBehaviourManagerPtr())
        manager->AddBehaviour(m_UpdateNode, -1);
}

void Cloth::RemoveFromManager()
{
    m_UpdateNode.Unlink();
}

// Fills the arrays in one of three layouts. Shared: no vertex map, the particles are drawn
// directly. Split: m_VertexMap leads from each render vertex to its particle, and the render side
// has its own arrays. Skinned: a map, but no render arrays. Each failing return comes before the
// first member is touched, so the previous data survives it.
bool Cloth::SetupMeshData(bool toWorld, bool skinned, int tearMultiplier)
{
    Object* mesh = GetMeshObject();
    RenderingServices* rendering = GetRenderingServices();
    if (mesh == nullptr || rendering == nullptr)
        return false;
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> triangles;
    std::vector<uint32_t> map;
    // Yields the welded vertices, which become the particles, the triangles over them, and for
    // each mesh vertex the number of its particle.
    if (!MeshCooking::ExtractCollisionMeshData(*mesh, vertices, triangles, map))
        return false;
    MeshVertexChannels flat;
    rendering->GetMeshVertexChannels(*mesh, flat);
    const TypedChannels channels = ToTyped(flat);
    const uint32_t meshVertices = uint32_t(map.size());
    const uint32_t particles = uint32_t(vertices.size());
    const uint32_t indices = uint32_t(triangles.size());
    // A tearable cloth reserves room for as many torn particles as it starts with; larger
    // multipliers count as 2.
    const uint32_t c = tearMultiplier >= 2 ? 2 : 1;
    // Indices are 16-bit: refuse what would not fit instead of cutting it.
    if (uint64_t(particles) * c > kMaxClothVertices || uint64_t(meshVertices) + uint64_t(particles) * (c - 1) >
            kMaxClothVertices)
    {
        // 40000 particles pass with c = 1 but not with c = 2, which needs 80000. The second sum
        // covers the split layout: 50000 mesh vertices on 20000 particles need 70000 render
        // vertices when tearable. The 64-bit arithmetic keeps the products from wrapping.
        ErrorStringObject("Cloth mesh has too many vertices: a cloth holds at most 65536 particles and render "
                          "vertices (twice its particles when it can tear).",
            GetInstanceID());
        return false;
    }

    // The welded vertices keep the first appearance's attributes; a merged
    // vertex whose texture coordinates or colour differ needs its own
    // render vertex.
    bool split = skinned;
    if (!skinned)
    {
        // Compares mesh vertex i with vertex v, the number of its particle. That is meaningful
        // only if particle v comes from mesh vertex v; the second loop below forces a split where
        // it does not. A missing channel never differs.
        auto differs = [&](uint32_t i, uint32_t v) {
            if (!channels.texCoords0.empty() &&
                (channels.texCoords0[i].x != channels.texCoords0[v].x ||
                    channels.texCoords0[i].y != channels.texCoords0[v].y))
                return true;
            if (!channels.texCoords1.empty() &&
                (channels.texCoords1[i].x != channels.texCoords1[v].x ||
                    channels.texCoords1[i].y != channels.texCoords1[v].y))
                return true;
            return !channels.colors.empty() && channels.colors[i] != channels.colors[v];
        };
        // With map {0, 1, 2, 3, 1} there are 4 particles, and only vertex 4 is compared, with
        // vertex 1. Map {0, 1, 0, 2} is split by the second loop at the latest, as map[2] is 0.
        for (uint32_t i = particles; i < meshVertices && !split; ++i)
            split = differs(i, map[i]);
        // Welding that is not a plain prefix (a later vertex kept) also
        // needs the map to draw the mesh's own vertices.
        for (uint32_t i = 0; i < particles && i < meshVertices && !split; ++i)
            split = map[i] != i;
    }
    // An empty map is what marks the shared layout for ProcessTearing, so an old one must not
    // remain.
    m_VertexMap.clear();
    if (split)
    {
        m_VertexMap.resize(meshVertices);
        for (uint32_t i = 0; i < meshVertices; ++i)
            m_VertexMap[i] = uint16_t(map[i]);
    }

    // 100 particles get 200 slots when tearable. Including m_KitVertexCount keeps the arrays from
    // falling below the last count the kit reported.
    const uint32_t capacity = std::max({particles, m_KitVertexCount, particles * c});
    const uint32_t indexCapacity = std::max(indices, indices * c);
    m_SimulatedPositions.assign(capacity, Vector3f::zero());
    std::copy(vertices.begin(), vertices.end(), m_SimulatedPositions.begin());
    m_SimulatedNormals.assign(capacity, Vector3f::zero());
    m_SimulatedIndices.assign(indexCapacity, 0);
    for (uint32_t i = 0; i < indices; ++i)
        m_SimulatedIndices[i] = uint16_t(triangles[i]);
    // An empty parent array also tells FillMeshDataDesc to offer the kit no parent buffer.
    if (c < 2)
        m_ParentIndices.clear();
    else
        m_ParentIndices.assign(capacity, 0);
    m_SimulatedVertexCount = particles;
    m_SimulatedIndexCount = indices;

    uint32_t renderCapacity = capacity;
    if (split && !skinned)
    {
        // The split layout draws with the unwelded triangles, because their indices name the
        // mesh's own vertices. Room for torn additions is reserved behind them: 24 mesh vertices
        // on 8 particles give 32 render slots when c is 2.
        std::vector<Vector3f> unwelded;
        std::vector<uint32_t> all;
        rendering->ExtractCollisionMeshData(*mesh, unwelded, all);
        m_RenderIndices.assign(all.size() + size_t(indices) * (c - 1), 0);
        for (size_t i = 0; i < all.size(); ++i)
            m_RenderIndices[i] = uint16_t(all[i]);
        renderCapacity = meshVertices + particles * (c - 1);
        m_RenderPositions.assign(renderCapacity, Vector3f::zero());
        m_RenderNormals.assign(renderCapacity, Vector3f::zero());
        m_RenderVertexCount = meshVertices;
        m_RenderIndexCount = uint32_t(all.size());
    }
    else if (split)
    {
        m_RenderPositions.clear();
        m_RenderNormals.clear();
        m_RenderIndices.clear();
        m_RenderVertexCount = meshVertices;
        m_RenderIndexCount = indices;
        renderCapacity = meshVertices;
    }
    else
    {
        // Here the particles are the render vertices, so the counts agree and separate render
        // arrays would only duplicate the simulated ones.
        m_RenderPositions.clear();
        m_RenderNormals.clear();
        m_RenderIndices.clear();
        m_RenderVertexCount = particles;
        m_RenderIndexCount = indices;
    }

    if (channels.normals.size() != meshVertices)
    {
        WarningString("Cloth simulation requires normals!");
        std::fill(m_SimulatedNormals.begin(), m_SimulatedNormals.end(), Vector3f::zero());
    }
    else if (split)
    {
        // Where several mesh vertices share a particle the last normal wins, without averaging:
        // with map {0, 1, 0}, particle 0 takes the normal of vertex 2.
        for (uint32_t i = 0; i < meshVertices; ++i)
            m_SimulatedNormals[m_VertexMap[i]] = channels.normals[i];
    }
    else
    {
        // Without a split the map starts as 0, 1, 2 and so on, so the first normals already belong
        // to the particles of the same number.
        std::copy(channels.normals.begin(), channels.normals.begin() + particles, m_SimulatedNormals.begin());
    }

    // A channel is kept only if it has one entry per mesh vertex; otherwise it is emptied, which
    // later code reads as absent. It is sized to the full capacity so that ProcessTearing can fill
    // the slots of torn vertices in place.
    auto copyChannel = [&](auto& target, const auto& source) {
        if (skinned || source.size() != meshVertices)
        {
            target.clear();
            return;
        }
        target.assign(renderCapacity, {});
        std::copy(source.begin(), source.begin() + std::min<size_t>(m_RenderVertexCount, source.size()),
            target.begin());
    };
    copyChannel(m_TexCoords0, channels.texCoords0);
    copyChannel(m_TexCoords1, channels.texCoords1);
    copyChannel(m_Colors, channels.colors);
    copyChannel(m_Tangents, channels.tangents);

    if (toWorld && IsAttached() && GetGameObject().GetTransformComponent() != nullptr)
    {
        const Transform& transform = *GetGameObject().GetTransformComponent();
        for (uint32_t i = 0; i < particles; ++i)
            m_SimulatedPositions[i] = transform.TransformPoint(m_SimulatedPositions[i]);
        if (channels.normals.size() == meshVertices)
            for (uint32_t i = 0; i < particles; ++i)
                m_SimulatedNormals[i] = transform.TransformDirection(m_SimulatedNormals[i]);
        if (!m_Tangents.empty())
            for (uint32_t i = 0; i < particles && i < m_Tangents.size(); ++i)
            {
                Vector4f& t = m_Tangents[i];
                Vector3f d = transform.TransformDirection(Vector3f(t.x, t.y, t.z));
                // A direction too short to normalise becomes zero instead of being divided by
                // almost nothing. The w component, the handedness, passes through unchanged.
                const float length = Magnitude(d);
                d = length > 1e-5f ? d / length : Vector3f::zero();
                t = Vector4f(d.x, d.y, d.z, t.w);
            }
    }
    // Until the kit writes its own count, ProcessTearing must see no more particles than were set
    // up, or it would take the difference for torn ones.
    m_KitVertexCount = particles;
    return true;
}

NxClothMesh* Cloth::CookClothMesh(bool tearable)
{
    NxClothMeshDesc desc;
    desc.numVertices = m_SimulatedVertexCount;
    desc.numTriangles = m_SimulatedIndexCount / 3;
    // 12 bytes are the three floats of a position, and 6 bytes the three 16-bit indices of a
    // triangle.
    desc.pointStrideBytes = 12;
    desc.triangleStrideBytes = 6;
    desc.points = m_SimulatedPositions.data();
    desc.triangles = m_SimulatedIndices.data();
    desc.flags = NX_CLOTH_MESH_16_BIT_INDICES | (tearable ? NX_CLOTH_MESH_TEARABLE : 0u);
    MemoryStream* stream = new MemoryStream(nullptr, 0);
    NxClothMesh* mesh = nullptr;
    // The result is null if cooking fails or there is no SDK; the stream is deleted in either
    // case.
    if (!NxCookClothMesh(desc, *stream))
        ErrorString("Failed cooking cloth");
    else if (GetPhysicsSDK() != nullptr)
        mesh = GetPhysicsSDK()->createClothMesh(*stream);
    delete stream;
    return mesh;
}

void Cloth::FillMeshDataDesc(NxMeshData& data)
{
    data = NxMeshData();
    // The kit receives the addresses of these arrays and counters and writes to them while the
    // cloth lives. Anything that reallocates the vectors must therefore wait until the kit cloth
    // has been released.
    data.verticesPosBegin = m_SimulatedPositions.data();
    data.verticesPosByteStride = 12;
    data.verticesNormalBegin = m_SimulatedNormals.empty() ? nullptr : m_SimulatedNormals.data();
    data.verticesNormalByteStride = 12;
    // This is the size of the whole array, not the count in use; the difference is the room the
    // kit has for torn particles.
    data.maxVertices = uint32_t(m_SimulatedPositions.size());
    data.numVerticesPtr = &m_KitVertexCount;
    data.indicesBegin = m_SimulatedIndices.data();
    data.indicesByteStride = 2;
    data.maxIndices = uint32_t(m_SimulatedIndices.size());
    data.numIndicesPtr = &m_KitIndexCount;
    if (!m_ParentIndices.empty())
    {
        data.parentIndicesBegin = m_ParentIndices.data();
        data.parentIndicesByteStride = 2;
        data.maxParentIndices = uint32_t(m_ParentIndices.size());
        data.numParentIndicesPtr = &m_KitParentIndexCount;
    }
    data.flags = NX_MDF_16_BIT_INDICES;
}

void Cloth::FillClothDesc(NxClothDesc& desc, bool tearable)
{
    FillMeshDataDesc(desc.meshData);
    desc.collisionGroup = IsAttached() ? uint16_t(GetGameObject().GetLayer()) : 0;
    // Null when cooking fails. Once a cloth has been made from it, ReleaseKitCloth releases the
    // mesh together with that cloth.
    desc.clothMesh = CookClothMesh(tearable);
    desc.thickness = m_Thickness;
    desc.selfCollisionThickness = m_Thickness;
    desc.bendingStiffness = m_BendingStiffness;
    // The kit's stiffness must be above 0; a stored 0 (after its message)
    // runs at the kit's default.
    desc.stretchingStiffness = m_StretchingStiffness > 0 ? m_StretchingStiffness : desc.stretchingStiffness;
    desc.dampingCoefficient = m_Damping;
    // The assignment replaces the descriptor's preset flags. The tests below follow the same rules
    // as the setters, so a new cloth and an updated one end up with the same flags.
    desc.flags = NX_CLF_GRAVITY;
    if (m_BendingStiffness > 0)
        desc.flags |= NX_CLF_BENDING;
    if (m_Damping > 0)
        desc.flags |= NX_CLF_DAMPING;
    if (!m_UseGravity)
        desc.flags &= ~uint32_t(NX_CLF_GRAVITY);
    if (m_SelfCollision)
        desc.flags |= NX_CLF_SELFCOLLISION;
    desc.userData = this;
}

void Cloth::ProcessTearing()
{
    const uint32_t n = m_SimulatedVertexCount;
    // The kit's count is limited to the array size, so that nothing below reads past the simulated
    // arrays. n keeps the old count, which the index translation at the end needs after the member
    // has moved on.
    const uint32_t k = std::min<uint32_t>(m_KitVertexCount, uint32_t(m_SimulatedPositions.size()));
    if (k > n)
    {
        uint32_t base = n;
        if (!m_VertexMap.empty())
        {
            // Taken before the map grows: base is the first new render vertex. With map {0, 1, 2,
            // 3, 1}, n = 4 and k = 5, base is 5 and the map gains a 4. Each torn particle gets one
            // render vertex, in order.
            base = uint32_t(m_VertexMap.size());
            for (uint32_t j = n; j < k; ++j)
                m_VertexMap.push_back(uint16_t(j));
        }
        for (uint32_t j = 0; j < k - n; ++j)
        {
            const uint32_t torn = n + j;
            const uint32_t parent = torn < m_ParentIndices.size() ? m_ParentIndices[torn] : 0;
            // The render vertex of the parent particle: itself in the shared
            // layout, its first render vertex in the split one.
            uint32_t from = parent;
            if (!m_VertexMap.empty())
            {
                // The map already contains the new particles, so a parent that was itself torn in
                // this call is found too.
                auto found = std::find(m_VertexMap.begin(), m_VertexMap.end(), uint16_t(parent));
                from = found != m_VertexMap.end() ? uint32_t(found - m_VertexMap.begin()) : 0;
            }
            const uint32_t to = base + j;
            auto inherit = [&](auto& channel) {
                // The torn vertex takes its parent's attributes. In the example above, with parent
                // 1, render vertex 5 copies from render vertex 1. Absent channels and slots beyond
                // the capacity are passed over.
                if (!channel.empty() && to < channel.size() && from < channel.size())
                    channel[to] = channel[from];
            };
            inherit(m_TexCoords0);
            inherit(m_TexCoords1);
            inherit(m_Colors);
            inherit(m_Tangents);
        }
        m_RenderVertexCount += k - n;
        m_SimulatedVertexCount = k;
    }
    const uint32_t kitIndices = std::min<uint32_t>(m_KitIndexCount, uint32_t(m_SimulatedIndices.size()));
    // In the shared layout the simulated arrays are drawn as they are, so only the counts have to
    // follow.
    if (m_VertexMap.empty())
    {
        if (kitIndices > m_SimulatedIndexCount)
            m_SimulatedIndexCount = m_RenderIndexCount = kitIndices;
        return;
    }
    // Done on every call, torn or not, since this is how simulated positions and normals reach the
    // split render vertices. In the skinned layout the render arrays are empty and the loop does
    // not run.
    const size_t renderVertices = std::min<size_t>(m_RenderPositions.size(), m_VertexMap.size());
    for (size_t i = 0; i < renderVertices; ++i)
    {
        m_RenderPositions[i] = m_SimulatedPositions[m_VertexMap[i]];
        m_RenderNormals[i] = m_SimulatedNormals[m_VertexMap[i]];
    }
    if (kitIndices > m_SimulatedIndexCount)
    {
        // New triangles name particles; the render vertex of an old particle
        // is its first one in the map, that of a torn particle the one made
        // for it above.
        const uint32_t tornBase = uint32_t(m_VertexMap.size()) - (m_SimulatedVertexCount - n);
        // One pass over the map records the first render vertex of each old particle, which saves
        // a search for every index below. Particles torn in earlier calls are below n by now and
        // are found here as well.
        std::vector<uint16_t> first(n, 0);
        std::vector<bool> seen(n, false);
        for (size_t i = 0; i < m_VertexMap.size(); ++i)
            if (m_VertexMap[i] < n && !seen[m_VertexMap[i]])
            {
                seen[m_VertexMap[i]] = true;
                first[m_VertexMap[i]] = uint16_t(i);
            }
        for (uint32_t i = m_SimulatedIndexCount; i < kitIndices && m_RenderIndexCount < m_RenderIndices.size(); ++i)
        {
            const uint16_t index = m_SimulatedIndices[i];
            // Continuing the example, tornBase is 6 - 1 = 5: particle 1 becomes render vertex 1,
            // and torn particle 4 becomes 5 + (4 - 4) = 5.
            m_RenderIndices[m_RenderIndexCount++] = index < n ? first[index] : uint16_t(tornBase + (index - n));
        }
        // Moving the count on ensures that the next call appends only triangles added after this
        // one.
        m_SimulatedIndexCount = kitIndices;
    }
}
