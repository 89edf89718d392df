/*
 * Drives a kit cloth from the output of a skinned mesh renderer and hands the result back to it.
 * SetSkinnedInput copies the skinned vertices into the particle arrays, passes them to the kit as
 * constraint targets and remembers the buffers; WriteBack later overwrites those same buffers with
 * the particle arrays. LateUpdate turns the root's motion into an acceleration on the cloth and
 * moves a fade weight between 0 and 1. That weight scales how far particles may stray from the
 * skin, so the cloth can be blended in and out. Create must have made a kit cloth before input has
 * an effect.
 */
#include "Runtime/Physics/Cloth.h"

#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS(SkinnedCloth)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SkinnedCloth)

namespace
{
    // Fills m row by row, the layout that Rotate reads: m[0] to m[2] is the first row.
    void RotationMatrix(const Quaternionf& q, float m[9])
    {
        const NxMat33 r = NxQuatToMat33(ToNx(q));
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 3; ++c)
                m[row * 3 + c] = r.m[row][c];
    }

    Vector3f Rotate(const float m[9], const Vector3f& v)
    {
        return Vector3f(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z);
    }

    // The renderer's root if it names one, otherwise the cloth's own transform. The result is null
    // when the cloth is detached or there are no rendering services, so callers must test it.
    Transform* RootOf(const SkinnedCloth& cloth)
    {
        RenderingServices* rendering = GetRenderingServices();
        if (!cloth.IsAttached() || rendering == nullptr)
            return nullptr;
        Component* root = rendering->GetSkinnedMeshRendererRoot(cloth.GetGameObject());
        return root != nullptr ? static_cast<Transform*>(root) : cloth.GetGameObject().GetTransformComponent();
    }
}

SkinnedCloth::SkinnedCloth(MemoryLabel label, ObjectCreationMode mode)
    : Cloth(label, mode)
    , m_FadeWeight(0)
    , m_FadeTarget(1)
    , m_FadeTime(0.1f)
    , m_PlaceParticles(true)
    , m_OutputPositions(nullptr)
    , m_OutputNormals(nullptr)
    , m_OutputTangents(nullptr)
    , m_OutputStride(0)
    , m_RootRotationInverse{1, 0, 0, 0, 1, 0, 0, 0, 1}
    , m_PreviousRootPosition(Vector3f::zero())
    , m_InertialVelocity(Vector3f::zero())
    , m_WorldVelocityScale(0.5f)
    , m_WorldAccelerationScale(1)
    , m_CreationMesh(0)
{
}

SkinnedCloth::~SkinnedCloth() = default;

void SkinnedCloth::Reset()
{
    Super::Reset();
    m_WorldVelocityScale = 0.5f;
    m_WorldAccelerationScale = 1;
}

// The late behaviour manager is what gets LateUpdate called. RemoveFromManager needs no manager
// for the way out, because unlinking the node is enough.
void SkinnedCloth::AddToManager()
{
    if (LateBehaviourManager* manager = GetLateBehaviourManagerPtr())
        manager->AddBehaviour(m_UpdateNode, -1);
}

void SkinnedCloth::RemoveFromManager()
{
    m_UpdateNode.Unlink();
}

Vector3f SkinnedCloth::GetRootPosition() const
{
    Transform* root = RootOf(*this);
    return root != nullptr ? root->GetPosition() : Vector3f::zero();
}

// Rebuilds the kit cloth for the renderer's current mesh. Cleanup runs first, so each early return
// below leaves no kit cloth behind, and the other methods test m_KitCloth for that.
void SkinnedCloth::Create()
{
    Cleanup();
    RenderingServices* rendering = GetRenderingServices();
    Object* mesh = IsAttached() && rendering != nullptr ? rendering->GetSkinnedMeshRendererMesh(GetGameObject())
                                                         : nullptr;
    if (mesh == nullptr || GetPhysicsSDK() == nullptr)
        return;
    // Starting from the current root position with no velocity keeps the first LateUpdate from
    // seeing a jump from an old position.
    m_PreviousRootPosition = GetRootPosition();
    m_InertialVelocity = Vector3f::zero();
    rendering->SetSkinnedMeshRendererCloth(GetGameObject(), this);
    m_Mesh.SetInstanceID(mesh->GetInstanceID());
    // Stored before the steps that can fail, so SetSkinnedInput does not try Create again for a
    // mesh that was already refused.
    m_CreationMesh = mesh->GetInstanceID();
    if (!SetupMeshData(false, true, 1))
        return;
    NxClothDesc desc;
    FillClothDesc(desc, false);
    desc.flags |= NX_CLF_DISABLE_COLLISION;
    if (desc.clothMesh == nullptr)
        return;
    m_KitScene = GetClothSceneForNewCloth();
    m_KitCloth = m_KitScene != nullptr ? m_KitScene->createCloth(desc) : nullptr;
    // When no cloth was made from the cloth mesh, it has to be released here.
    if (m_KitCloth == nullptr)
        GetPhysicsSDK()->releaseClothMesh(*desc.clothMesh);
    ApplyCoefficients();
    // WriteBack does nothing until the next SetSkinnedInput supplies buffers, so it cannot write
    // through pointers from before the rebuild.
    m_OutputPositions = m_OutputNormals = m_OutputTangents = nullptr;
    m_OutputStride = 0;
}

// Sends the limits to the kit scaled by the fade weight. The scaling works on a copy, so
// m_Coefficients keeps the full values: a maxDistance of 2 at weight 0.25 is sent as 0.5, and at
// weight 0 particles are held to the skin.
void SkinnedCloth::ApplyCoefficients()
{
    m_Coefficients.resize(m_SimulatedVertexCount);
    if (m_KitCloth == nullptr)
        return;
    std::vector<ClothConstrainCoefficients> scaled = m_Coefficients;
    if (m_FadeWeight != 1)
        for (ClothConstrainCoefficients& c : scaled)
            c.maxDistance *= m_FadeWeight;
    if (!scaled.empty())
        m_KitCloth->setConstrainCoefficients(scaled.data(), sizeof(ClothConstrainCoefficients));
}

// The array must hold at least m_Coefficients.size() records, as no count is passed. Null leaves
// the stored records alone and just sends them again.
void SkinnedCloth::SetCoefficients(const ClothConstrainCoefficients* records)
{
    if (records != nullptr)
        std::copy(records, records + m_Coefficients.size(), m_Coefficients.begin());
    ApplyCoefficients();
}

void SkinnedCloth::LateUpdate()
{
    TimeManager& time = GetTimeManager();
    if (m_KitCloth != nullptr)
    {
        ClothRandom& random = GetClothRandom();
        const float r[3] = {random.NextFraction(), random.NextFraction(), random.NextFraction()};
        const Vector3f root = GetRootPosition();
        const float inverseDelta = time.GetInvDeltaTime();
        // This is the root's velocity reversed, the way air seems to stream past the cloth. A root
        // that moved 0.1 along x in 0.02 s gives -5.
        const Vector3f v = (m_PreviousRootPosition - root) * inverseDelta;
        const float speed = Magnitude(v);
        Vector3f acceleration;
        // The two random terms add up to a value between minus and plus m_RandomAcceleration. The
        // next term is drag that grows with the square of the speed, and the last pushes against
        // the root's own acceleration. With v = -5 after rest, 0.02 s and scales 0.5 and 1, they
        // give -12.5 and -250.
        for (int a = 0; a < 3; ++a)
            acceleration[a] = m_ExternalAcceleration[a] + m_RandomAcceleration[a] * (1 - r[a]) -
                m_RandomAcceleration[a] * r[a] + v[a] * speed * m_WorldVelocityScale -
                (m_InertialVelocity[a] - v[a]) * inverseDelta * m_WorldAccelerationScale;
        m_PreviousRootPosition = root;
        m_InertialVelocity = v;
        // A result that is not finite is dropped, and the kit keeps the acceleration it was last
        // given.
        if (std::isfinite(acceleration.x) && std::isfinite(acceleration.y) && std::isfinite(acceleration.z))
            m_KitCloth->setExternalAcceleration(ToNx(acceleration));
    }
    // The weight moves by delta time over fade time: 0.02 s of a 0.1 s fade is a step of 0.2.
    // Clamping to the target makes the two exactly equal in the end, which stops this block from
    // sending coefficients again.
    if (m_FadeWeight != m_FadeTarget)
    {
        if (m_FadeTime == 0)
            m_FadeWeight = m_FadeTarget;
        else
        {
            const float step = time.GetDeltaTime() / m_FadeTime;
            m_FadeWeight = m_FadeWeight < m_FadeTarget ? std::min(m_FadeWeight + step, m_FadeTarget)
                                                       : std::max(m_FadeWeight - step, m_FadeTarget);
        }
        ApplyCoefficients();
    }
    // A fade out ends disabled, also one asked for when the weight was 0
    // already.
    if (m_FadeWeight == 0 && m_FadeTarget == 0)
        SetEnabled(false);
}

// Switching on starts from weight 0 with the particles placed on the skin at the next input, so
// the cloth loosens gradually. The root history is restarted too, or movement made while disabled
// would count as one frame's velocity.
void SkinnedCloth::SetEnabled(bool enabled)
{
    if (enabled == GetEnabled())
        return;
    Super::SetEnabled(enabled);
    if (enabled)
    {
        m_FadeWeight = 0;
        m_FadeTarget = 1;
        m_FadeTime = 0.1f;
        m_PlaceParticles = true;
        m_PreviousRootPosition = GetRootPosition();
        m_InertialVelocity = Vector3f::zero();
    }
    if (RenderingServices* rendering = GetRenderingServices(); rendering != nullptr && IsAttached())
        rendering->SetSkinnedMeshRendererCloth(GetGameObject(), enabled ? this : nullptr);
}

void SkinnedCloth::Cleanup()
{
    Super::Cleanup();
    if (RenderingServices* rendering = GetRenderingServices(); rendering != nullptr && IsAttached())
        rendering->SetSkinnedMeshRendererCloth(GetGameObject(), nullptr);
}

// SetEnabled must come first, since it sets its own fade target and time, which are then replaced.
// Switching off just sets the target; LateUpdate disables the cloth when the weight reaches 0. A
// time that is negative or not finite becomes 0, meaning a jump at the next LateUpdate.
void SkinnedCloth::SetEnabledFading(bool enabled, float fadeTime)
{
    if (enabled && !GetEnabled())
        SetEnabled(true);
    m_FadeTarget = enabled ? 1.0f : 0.0f;
    m_FadeTime = std::isfinite(fadeTime) && fadeTime > 0 ? fadeTime : 0.0f;
}

// The buffers must stay valid and writable until WriteBack, which writes to them despite the const
// here. The streams share one stride, at least 12 bytes for three floats; normals and tangents may
// be null.
void SkinnedCloth::SetSkinnedInput(const void* vertices, const void* normals, const void* tangents, int byteStride)
{
    RenderingServices* rendering = GetRenderingServices();
    Object* mesh = IsAttached() && rendering != nullptr ? rendering->GetSkinnedMeshRendererMesh(GetGameObject())
                                                         : nullptr;
    MeshVertexChannels unused;
    if (mesh != nullptr && mesh->GetInstanceID() != m_CreationMesh)
        Create();
    // No kit cloth (no mesh, or the kit refused it): nothing to drive.
    if (m_KitCloth == nullptr || vertices == nullptr || byteStride < 12)
        return;
    // The conjugate of a unit rotation is its inverse. It is kept from the time of input so that
    // WriteBack undoes the rotation these vertices were given with.
    if (Transform* root = RootOf(*this))
        RotationMatrix(Conjugate(root->GetRotation()), m_RootRotationInverse);
    const uint8_t* positions = static_cast<const uint8_t*>(vertices);
    const uint8_t* normalStream = static_cast<const uint8_t*>(normals);
    // m_VertexMap gives the particle of each mesh vertex. If several vertices share a particle,
    // the last one sets its input, and WriteBack gives them the same result.
    for (size_t i = 0; i < m_VertexMap.size(); ++i)
    {
        const uint16_t particle = m_VertexMap[i];
        std::memcpy(&m_SimulatedPositions[particle], positions + i * size_t(byteStride), sizeof(Vector3f));
        if (normalStream != nullptr)
            std::memcpy(&m_SimulatedNormals[particle], normalStream + i * size_t(byteStride), sizeof(Vector3f));
    }
    // Moves the particles themselves onto the skin once after enabling or construction; later
    // inputs just move the constraint targets.
    if (m_PlaceParticles)
    {
        m_PlaceParticles = false;
        m_KitCloth->setPositions(m_SimulatedPositions.data(), 12);
    }
    m_KitCloth->setConstrainPositions(m_SimulatedPositions.data(), 12);
    if (normalStream != nullptr)
        m_KitCloth->setConstrainNormals(m_SimulatedNormals.data(), 12);
    m_OutputStride = byteStride;
    m_OutputPositions = const_cast<uint8_t*>(positions);
    m_OutputNormals = const_cast<uint8_t*>(normalStream);
    m_OutputTangents = const_cast<uint8_t*>(static_cast<const uint8_t*>(tangents));
}

// Turns the particles back by the root's rotation and spreads them over the mesh vertices. The
// rotation is done in place, so a second call on the same buffers would turn the tangents twice.
void SkinnedCloth::WriteBack()
{
    if (m_OutputPositions == nullptr)
        return;
    const uint32_t n = std::min<uint32_t>(m_SimulatedVertexCount, uint32_t(m_SimulatedPositions.size()));
    for (uint32_t i = 0; i < n; ++i)
    {
        m_SimulatedPositions[i] = Rotate(m_RootRotationInverse, m_SimulatedPositions[i]);
        m_SimulatedNormals[i] = Rotate(m_RootRotationInverse, m_SimulatedNormals[i]);
    }
    for (size_t i = 0; i < m_VertexMap.size(); ++i)
    {
        const uint16_t particle = m_VertexMap[i];
        std::memcpy(m_OutputPositions + i * size_t(m_OutputStride), &m_SimulatedPositions[particle], sizeof(Vector3f));
        if (m_OutputNormals != nullptr)
            std::memcpy(m_OutputNormals + i * size_t(m_OutputStride), &m_SimulatedNormals[particle], sizeof(Vector3f));
        // Tangents are not simulated, just rotated like the rest. Bytes after the first 12 of a
        // tangent stay as they were.
        if (m_OutputTangents != nullptr)
        {
            Vector3f t;
            std::memcpy(&t, m_OutputTangents + i * size_t(m_OutputStride), sizeof(Vector3f));
            t = Rotate(m_RootRotationInverse, t);
            std::memcpy(m_OutputTangents + i * size_t(m_OutputStride), &t, sizeof(Vector3f));
        }
    }
}
