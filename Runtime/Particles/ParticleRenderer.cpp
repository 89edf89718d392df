/*
 * Turns the emitter's particles into camera-facing, stretched or axis-aligned quads and draws them
 * through the device's dynamic vertex buffer. NotifyParticlesChanged only marks the renderer;
 * RefreshSceneRegistration then sets its visibility, and UpdateTransformInfo derives the boxes
 * from the emitter's bounds. Render builds a view matrix for the particles' space, has
 * MakeDrawParameters work out the axes and the size limit, and lets GenerateVertices write
 * view-space corners. It works on the emitter's own array, so the sorted mode reorders that array
 * in place.
 */
#include "Runtime/Particles/ParticleRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Particles/ParticleRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ParticleRenderer, nullptr, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ParticleRenderer)

namespace ParticleRendererDetail
{
// View depths of the sorted mode, shared by every legacy renderer.
std::vector<float> g_SortDepths;

Vector3f UnitOrZeroLegacy(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}

const Matrix4x4f& IdentityMatrix()
{
    static const Matrix4x4f m = [] {
        Matrix4x4f identity;
        identity.SetIdentity();
        return identity;
    }();
    return m;
}
}
using namespace ParticleRendererDetail;

ParticleRenderer::ParticleRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererParticle, label, mode)
{
    // Stays hidden until RefreshSceneRegistration finds an emitter with particles.
    SetVisible(false);
}

ParticleRenderer::~ParticleRenderer() = default;

ParticleEmitter* ParticleRenderer::GetEmitter()
{
    GameObject* go = GetGameObjectPtr();
    return go != nullptr ? go->QueryComponent<ParticleEmitter>() : nullptr;
}

void ParticleRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    BuildUVTiles();
}

void ParticleRenderer::CheckConsistency()
{
    Super::CheckConsistency();
    if (!(m_MaxParticleSize > 0.0f))
        m_MaxParticleSize = 0.0f;
    if (m_UVAnimation.xTile < 2)
        m_UVAnimation.xTile = 1;
    if (m_UVAnimation.yTile < 2)
        m_UVAnimation.yTile = 1;
    if (!(m_UVAnimation.cycles > 0.0f))
        m_UVAnimation.cycles = 0.0f;
}

void ParticleRenderer::Reset()
{
    Super::Reset();
    m_StretchParticles = kLegacyBillboard;
    m_LengthScale = 2.0f;
    m_VelocityScale = 0.0f;
    m_MaxParticleSize = 0.25f;
    m_UVAnimation = UVAnimation();
    m_CameraVelocityScale = 0.0f;
}

// Cuts the texture into xTile by yTile rectangles, row by row from the high-v end. In a 4 by 2
// sheet tile 5 is column 1, row 1: x = 0.25, y = 1 - 0.5 - 0.5 = 0. A 1 by 1 or oversized sheet
// leaves the list empty, which GenerateVertices reads as the whole texture. The count is taken in
// 64 bits so that the product of two ints can't wrap.
void ParticleRenderer::BuildUVTiles()
{
    m_UVAnimation.xTile = std::max(1, m_UVAnimation.xTile);
    m_UVAnimation.yTile = std::max(1, m_UVAnimation.yTile);
    m_UVTiles.clear();
    const uint64_t x = uint64_t(m_UVAnimation.xTile);
    const uint64_t y = uint64_t(m_UVAnimation.yTile);
    const uint64_t count = x * y;
    if (count <= 1)
        return;
    if (count > kMaxLegacySheetTiles)
    {
        LogStringObject("A particle renderer's sheet has more than 65536 tiles; it has none.", GetInstanceID());
        return;
    }
    m_UVTiles.resize(size_t(count));
    for (uint64_t i = 0; i < count; ++i)
    {
        Rectf& r = m_UVTiles[size_t(i)];
        r.width = 1.0f / float(x);
        r.height = 1.0f / float(y);
        r.x = float(i % x) / float(x);
        r.y = 1.0f - 1.0f / float(y) - float(i / x) / float(y);
    }
}

void ParticleRenderer::SetUVAnimationXTile(int n)
{
    n = std::max(1, n);
    // Returning early leaves rectangles from SetUVTiles in place; a changed count replaces them.
    if (n == m_UVAnimation.xTile)
        return;
    m_UVAnimation.xTile = n;
    BuildUVTiles();
}

void ParticleRenderer::SetUVAnimationYTile(int n)
{
    n = std::max(1, n);
    if (n == m_UVAnimation.yTile)
        return;
    m_UVAnimation.yTile = n;
    BuildUVTiles();
}

void ParticleRenderer::SetUVAnimationCycles(float cycles)
{
    const float c = cycles > 0.0f ? cycles : 0.0f;
    if (c != m_UVAnimation.cycles)
        m_UVAnimation.cycles = c;
}

// Copies the rectangles in. A null array, a count of 0 or less, or too many leaves no tiles, so
// the whole texture is drawn.
void ParticleRenderer::SetUVTiles(const Rectf* rects, int count)
{
    m_UVTiles.clear();
    if (rects == nullptr || count <= 0 || uint64_t(count) > kMaxLegacySheetTiles)
        return;
    m_UVTiles.assign(rects, rects + count);
}

void ParticleRenderer::NotifyParticlesChanged()
{
    SetPendingSceneRefresh(true);
}

void ParticleRenderer::RefreshSceneRegistration()
{
    if (ParticleEmitter* emitter = GetEmitter())
    {
        const bool any = emitter->GetParticleCount() > 0;
        SetVisible(any);
        if (any)
            BoundsChanged();
    }
    else
    {
        SetPendingSceneRefresh(false);
    }
    Super::RefreshSceneRegistration();
}

void ParticleRenderer::UpdateTransformInfo()
{
    Transform* transform = GetTransformForRendering();
    if (transform == nullptr)
        return;
    transform->ComputeLocalToWorldMatrix(m_WorldMatrix);
    m_TransformType = 0;
    m_InvScale = 1.0f;
    ParticleEmitter* emitter = GetEmitter();
    if (emitter == nullptr || emitter->GetParticleCount() == 0)
    {
        // With no particles the emitter's bounds may still be the inverted infinite box, which
        // must not reach the arithmetic below.
        m_LocalAABB = AABB();
        m_WorldAABB = AABB();
        return;
    }
    const ParticleEmitterInfo& info = emitter->GetInfo();
    Vector3f lo = info.aabbMin;
    Vector3f hi = info.aabbMax;
    if (m_StretchParticles == kLegacyTailStretched)
    {
        for (const Particle& p : emitter->GetParticles())
        {
            const float v2 = SqrMagnitude(p.velocity);
            if (!(v2 > 0.00001f))
                continue;
            // The drawn strip reaches behind the particle, while the emitter's bounds hold
            // positions only. Velocity 4, size 0.5, length scale 2 and velocity scale 0 give a
            // factor of 0.25, so the tail is 1 long.
            const Vector3f tail = p.position - p.velocity * (m_VelocityScale + m_LengthScale * p.size / std::sqrt(v2));
            lo = Vector3f(std::min(lo.x, tail.x), std::min(lo.y, tail.y), std::min(lo.z, tail.z));
            hi = Vector3f(std::max(hi.x, tail.x), std::max(hi.y, tail.y), std::max(hi.z, tail.z));
        }
    }
    // Half the diagonal of a square of side 1 is 0.7071, so a square of this size fits at any
    // rotation.
    const float margin = info.maxParticleSize * 0.70710677f;
    lo -= Vector3f(margin, margin, margin);
    hi += Vector3f(margin, margin, margin);
    const AABB box = AABB::FromMinMax(lo, hi);
    // The transform's scale isn't applied to particle positions, in Render either, so the boxes
    // are converted with the rigid matrix.
    const Matrix4x4f rigid = transform->GetLocalToWorldMatrixNoScale();
    if (info.useWorldSpace)
    {
        m_WorldAABB = box;
        Matrix4x4f inverse;
        InvertMatrix4x4Affine(rigid, inverse);
        m_LocalAABB = TransformAABBFast(box, inverse);
    }
    else
    {
        m_LocalAABB = box;
        m_WorldAABB = TransformAABBFast(box, rigid);
    }
}

LegacyParticleDrawParameters ParticleRenderer::MakeDrawParameters(
    const Camera* camera, const Matrix4x4f& view, const Vector3f& cameraVelocity) const
{
    LegacyParticleDrawParameters p;
    p.view = view;
    p.cameraVelocity = cameraVelocity;
    if (m_StretchParticles == kLegacyHorizontalBillboard)
    {
        p.axisA = Vector3f(0, 0, 1);
        p.axisB = Vector3f(1, 0, 0);
    }
    else if (m_StretchParticles == kLegacyVerticalBillboard && camera != nullptr)
    {
        const Transform* t = camera->GetGameObjectPtr() != nullptr
            ? const_cast<Camera*>(camera)->GetGameObject().QueryComponent<Transform>()
            : nullptr;
        const Vector3f f = t != nullptr ? RotateVectorByQuat(t->GetRotation(), Vector3f(0, 0, 1)) : Vector3f(0, 0, 1);
        // The camera's right, flattened onto the ground: forward (0, 0, 1) gives (1, 0, 0).
        // Looking straight up or down gives zero, and the quads collapse to no width.
        p.axisB = UnitOrZeroLegacy(Vector3f(f.z, 0, -f.x));
        p.axisA = Vector3f(0, 1, 0);
    }
    if (camera != nullptr)
    {
        // The size limit is a line in view-space z, which is negative in front of the camera. Far
        // 1000, a width there of 2000 and a maximum of 0.25 give a slope of -0.5: at z = -10 the
        // limit is 5, a quarter of the 20 visible there. An orthographic view is equally wide at
        // any depth, so a constant is enough.
        const float f = camera->GetFarPlaneWorldWidth();
        if (camera->GetOrthographic())
            p.sizeOffset = f * m_MaxParticleSize;
        else if (camera->GetFar() != 0.0f)
            p.sizeSlope = -(f * m_MaxParticleSize) / camera->GetFar();
    }
    return p;
}

// Writes four vertices for each particle, so out needs room for 4 * particles.size(). The array
// may change in order, but not in size.
void ParticleRenderer::GenerateVertices(
    LegacyParticleVertex* out, ParticleArrayLegacy& particles, const LegacyParticleDrawParameters& dp) const
{
    const Matrix4x4f& V = dp.view;
    const int mode = m_StretchParticles;
    if (mode == kLegacySortedBillboard && particles.size() > 1)
    {
        // Farthest first, by neighbour exchanges (little work when the order
        // barely changed since the last frame).
        const Vector3f row(V.Get(2, 0), V.Get(2, 1), V.Get(2, 2));
        g_SortDepths.resize(particles.size());
        // The view's translation is left out, as it shifts every depth alike. Lower values lie
        // farther away.
        for (size_t i = 0; i < particles.size(); ++i)
            g_SortDepths[i] = Dot(row, particles[i].position);
        // A swap steps back one place to compare again. Depths -2, -5, -3 become -5, -2, -3 and
        // then -5, -3, -2. The particles are swapped along with their depths, so the emitter keeps
        // the order for the next frame.
        for (size_t i = 1; i < particles.size();)
        {
            if (i > 0 && g_SortDepths[i] < g_SortDepths[i - 1])
            {
                std::swap(g_SortDepths[i], g_SortDepths[i - 1]);
                std::swap(particles[i], particles[i - 1]);
                --i;
                // The front element has no left neighbour to compare with.
                if (i == 0)
                    i = 1;
            }
            else
            {
                ++i;
            }
        }
    }
    auto limit = [&](float z) { return dp.sizeSlope * z + dp.sizeOffset; };
    const size_t tileCount = m_UVTiles.size();
    const float frames = tileCount >= 1 ? float(SaturatingFloatToInt(float(tileCount) * m_UVAnimation.cycles)) : 0.0f;
    for (size_t i = 0; i < particles.size(); ++i)
    {
        const Particle& particle = particles[i];
        Rectf uv(0.0f, 0.0f, 1.0f, 1.0f);
        if (tileCount >= 1)
        {
            // The share of life left. New particles hold slightly more energy than startEnergy,
            // hence the clamp at 1.
            float life = particle.startEnergy != 0.0f ? particle.energy / particle.startEnergy : 0.0f;
            life = life > 0.0f ? std::min(life, 1.0f) : 0.0f;
            // With 8 tiles and 2 cycles, frames is 16; a quarter of life left gives frame 12,
            // which the modulo turns into tile 4.
            const int frame = SaturatingFloatToInt((1.0f - life) * frames);
            uv = m_UVTiles[size_t(std::max(0, frame)) % tileCount];
        }
        const Vector3f& p = particle.position;
        const Vector3f P = V.MultiplyPoint3(p);
        const float s = particle.size;
        const float theta = particle.rotation;
        // A mode without a case keeps these zeros: a quad without area that still fills its four
        // vertices.
        Vector3f C[4] = {Vector3f(0, 0, 0), Vector3f(0, 0, 0), Vector3f(0, 0, 0), Vector3f(0, 0, 0)};
        switch (mode)
        {
        case kLegacyBillboard:
        case kLegacySortedBillboard:
        {
            const float h = std::min(s, limit(P.z)) * 0.5f;
            if (theta == 0.0f)
            {
                C[0] = P + Vector3f(-h, h, 0);
                C[1] = P + Vector3f(h, h, 0);
                C[2] = P + Vector3f(h, -h, 0);
                C[3] = P + Vector3f(-h, -h, 0);
            }
            else
            {
                const float c = std::cos(theta), sn = std::sin(theta);
                // a and b are the first two corners turned clockwise by theta; at 0 they equal
                // (-h, h) and (h, h). The other two corners mirror them through the centre.
                const Vector3f a = Vector3f(sn - c, sn + c, 0) * h;
                const Vector3f b = Vector3f(sn + c, c - sn, 0) * h;
                C[0] = P + a;
                C[1] = P + b;
                C[2] = P - a;
                C[3] = P - b;
            }
            break;
        }
        case kLegacyStretched:
        case kLegacyTailStretched:
        {
            const Vector3f W = particle.velocity - dp.cameraVelocity * m_CameraVelocityScale;
            const float w2 = SqrMagnitude(W);
            // W * k is the velocity times m_VelocityScale plus m_LengthScale sizes along its
            // direction. Near-zero speeds get no stretch, which avoids dividing by zero.
            const float k = w2 > 0.00001f ? m_VelocityScale + m_LengthScale * s / std::sqrt(w2) : 0.0f;
            if (mode == kLegacyStretched)
            {
                const Vector3f Q = V.MultiplyPoint3(p + W * k);
                const float h = std::min(s, limit(Q.z)) * 0.5f;
                float dx = Q.x - P.x, dy = Q.y - P.y;
                float dl2 = dx * dx + dy * dy;
                if (dl2 < 0.00001f)
                {
                    dx = 1.0f;
                    dy = 0.0f;
                    dl2 = 1.0f;
                }
                const float dl = std::sqrt(dl2);
                const Vector3f o = Vector3f(-dy, dx, 0) * (h / dl);
                C[0] = P + o;
                C[1] = Q + o;
                C[2] = Q - o;
                C[3] = P - o;
            }
            else
            {
                const Vector3f T = V.MultiplyPoint3(p - W * k);
                const Vector3f S = P - T;
                // The cross product of the eye-to-particle vector and the tail, without its z, so
                // the width runs across the tail as seen from the view origin. A tail pointing at
                // the eye gives zero, and the strip vanishes.
                const Vector3f D = UnitOrZeroLegacy(Vector3f(P.y * S.z - P.z * S.y, P.z * S.x - P.x * S.z, 0));
                const float h = std::min(s, limit(T.z)) * 0.5f;
                C[0] = P + D * h;
                C[1] = T + D * h;
                C[2] = T - D * h;
                C[3] = P - D * h;
            }
            break;
        }
        case kLegacyHorizontalBillboard:
        case kLegacyVerticalBillboard:
        {
            const Vector3f& A = dp.axisA;
            const Vector3f& B = dp.axisB;
            if (theta == 0.0f)
            {
                const float h = std::min(s, limit(P.z - 0.70710677f * s)) * 0.5f;
                C[0] = V.MultiplyPoint3(p + A * h - B * h);
                C[1] = V.MultiplyPoint3(p + A * h + B * h);
                C[2] = V.MultiplyPoint3(p - A * h + B * h);
                C[3] = V.MultiplyPoint3(p - A * h - B * h);
            }
            else
            {
                const float h = std::min(s, limit(P.z)) * 0.5f;
                const float c = std::cos(theta), sn = std::sin(theta);
                const Vector3f a = (B * c + A * sn) * h;
                const Vector3f b = (A * c - B * sn) * h;
                C[0] = V.MultiplyPoint3(p + a);
                C[1] = V.MultiplyPoint3(p + b);
                C[2] = V.MultiplyPoint3(p - a);
                C[3] = V.MultiplyPoint3(p - b);
            }
            break;
        }
        default:
            break;
        }
        // C[0] takes the tile's left, high-v corner and the others follow around the quad.
        const float u[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
        const float v[4] = {uv.y + uv.height, uv.y + uv.height, uv.y, uv.y};
        for (int k = 0; k < 4; ++k)
        {
            LegacyParticleVertex& vertex = out[4 * i + size_t(k)];
            vertex.position = C[k];
            vertex.normal = Vector3f(0, 0, 1);
            vertex.color = particle.color;
            vertex.uv[0] = u[k];
            vertex.uv[1] = v[k];
        }
    }
}

void ParticleRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    ParticleEmitter* emitter = GetEmitter();
    if (emitter == nullptr || emitter->GetParticleCount() == 0)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    const Camera* camera = GetCurrentCamera();
    Matrix4x4f view = device->GetViewMatrix();
    Vector3f cameraVelocity = camera != nullptr ? camera->GetVelocity() : Vector3f(0, 0, 0);
    // Local-space particles get the transform folded into the view. The camera velocity is turned
    // into the same space because it is subtracted from particle velocities.
    if (!emitter->GetInfo().useWorldSpace)
    {
        if (Transform* transform = GetTransformForRendering())
        {
            const Matrix4x4f rigid = transform->GetLocalToWorldMatrixNoScale();
            Matrix4x4f product;
            MultiplyMatrices4x4(&view, &rigid, &product);
            view = product;
            cameraVelocity = transform->InverseTransformDirection(cameraVelocity);
        }
    }
    const LegacyParticleDrawParameters parameters = MakeDrawParameters(camera, view, cameraVelocity);
    ParticleArrayLegacy& particles = emitter->GetParticles();
    const uint32_t vertexCount = uint32_t(particles.size() * 4);
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(kLegacyParticleChannelMask, vertexCount, 0, kPrimitiveQuads, &vertices, &indices))
        return;
    GenerateVertices(static_cast<LegacyParticleVertex*>(vertices), particles, parameters);
    vbo->ReleaseChunk(vertexCount, 0);
    const Matrix4x4f saved = device->GetViewMatrix();
    // The vertices are already in view space, so both matrices have to be identity for the draw.
    // The view matrix is put back afterwards for whatever is drawn next.
    device->SetViewMatrix(IdentityMatrix().GetPtr());
    device->SetWorldMatrix(IdentityMatrix().GetPtr());
    ApplyCustomProperties(*device);
    vbo->DrawChunk(channels);
    device->SetViewMatrix(saved.GetPtr());
}
