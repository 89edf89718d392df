/*
 * Answers the engine's rendering requests by passing them to whichever subsystem owns the work:
 * the render texture pool, screen manager, scene, cameras, particle hooks, meshes and skinned
 * renderers. The object holds no state of its own; the methods look up their target at the time of
 * the call, and many do nothing or return a neutral value when it does not exist yet. Callers hand
 * over general Object, Component or GameObject references, so the mesh and renderer methods find
 * or check the concrete class before they cast.
 */
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Core/Transform/Transform.h"
#include <cstring>
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/GameObjects/GameObject.h"

#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Screenshot/Screenshot.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

GraphicsRenderingServices& GetGraphicsRenderingServices()
{
    // Built at the first call, so it does not depend on the order in which static objects of other
    // sources are initialised.
    static GraphicsRenderingServices services;
    return services;
}

// The leading :: in the body is essential: the member hides the global function of the same name,
// and without it the method would call itself without end. The other forwarders written this way
// rely on the same thing.
void GraphicsRenderingServices::CreateTemporaryRenderTexturePool()
{
    ::CreateTemporaryRenderTexturePool();
}

void GraphicsRenderingServices::DestroyTemporaryRenderTexturePool()
{
    ::DestroyTemporaryRenderTexturePool();
}

void GraphicsRenderingServices::ReleaseAllTemporaryRenderTextures()
{
    if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
        pool->DestroyAll();
}

void GraphicsRenderingServices::GarbageCollectTemporaryRenderTextures(int frames)
{
    if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
        pool->GarbageCollect(frames);
}

void GraphicsRenderingServices::CreateScreenManager()
{
    InitScreenManager();
}

void GraphicsRenderingServices::DestroyScreenManager()
{
    CleanupScreenManager();
}

// False covers two cases the caller cannot tell apart: there is no screen manager, or its Update
// returned false.
bool GraphicsRenderingServices::ApplyPendingScreenRequests()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != nullptr && screen->Update();
}

void GraphicsRenderingServices::UpdateProceduralMaterials()
{
    if (SubstanceSystem* system = GetSubstanceSystem())
        system->Update(false);
}

void GraphicsRenderingServices::UpdateAllSkinnedMeshes()
{
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes();
}

// The hook table is filled by the particle module, so an entry may still be null. The three
// particle steps test their own entry separately, and a partly filled table works.
void GraphicsRenderingServices::BeginUpdateAllParticleSystems()
{
    if (GetParticleFrameHooks().beginUpdateAll != nullptr)
        GetParticleFrameHooks().beginUpdateAll();
}

void GraphicsRenderingServices::UpdateLegacyParticles()
{
    if (GetParticleFrameHooks().updateLegacyAll != nullptr)
        GetParticleFrameHooks().updateLegacyAll();
}

void GraphicsRenderingServices::EndUpdateAllParticleSystems()
{
    if (GetParticleFrameHooks().endUpdateAll != nullptr)
        GetParticleFrameHooks().endUpdateAll();
}

void GraphicsRenderingServices::UpdateAllRenderers()
{
    ::UpdateAllRenderers();
}

// Frames may be requested before the graphics settings class has created the manager or after it
// has destroyed it; then no camera is drawn.
void GraphicsRenderingServices::RenderCameras()
{
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->RenderCameras();
}

void GraphicsRenderingServices::RenderSecondCameraPass()
{
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->RenderScreenCameras();
}

void GraphicsRenderingServices::ApplyPendingSceneChanges()
{
    GetScene().BeginFrameVisibility();
}

void GraphicsRenderingServices::SceneEndOfFrame()
{
    // Removals deferred by a cull that did not release its lock happen now;
    // the frame's transient renderers go.
    Scene& scene = GetScene();
    // Releases the lock and looks again until it is free, so a lock taken more than once is fully
    // undone before the removals below.
    while (scene.IsLocked())
        scene.SetCullingLock(false);
    // Pending removals come before the transient renderers are cleared, and both need the culling
    // lock to be gone.
    scene.ProcessPendingRemovals();
    scene.ClearIntermediateRenderers();
}

int GraphicsRenderingServices::GetScreenWidth()
{
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    // The fraction is cut off, not rounded: a width of 1279.6 is reported as 1279. Without a
    // manager the size is 0, so callers that divide by it must check first.
    return manager != nullptr ? int(manager->GetWindowRect().width) : 0;
}

int GraphicsRenderingServices::GetScreenHeight()
{
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    return manager != nullptr ? int(manager->GetWindowRect().height) : 0;
}

void GraphicsRenderingServices::AssignDefaultMaterial(Component& component)
{
    Renderer* renderer = dynamic_cast<Renderer*>(&component);
    if (renderer == nullptr)
        return;
    // Only an empty material list is resized. A renderer with three materials keeps its count and
    // the entries at 1 and 2.
    if (renderer->GetMaterialCount() == 0)
        renderer->SetMaterialCount(1);
    // Slot 0 is overwritten even if it already held a material.
    renderer->SetMaterial(PPtr<Material>(Material::GetDefaultMaterial()), 0);
}

void GraphicsRenderingServices::AssignBuiltinMesh(Component& component, const char* meshName)
{
    MeshFilter* filter = dynamic_cast<MeshFilter*>(&component);
    if (filter == nullptr)
        return;
    // The lookup goes by class and name. If it yields no mesh, the filter keeps the mesh it had.
    Mesh* mesh = dynamic_cast<Mesh*>(GetBuiltinResourceManager().GetResource(ClassID::Mesh, meshName));
    if (mesh != nullptr)
        filter->SetSharedMesh(PPtr<Mesh>(mesh));
}

void GraphicsRenderingServices::SetWindowRect(int x, int y, int width, int height)
{
    // The size scripts read as the screen's is the one the cameras draw.
    SetShellWindowRect(Rectf{float(x), float(y), float(width), float(height)});
    if (ScreenManager* screen = GetScreenManagerPtr())
        screen->SetScreenSize(float(width), float(height));
}

// Moves cameras that draw into the given colour or depth surface back to the device's back buffer,
// so that none still refers to the surface once it goes away.
void GraphicsRenderingServices::DetachCamerasFromSurfaces(void* color, void* depth)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // Rendering is finished before the targets are exchanged, so the switch does not fall in the
    // middle of a camera's drawing.
    device->FinishRendering();
    std::vector<int> ids;
    Object::FindAllDerivedObjects(ClassID::Camera, &ids, false);
    const Camera::TargetBuffer backColor{0, device->GetBackBufferColorSurface()};
    const Camera::TargetBuffer backDepth{0, device->GetBackBufferDepthSurface()};
    // The search returns instance IDs rather than pointers; an ID that no longer resolves to a
    // camera is skipped.
    for (int id : ids)
    {
        Camera* camera = PPtr<Camera>(id).Dereference();
        if (camera == nullptr)
            continue;
        // A null argument means that kind of surface is not being lost. Without the null test, a
        // camera whose buffer object is null would match it and be moved by mistake.
        bool onLostSurface = depth != nullptr && camera->GetTargetDepthBuffer().object == depth;
        for (int i = 0; i < camera->GetTargetBufferCount() && !onLostSurface; ++i)
            onLostSurface = color != nullptr && camera->GetTargetColorBuffer(i).object == color;
        // One match replaces the complete set of targets. A camera with three colour buffers of
        // which only the second is lost ends up with one back-buffer colour target and the
        // back-buffer depth.
        if (onLostSurface)
            camera->SetTargetBuffers(1, &backColor, backDepth);
    }
}

void GraphicsRenderingServices::CaptureQueuedScreenshot(void (*renderFrame)()) { ::CaptureQueuedScreenshot(renderFrame); }

void GraphicsRenderingServices::WaitForScreenshotWriter() { ::WaitForScreenshotWriter(); }

bool GraphicsRenderingServices::GetObjectLocalBounds(GameObject& gameObject, AABB& out)
{
    return ::GetObjectLocalBounds(gameObject, out);
}

// Fills the two lists with the mesh's positions and one joined triangle list. They are valid only
// when the result is true: a non-triangle submesh is found after the vertices, and perhaps earlier
// submeshes, have already been written.
bool GraphicsRenderingServices::ExtractCollisionMeshData(Object& object, std::vector<Vector3f>& vertices,
    std::vector<uint32_t>& triangles)
{
    if (!object.IsDerivedFrom(ClassID::Mesh))
        return false;
    const Mesh& mesh = static_cast<const Mesh&>(object);
    // An empty mesh fails without a log message, unlike the unreadable and non-triangle cases
    // below.
    if (mesh.GetVertexCount() == 0)
        return false;
    if (!mesh.IsReadable())
    {
        ErrorStringObject("CollisionMeshData couldn't be created because the mesh has been marked as non-accessible",
            mesh.GetInstanceID());
        return false;
    }
    vertices.resize(mesh.GetVertexCount());
    mesh.ExtractVertices(vertices.data());
    triangles.clear();
    std::vector<int32_t> part;
    for (int i = 0; i < mesh.GetSubMeshCount(); ++i)
    {
        // Checked for each submesh before its indices are read, because points or lines cannot be
        // joined into a list of triangles.
        const int topology = mesh.GetSubMesh(i).topology;
        if (topology != kMeshTopologyTriangles && topology != kMeshTopologyTriangleStrip)
        {
            ErrorStringObject("Failed to extract collision data: non-triangle mesh.", mesh.GetInstanceID());
            return false;
        }
        // Submeshes are appended in order, so the division into submeshes is lost; the indices
        // themselves go over unchanged.
        mesh.GetTriangles(i, part);
        triangles.insert(triangles.end(), part.begin(), part.end());
    }
    return true;
}

void* GraphicsRenderingServices::GetSharedCollisionMesh(Object& object, int kind)
{
    if (!object.IsDerivedFrom(ClassID::Mesh))
        return nullptr;
    Mesh& mesh = static_cast<Mesh&>(object);
    // Only kind 1 selects the convex form; any other value gives the triangle mesh.
    return kind == 1 ? mesh.GetCollisionConvexMesh() : mesh.GetCollisionTriangleMesh();
}

bool GraphicsRenderingServices::MeshSharesCollisionData(Object& object)
{
    // Objects that are not meshes answer true; the only false answer comes from a mesh whose
    // collision cache is marked stale.
    return !object.IsDerivedFrom(ClassID::Mesh) || !static_cast<Mesh&>(object).GetCollisionCache().stale;
}

void GraphicsRenderingServices::AddCollisionMeshUser(Object& object, IntrusiveListNode<Object>& node)
{
    if (object.IsDerivedFrom(ClassID::Mesh))
        static_cast<Mesh&>(object).AddCollisionMeshUser(node);
}

// Writes the texture coordinates of one triangle's three corners. The output is touched only on
// success.
bool GraphicsRenderingServices::GetMeshFaceTexCoords(Object& object, uint32_t face, bool secondSet, Vector2f* out3)
{
    if (!object.IsDerivedFrom(ClassID::Mesh))
        return false;
    const Mesh& mesh = static_cast<const Mesh&>(object);
    const uint32_t channels = mesh.GetAvailableChannels();
    const bool hasFirst = (channels & (1u << kShaderChannelTexCoord0)) != 0;
    const bool hasSecond = (channels & (1u << kShaderChannelTexCoord1)) != 0;
    // A request for the second set falls back to the first when the mesh has no second one. The
    // first set has no such fallback: a mesh with only the second set fails unless secondSet is
    // true.
    const int set = secondSet && hasSecond ? 1 : 0;
    uint32_t corners[3];
    if ((set == 0 && !hasFirst) || !mesh.GetTriangle(face, corners))
        return false;
    // The corners index the array made below, so one outside the vertex count would read past its
    // end.
    for (uint32_t corner : corners)
        if (corner >= mesh.GetVertexCount())
            return false;
    // The whole set is extracted to read three entries, so the cost of a call grows with the
    // vertex count of the mesh.
    std::vector<Vector2f> uvs(mesh.GetVertexCount());
    mesh.ExtractUV(set, uvs.data());
    for (int k = 0; k < 3; ++k)
        out3[k] = uvs[corners[k]];
    return true;
}

Object* GraphicsRenderingServices::GetMeshFilterMesh(GameObject& gameObject)
{
    Component* filter = gameObject.QueryComponentOfExactClass(ClassID::MeshFilter);
    return filter != nullptr ? static_cast<MeshFilter*>(filter)->GetSharedMesh().Dereference() : nullptr;
}

// Copies the optional vertex channels into separate lists. True means only that the object is a
// mesh; a channel it lacks is reported as an empty list, so callers must check sizes before
// indexing.
bool GraphicsRenderingServices::GetMeshVertexChannels(Object& object, MeshVertexChannels& out)
{
    if (!object.IsDerivedFrom(ClassID::Mesh))
        return false;
    const Mesh& mesh = static_cast<const Mesh&>(object);
    const VertexData& data = mesh.GetVertexData();
    const uint32_t count = mesh.GetVertexCount();
    // Packs one interleaved channel tightly. With a stride of 32 bytes and 3 floats, vertex 2 is
    // read 64 bytes after the channel's start and lands in elements 6 to 8. The bytes are copied
    // without conversion, so the channel must be stored as floats.
    auto read = [&](int channel, int floats, std::vector<float>& target) {
        // Cleared before the early return, so a list reused from another mesh does not keep old
        // values.
        target.clear();
        StrideIterator it = data.GetChannelBegin(channel);
        if (it.pointer == nullptr || (mesh.GetAvailableChannels() & (1u << channel)) == 0)
            return;
        target.resize(size_t(count) * size_t(floats));
        for (uint32_t v = 0; v < count; ++v)
            std::memcpy(&target[size_t(v) * size_t(floats)], it.pointer + size_t(v) * size_t(it.stride),
                sizeof(float) * size_t(floats));
    };
    read(kShaderChannelNormal, 3, out.normalsFlat);
    read(kShaderChannelTangent, 4, out.tangentsFlat);
    read(kShaderChannelTexCoord0, 2, out.texCoords0Flat);
    read(kShaderChannelTexCoord1, 2, out.texCoords1Flat);
    out.colors.clear();
    if ((mesh.GetAvailableChannels() & (1u << kShaderChannelColor)) != 0)
    {
        out.colors.resize(count);
        // Colours go through the mesh's own extraction instead of the float copy above, since they
        // are delivered as 32-bit values.
        mesh.ExtractColors32(out.colors.data());
    }
    return true;
}

Object* GraphicsRenderingServices::GetSkinnedMeshRendererMesh(GameObject& gameObject)
{
    Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::SkinnedMeshRenderer);
    return renderer != nullptr ? static_cast<SkinnedMeshRenderer*>(renderer)->GetMesh() : nullptr;
}

Component* GraphicsRenderingServices::GetSkinnedMeshRendererRoot(GameObject& gameObject)
{
    Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::SkinnedMeshRenderer);
    if (renderer == nullptr)
        return nullptr;
    // A renderer without a root bone, or whose reference does not resolve, uses the game object's
    // own transform. Null therefore means that there is no skinned renderer.
    Transform* root = static_cast<SkinnedMeshRenderer*>(renderer)->GetRootBone().Dereference();
    return root != nullptr ? static_cast<Component*>(root) : gameObject.GetTransformComponent();
}

bool GraphicsRenderingServices::PassSkinnedVerticesToCloth(GameObject& gameObject, Component& cloth)
{
    // The lookup is for the exact class, and the static casts that follow such lookups in this
    // source depend on it.
    Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::SkinnedMeshRenderer);
    if (renderer == nullptr)
        return false;
    SkinnedMeshRenderer& skinned = *static_cast<SkinnedMeshRenderer*>(renderer);
    // Only the cloth the renderer carries gets its skin.
    return skinned.GetClothInstanceID() == cloth.GetInstanceID() && skinned.PassSkinnedVerticesToCloth(cloth);
}

// A null cloth is passed on to the renderer as it is; without a skinned renderer the call has no
// effect.
void GraphicsRenderingServices::SetSkinnedMeshRendererCloth(GameObject& gameObject, Component* cloth)
{
    if (Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::SkinnedMeshRenderer))
        static_cast<SkinnedMeshRenderer*>(renderer)->SetCloth(cloth);
}

void GraphicsRenderingServices::UploadClothSkinningResults(GameObject& gameObject)
{
    if (Component* renderer = gameObject.QueryComponentOfExactClass(ClassID::SkinnedMeshRenderer))
        static_cast<SkinnedMeshRenderer*>(renderer)->UploadClothSkinningResults();
}
