/*
 * Draws visible renderers a second time with the projector's material. AddToManager registers the
 * projector at a queue, and the scene manager later calls RenderRenderable with the cull results.
 * That call builds the matrices once through ComputeDrawParameters, then filters the visible nodes
 * by frustum and layer and multiplies the matrices by each renderer's world matrix.
 * CheckConsistency keeps the clip planes and lens values apart from the zeros that the matrix code
 * would divide by.
 */
#include "Runtime/Graphics/Scene/Projector.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Scene/CullResults.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Projector, &Projector::InitializeClass, nullptr, &Projector::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Projector)

namespace ProjectorDetail
{
Matrix4x4f Translation(float x, float y, float z)
{
    Matrix4x4f m;
    m.SetIdentity();
    m.Get(0, 3) = x;
    m.Get(1, 3) = y;
    m.Get(2, 3) = z;
    return m;
}

Matrix4x4f Scale(float x, float y, float z)
{
    Matrix4x4f m;
    m.SetIdentity();
    m.Get(0, 0) = x;
    m.Get(1, 1) = y;
    m.Get(2, 2) = z;
    return m;
}

// Translations sit in column 3, so points are column vectors and a product applies its rightmost
// matrix first.
Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    MultiplyMatrices4x4(&a, &b, &out);
    return out;
}

// Keeps the sign of tiny negative values; an exact 0 becomes +1e-8.
float AwayFromZero(float v)
{
    if (std::fabs(v) < 1e-8f)
        return v < 0.0f ? -1e-8f : 1e-8f;
    return v;
}
} // namespace ProjectorDetail
using namespace ProjectorDetail;

Projector::Projector(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

// The manager was handed a reference to this object, so a projector still registered has to take
// itself out before it goes.
Projector::~Projector()
{
    if (m_RegisteredQueue != -1)
    {
        if (SceneRenderManager* scene = GetSceneRenderManagerPtr())
            scene->RemoveRenderQueueCallback(*this);
    }
}

void Projector::InitializeClass()
{
    if (GetFieldNameConversionRegistry() != nullptr)
        RegisterSystemFieldNameConversionsOfClass("Projector");
}

void Projector::CleanupClass() {}

void Projector::Reset()
{
    Super::Reset();
    m_NearClipPlane = 0.1f;
    m_FarClipPlane = 100.0f;
    m_FieldOfView = 60.0f;
    m_AspectRatio = 1.0f;
    m_Orthographic = false;
    m_OrthographicSize = 10.0f;
    m_IgnoreLayers.m_Bits = 0;
    m_Material = PPtr<Material>();
}

void Projector::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_Orthographic)
    {
        // An orthographic projector may have a negative near plane or a far plane before the near
        // one; only a gap of 0.01 is enforced, on the side far already lies. Near 5 with far 4.995
        // gives far 4.99, and equal planes give 5.01.
        if (std::fabs(m_FarClipPlane - m_NearClipPlane) < 0.01f)
            m_FarClipPlane = m_FarClipPlane >= m_NearClipPlane ? m_NearClipPlane + 0.01f : m_NearClipPlane - 0.01f;
    }
    else
    {
        // Near is settled first because the lower bound of far is derived from it.
        m_NearClipPlane = std::max(m_NearClipPlane, 0.01f);
        m_FarClipPlane = std::max(m_FarClipPlane, m_NearClipPlane + 0.01f);
    }
    m_FieldOfView = AwayFromZero(m_FieldOfView);
    m_AspectRatio = AwayFromZero(m_AspectRatio);
    m_OrthographicSize = AwayFromZero(m_OrthographicSize);
}

void Projector::AddToManager()
{
    SceneRenderManager* scene = GetSceneRenderManagerPtr();
    if (scene == nullptr)
        return;
    // Removing first lets a repeated call move the projector to its material's present queue
    // instead of registering it twice.
    scene->RemoveRenderQueueCallback(*this);
    const Material* material = m_Material;
    int queue = material != nullptr ? material->GetRenderQueue() : 2501;
    if (queue == 2000)
        queue = 2501;
    scene->AddRenderQueueCallback(*this, queue);
    m_RegisteredQueue = queue;
}

void Projector::RemoveFromManager()
{
    if (SceneRenderManager* scene = GetSceneRenderManagerPtr())
        scene->RemoveRenderQueueCallback(*this);
    // Cleared even without a manager, so the destructor has nothing left to remove.
    m_RegisteredQueue = -1;
}

// Builds world-space matrices; the caller multiplies them by each renderer's world matrix. Without
// a transform the view stays identity, which puts the projector at the origin. The view leaves out
// the transform's scale, so scaling the object does not resize the projection.
void Projector::ComputeDrawParameters(Material* material, ProjectorDrawParameters& out) const
{
    Matrix4x4f view;
    view.SetIdentity();
    GameObject* gameObject = GetGameObjectPtr();
    if (Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr)
        view = transform->GetWorldToLocalMatrixNoScale();
    const float near = m_NearClipPlane;
    const float far = m_FarClipPlane;
    Matrix4x4f projection;
    if (m_Orthographic)
    {
        const float w = m_OrthographicSize * m_AspectRatio;
        projection.SetOrtho(-w, w, -m_OrthographicSize, m_OrthographicSize, near, far);
    }
    else
        projection.SetPerspective(m_FieldOfView, m_AspectRatio, near, far);
    // Moves depth (z) into x, so a shader can use it as the horizontal texture coordinate.
    Matrix4x4f depthToX;
    depthToX.SetIdentity();
    depthToX.Get(0, 0) = 0.0f;
    depthToX.Get(0, 2) = 1.0f;
    const Matrix4x4f flip = Scale(1, 1, -1);
    // Read from the right: halving x and y makes the projected range -0.5 to 0.5 after the divide
    // by w, and the last translation shifts it to 0 to 1. The flip negates z, as the projector
    // looks along positive z in its own space.
    out.projector = Translation(0.5f, 0.5f, 0) * projection * flip * Scale(0.5f, 0.5f, 1) * view;
    // Depth as a fraction of far: with near 1 and far 5, a point at depth 3 gets 0.6.
    out.distance = depthToX * Scale(1 / far, 1 / far, 1 / far) * view;
    const float range = 1 / (far - near);
    // Depth between the planes, 0 at near and 1 at far: the same point gets (3 - 1) / 4 = 0.5.
    out.clip = depthToX * Scale(range, range, range) * Translation(-near, -near, -near) * view;
    // Without the texture scale and offset, so that the culling planes can be extracted from it.
    out.frustum = projection * flip * view;
    out.material = material;
    out.shader = material != nullptr ? material->GetShaderOrDefault() : nullptr;
    const Prismol::RuntimeShader* runtime = out.shader != nullptr ? out.shader->GetRuntimeShader() : nullptr;
    // Only the first subshader is drawn; a count of 0 makes the pass loop draw nothing.
    out.passCount = runtime != nullptr && !runtime->subShaders.empty() ? int(runtime->subShaders[0]->passes.size()) : 0;
}

void Projector::RenderRenderable(const CullResults& results)
{
    Material* material = m_Material;
    if (material == nullptr || results.replacementShader != nullptr)
        return;
    const Camera* camera = GetCurrentCamera();
    GameObject* gameObject = GetGameObjectPtr();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (camera == nullptr || gameObject == nullptr || device == nullptr)
        return;
    // This is the projector's own layer against the camera's mask. Layers from 32 up have no bit,
    // and shifting by them would be undefined.
    const uint32_t layer = gameObject->GetLayer();
    if (layer >= 32 || (camera->GetCullingMask() & (1u << layer)) == 0)
        return;

    // The loop below changes the world matrix, so both matrices are saved here and put back for
    // whatever renders next.
    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedWorld = device->GetWorldMatrix();
    ProjectorDrawParameters parameters;
    ComputeDrawParameters(material, parameters);
    Plane planes[6];
    // The frustum matrix starts from world space, so the planes can be tested against world bounds
    // directly.
    ExtractProjectionPlanes(parameters.frustum, planes);
    BuiltinShaderValues& builtins = device->GetBuiltinParamValues();
    for (const VisibleNode& node : results.visibleNodes)
    {
        BaseRenderer* renderer = node.renderer;
        if (renderer == nullptr || !IntersectAABBPlaneBounds(node.worldAABB, planes, 6))
            continue;
        const int rendererLayer = renderer->GetLayer();
        // A set bit means skip: a mask of 5 leaves out layers 0 and 2. A renderer whose layer lies
        // outside 0 to 31 cannot be ignored.
        if (rendererLayer >= 0 && rendererLayer < 32 && (m_IgnoreLayers.m_Bits & (1u << rendererLayer)) != 0)
            continue;
        // Brings the renderer's matrix up to date when it is stale.
        renderer->GetWorldAABB();
        const Matrix4x4f& world = renderer->GetWorldMatrix();
        builtins.SetMatrix(BuiltinShaderParam::kMatrixProjector, parameters.projector * world);
        builtins.SetMatrix(BuiltinShaderParam::kMatrixProjectorDistance, parameters.distance * world);
        builtins.SetMatrix(BuiltinShaderParam::kMatrixProjectorClip, parameters.clip * world);
        SetWorldMatrixAndTransformType(world, renderer->GetTransformType());
        for (int pass = 0; pass < parameters.passCount; ++pass)
        {
            const VertexChannelMap* channels = material->SetPass(pass);
            if (channels == nullptr)
                continue;
            for (int slot = 0; slot < renderer->GetMaterialCount(); ++slot)
            {
                const Material* own = renderer->GetMaterial(slot);
                const Shader* shader = own != nullptr ? own->GetShaderOrDefault() : nullptr;
                const Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
                // Only the slot whose own shader opts out is skipped; the renderer's other slots
                // are still drawn. The slot's material is consulted for this alone, as the pass in
                // effect is the projector's.
                if (runtime != nullptr && runtime->ignoreProjector)
                    continue;
                renderer->Render(renderer->GetSubsetIndex(slot), *channels);
            }
        }
    }
    device->SetViewMatrix(savedView.GetPtr());
    device->SetWorldMatrix(savedWorld.GetPtr());
}
