/*
 * Places newly made particles on a mesh and gives them a speed along its normals. SetupParticles
 * resolves the mesh and the transform once per batch, then picks a point for each particle: the
 * next vertex, a random vertex or a random spot in a triangle. InitParticleAt turns that point
 * into a position and velocity. The random draws come from one generator shared by the emitters of
 * this class, so the order of the draws decides what each particle gets. The vertex cursor lives
 * in the emitter and carries on from batch to batch.
 */
#include "Runtime/Particles/MeshParticleEmitter.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Mesh/Mesh.h"

#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MeshParticleEmitter, &MeshParticleEmitter::InitializeClass, nullptr,
    &MeshParticleEmitter::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MeshParticleEmitter)

namespace MeshParticleEmitterDetail
{
constexpr uint32_t kMeshEmitterSeed = 4;
Rand g_MeshEmitterRandom(kMeshEmitterSeed);

// Accepts a channel only when it holds at least three floats, since ReadVector copies that many
// bytes without looking at the format.
bool FloatChannel(const VertexData& data, int channel, StrideIterator& out)
{
    if (!data.HasChannel(channel))
        return false;
    const MeshChannelInfo& info = data.GetChannel(channel);
    if (info.format != kChannelFormatFloat || info.dimension < 3)
        return false;
    out = data.GetChannelBegin(channel);
    return out.pointer != nullptr;
}

Vector3f ReadVector(const StrideIterator& it, uint32_t index)
{
    Vector3f v;
    // The index is not checked here, so callers compare it with the vertex count first. Widening
    // both factors to size_t keeps the product from wrapping in 32 bits, and memcpy makes no
    // demand on alignment.
    std::memcpy(&v, it.pointer + size_t(index) * size_t(it.stride), sizeof(Vector3f));
    return v;
}
}
using namespace MeshParticleEmitterDetail;

// What SetupParticles reads of the mesh, resolved once per batch.
struct MeshParticleEmitter::Surface
{
    Matrix3x3f rotation;
    Matrix4x4f scale;
    // Inverse transpose of rotation times scale. It keeps normals perpendicular to the surface
    // when the axes are scaled unequally.
    Matrix3x3f normalMatrix;
    StrideIterator positions;
    StrideIterator normals;
    bool hasPositions = false;
    bool hasNormals = false;
    uint32_t vertexCount = 0;
    // May be null, in which case no triangle is read. The indices belong to the first submesh,
    // while vertexCount covers the whole mesh.
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
    int topology = -1;
};

Rand& MeshParticleEmitter::GetRandom() { return g_MeshEmitterRandom; }
void MeshParticleEmitter::ReseedRandom() { g_MeshEmitterRandom.SetSeed(kMeshEmitterSeed); }

void MeshParticleEmitter::InitializeClass()
{
    ReseedRandom();
    // CleanupClass must unregister with the same number and function. Each time the callback runs,
    // the sequence starts again from the fixed seed.
    GetCallbackListTable().Register(0, &MeshParticleEmitter::ReseedRandom);
}

void MeshParticleEmitter::CleanupClass()
{
    GetCallbackListTable().Unregister(0, &MeshParticleEmitter::ReseedRandom);
}

// The mesh and the vertex cursor are left as they are.
void MeshParticleEmitter::Reset()
{
    Super::Reset();
    m_InterpolateTriangles = false;
    m_Systematic = false;
    m_MinNormalVelocity = 0.0f;
    m_MaxNormalVelocity = 0.0f;
}

void AssignMeshToParticleEmitter(GameObject& gameObject, int meshInstanceID)
{
    if (MeshParticleEmitter* emitter = gameObject.QueryComponent<MeshParticleEmitter>())
    {
        // A mesh that is already set is not assigned again, and a GameObject without this emitter
        // is ignored.
        if (emitter->GetMesh().GetInstanceID() != meshInstanceID)
            emitter->SetMesh(PPtr<Mesh>(meshInstanceID));
    }
}

void MeshParticleEmitter::InitParticleAt(Particle& p, const Surface& s, const Vector3f& point, const Vector3f* normal,
    const Vector3f& velocity, float dt)
{
    Rand& rand = g_MeshEmitterRandom;
    // The draws follow a fixed order: start position, normal speed, then those of FinishParticle.
    // Moving one changes the values of all that follow.
    p.position = DrawStartPosition(rand, velocity, dt);
    const Vector3f placed = s.scale.MultiplyPoint3(point);
    Vector3f n(0, 0, 0);
    if (normal != nullptr)
    {
        n = s.normalMatrix.MultiplyVector3(*normal);
        const float length2 = SqrMagnitude(n);
        // The matrix changes the length: a scale of 2 along x halves the normal's x part. Dividing
        // by the length makes the speed range hold again, and a zero normal is left alone to avoid
        // dividing by zero.
        if (length2 != 0.0f)
            n = n / std::sqrt(length2);
    }
    p.position += s.rotation.MultiplyVector3(placed);
    // Drawn even without a normal, where n is zero and the speed has no effect, so the number of
    // draws here does not depend on the mesh having normals.
    const float speed = rand.Range(m_MinNormalVelocity, m_MaxNormalVelocity);
    p.velocity = velocity + n * speed;
    FinishParticle(rand, p, s.rotation);
}

void MeshParticleEmitter::SetupParticles(
    ParticleArrayLegacy& particles, const Vector3f& velocity, const Matrix3x3f& rotation, size_t firstIndex)
{
    Rand& rand = g_MeshEmitterRandom;
    const float dt = GetFrameDeltaTime();
    Surface s;
    s.rotation = rotation;
    // Stays the identity when there is no GameObject or no Transform.
    s.scale.SetIdentity();
    if (GetGameObjectPtr() != nullptr)
        if (Transform* transform = GetGameObject().QueryComponent<Transform>())
            transform->GetWorldScaleMatrix(s.scale);
    Matrix3x3f scale3;
    Matrix4x4fToMatrix3x3(s.scale, scale3);
    s.normalMatrix = rotation;
    s.normalMatrix *= scale3;
    Matrix3x3InvertTranspose(s.normalMatrix);

    Mesh* mesh = m_Mesh.Dereference();
    // An index in the first submesh is required even for the modes that only pick vertices.
    bool usable = mesh != nullptr && mesh->GetSubMeshCount() > 0 && mesh->GetSubMesh(0).indexCount > 0;
    if (usable)
    {
        const VertexData& data = mesh->GetVertexData();
        s.vertexCount = mesh->GetVertexCount();
        s.hasPositions = FloatChannel(data, kShaderChannelVertex, s.positions);
        s.hasNormals = FloatChannel(data, kShaderChannelNormal, s.normals);
        s.indices = mesh->GetSubMeshIndices(0);
        s.indexCount = mesh->GetSubMesh(0).indexCount;
        s.topology = mesh->GetSubMesh(0).topology;
        // Nothing to read: such a mesh takes the path without one.
        usable = s.hasPositions;
    }
    const Vector3f origin(0, 0, 0);
    auto fromVertex = [&](Particle& p, uint32_t v) {
        const Vector3f normal = s.hasNormals ? ReadVector(s.normals, v) : Vector3f(0, 0, 0);
        InitParticleAt(p, s, ReadVector(s.positions, v), s.hasNormals ? &normal : nullptr, velocity, dt);
    };
    auto atEmitter = [&](Particle& p) { InitParticleAt(p, s, origin, nullptr, velocity, dt); };
    auto corner = [&](uint16_t index) { return index < s.vertexCount; };
    // Interpolates the corners (a, b, c) with two weight draws.
    auto fromTriangle = [&](Particle& p, uint16_t i0, uint16_t i1, uint16_t i2) {
        float a = rand.GetFloat();
        float b = rand.GetFloat();
        // Two draws cover a square, of which half lies outside the triangle; that half is folded
        // back. Draws of 0.7 and 0.6 become 0.3 and 0.4, leaving c = 0.3 instead of -0.3.
        if (a + b > 1.0f)
        {
            a = 1.0f - a;
            b = 1.0f - b;
        }
        const float c = 1.0f - a - b;
        const Vector3f point =
            ReadVector(s.positions, i0) * a + ReadVector(s.positions, i1) * b + ReadVector(s.positions, i2) * c;
        // The blend need not have length 1; InitParticleAt normalises it.
        Vector3f normal;
        if (s.hasNormals)
            normal = ReadVector(s.normals, i0) * a + ReadVector(s.normals, i1) * b + ReadVector(s.normals, i2) * c;
        InitParticleAt(p, s, point, s.hasNormals ? &normal : nullptr, velocity, dt);
    };

    // A strip is usable when one of its triangles is neither degenerate nor
    // names a missing vertex; found in one pass.
    auto stripTriangleUsable = [&](uint32_t i) {
        // i names the last corner, so it must be at least 2.
        const uint16_t a = s.indices[i - 2], b = s.indices[i - 1], c = s.indices[i];
        return a != b && b != c && a != c && corner(a) && corner(b) && corner(c);
    };
    bool stripUsable = false;
    if (usable && s.indices != nullptr && s.topology == kMeshTopologyTriangleStrip && s.indexCount >= 3)
    {
        // Searched once before the loop, because the walk for a particle further down relies on
        // there being a triangle to find.
        for (uint32_t i = 2; i < s.indexCount && !stripUsable; ++i)
            stripUsable = stripTriangleUsable(i);
    }
    // Whole triangles only: 8 indices make 2, and the last two indices are ignored.
    const uint32_t triangleCount = s.indices != nullptr ? s.indexCount / 3 : 0;

    for (size_t k = firstIndex; k < particles.size(); ++k)
    {
        Particle& p = particles[k];
        if (!usable)
        {
            InitParticleEnergy(rand, p, dt);
            atEmitter(p);
        }
        else if (m_Systematic)
        {
            if (s.vertexCount == 0)
                break;
            // The cursor outlives a change of mesh, so it may lie past the end of a smaller one
            // and then starts over.
            if (m_VertexIndex < 0 || uint32_t(m_VertexIndex) >= s.vertexCount)
                m_VertexIndex = 0;
            InitParticleEnergy(rand, p, dt);
            fromVertex(p, uint32_t(m_VertexIndex));
            m_VertexIndex = uint32_t(m_VertexIndex) + 1 >= s.vertexCount ? 0 : m_VertexIndex + 1;
        }
        else if (m_InterpolateTriangles)
        {
            if (s.topology == kMeshTopologyTriangleStrip)
            {
                InitParticleEnergy(rand, p, dt);
                if (!stripUsable)
                {
                    atEmitter(p);
                }
                else
                {
                    // Gives 2 to indexCount - 1. A usable strip has at least 3 indices, so the
                    // divisor is not zero.
                    uint32_t i = 2 + rand.Get() % (s.indexCount - 2);
                    if (!stripTriangleUsable(i))
                    {
                        // Picked again, then walked forward; past the end the
                        // walk goes on from the strip's start, so it ends at
                        // the usable triangle the check above found.
                        i = 2 + rand.Get() % (s.indexCount - 2);
                        for (uint32_t step = 0; step < s.indexCount && !stripTriangleUsable(i); ++step)
                            i = i + 1 < s.indexCount ? i + 1 : 2;
                    }
                    fromTriangle(p, s.indices[i - 2], s.indices[i - 1], s.indices[i]);
                }
            }
            else if (s.topology == kMeshTopologyTriangles)
            {
                InitParticleEnergy(rand, p, dt);
                if (triangleCount == 0)
                {
                    atEmitter(p);
                }
                else
                {
                    // Unlike in a strip, there is no second pick: a triangle naming a missing
                    // vertex sends the particle to the emitter, and a degenerate one is accepted.
                    const uint32_t t = rand.Get() % triangleCount;
                    const uint16_t a = s.indices[3 * t], b = s.indices[3 * t + 1], c = s.indices[3 * t + 2];
                    if (corner(a) && corner(b) && corner(c))
                        fromTriangle(p, a, b, c);
                    else
                        atEmitter(p);
                }
            }
            // Other topologies leave the records as they were made: empty.
        }
        else
        {
            if (s.vertexCount == 0)
                break;
            // Here the vertex is drawn before the energy, while the triangle modes draw the energy
            // first. Swapping the two would hand each draw to the other use.
            const uint32_t v = rand.Get() % s.vertexCount;
            InitParticleEnergy(rand, p, dt);
            fromVertex(p, v);
        }
        GetInfo().Grow(p.position);
    }
}
