/*
 * Drives the cameras of a frame and owns the single manager object handed out by the free
 * functions below. Cameras are kept as instance IDs and resolved again at each use, off-screen
 * ones in one list and screen ones in another; a flag raised during a pass sends additions and
 * removals to pending lists, which are drained once the flag is down. Creating the manager also
 * installs script hooks, and destroying it clears them before the object goes. Smaller helpers
 * check pass options, hold the particle hooks and warm up shaders.
 */
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Camera/ImageFilters.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PassState.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderProgram.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Mono/ScriptRenderHooks.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace
{
std::unique_ptr<SceneRenderManager> g_Manager;

SceneCamera* ResolveCameraObject(int instanceID)
{
    return dynamic_cast<SceneCamera*>(InstanceIDToObjectThreadSafe(instanceID));
}

SceneRenderManager::CameraResolver g_ResolveCamera = &ResolveCameraObject;

void EraseAll(std::vector<int>& list, int id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// Camera passes by their render flags: cameras render with flags 2 here.
constexpr int kCameraPassRenderFlags = 2;
}

void SceneRenderManager::SetCameraResolver(CameraResolver resolver)
{
    g_ResolveCamera = resolver != nullptr ? resolver : &ResolveCameraObject;
}

// Scans to the first camera with a strictly greater depth, so a camera of equal depth goes after
// those already there: adding depth 1 to 0, 1, 3 gives 0, 1, 1, 3 with the new one third.
// Unresolved IDs are stepped over. Depth is read only here, so a later change of depth takes
// effect when the camera is added again.
void SceneRenderManager::InsertByDepth(std::vector<int>& list, SceneCamera& camera)
{
    const float depth = camera.GetDepth();
    auto it = list.begin();
    for (; it != list.end(); ++it)
    {
        SceneCamera* other = g_ResolveCamera(*it);
        if (other != nullptr && other->GetDepth() > depth)
            break;
    }
    list.insert(it, camera.GetCameraInstanceID());
}

void SceneRenderManager::AddCamera(SceneCamera& camera)
{
    const int id = camera.GetCameraInstanceID();
    // During a pass the lists are being iterated, and inserting would invalidate the loop. The
    // request replaces a pending removal of the same camera, so the last call wins.
    if (m_InsideRenderCameras)
    {
        EraseAll(m_CamerasToRemove, id);
        m_CamerasToAdd.push_back(id);
        return;
    }
    // Clearing the ID everywhere first makes a repeated add a move: the camera is placed again by
    // its present depth, and it changes list when its target texture was set or cleared.
    EraseAll(m_CamerasToAdd, id);
    EraseAll(m_CamerasToRemove, id);
    EraseAll(m_ScreenCameras, id);
    EraseAll(m_OffscreenCameras, id);
    InsertByDepth(camera.HasTargetTexture() ? m_OffscreenCameras : m_ScreenCameras, camera);
}

void SceneRenderManager::RemoveCamera(SceneCamera& camera)
{
    const int id = camera.GetCameraInstanceID();
    // Dropping both pending entries first means an add followed by a remove in the same pass
    // leaves only the removal, and repeated removals leave one entry.
    EraseAll(m_CamerasToAdd, id);
    EraseAll(m_CamerasToRemove, id);
    if (m_InsideRenderCameras)
        m_CamerasToRemove.push_back(id);
    else
    {
        EraseAll(m_ScreenCameras, id);
        EraseAll(m_OffscreenCameras, id);
    }
    // Checked after the erase, so outside a pass the front of the screen list cannot be the camera
    // just removed. With no screen camera left the current ID becomes 0.
    if (m_CurrentCamera == id)
        m_CurrentCamera = m_ScreenCameras.empty() ? 0 : m_ScreenCameras.front();
}

void SceneRenderManager::ProcessPendingCameras()
{
    std::vector<int> removals;
    // The list is swapped out before the loop because RemoveCamera and AddCamera both erase from
    // the pending lists, which would invalidate an iteration over the member itself.
    removals.swap(m_CamerasToRemove);
    for (int id : removals)
    {
        if (SceneCamera* camera = g_ResolveCamera(id))
            RemoveCamera(*camera);
        else
        {
            EraseAll(m_ScreenCameras, id);
            EraseAll(m_OffscreenCameras, id);
        }
    }
    std::vector<int> additions;
    additions.swap(m_CamerasToAdd);
    for (int id : additions)
    {
        if (SceneCamera* camera = g_ResolveCamera(id))
            AddCamera(*camera);
    }
}

void SceneRenderManager::CullAndRender(SceneCamera& camera)
{
    CullResults results;
    if (!camera.IsCameraEnabled())
        return;
    // The cull's messages may destroy the camera: it is looked up again by
    // its id before it renders, and a camera gone ends its part of the frame.
    const int id = camera.GetCameraInstanceID();
    camera.Cull(results);
    SceneCamera* again = g_ResolveCamera(id);
    // The pointer is compared rather than used, so a different object found under the ID is not
    // rendered; the enabled state is read again because the cull may have changed it.
    if (again == &camera && camera.IsCameraEnabled())
        camera.Render(results, kCameraPassRenderFlags);
}

void SceneRenderManager::RenderCameras()
{
    m_InsideRenderCameras = true;
    const RectInt viewport = m_CurrentViewport;
    // The list can only change through the pending lists while inside.
    for (int id : m_OffscreenCameras)
    {
        SceneCamera* camera = g_ResolveCamera(id);
        if (camera == nullptr)
        {
            m_CurrentCamera = 0;
            continue;
        }
        m_CurrentCamera = id;
        CullAndRender(*camera);
    }
    m_CurrentViewport = viewport;
    // The flag has to fall before the pending lists are processed, or AddCamera and RemoveCamera
    // would queue the requests again instead of applying them.
    m_InsideRenderCameras = false;
    ProcessPendingCameras();
}

void SceneRenderManager::RenderScreenCameras()
{
    m_InsideRenderCameras = true;
    for (int id : m_ScreenCameras)
    {
        SceneCamera* camera = g_ResolveCamera(id);
        if (camera == nullptr)
            m_CurrentCamera = 0;
        else
        {
            m_CurrentCamera = id;
            // RenderStereo gets no cull results from here, so the cull in CullAndRender is
            // bypassed for it. A disabled camera goes to CullAndRender, which returns at once.
            if (camera->IsCameraEnabled() && camera->GetStereoEnabled())
                camera->RenderStereo(kCameraPassRenderFlags);
            else
                CullAndRender(*camera);
        }
        // Removals deferred while a camera culled happen after each camera.
        Scene& scene = GetScene();
        // The lock is released repeatedly until the scene reports itself unlocked, so that no lock
        // left by the camera is held when the pending removals run.
        while (scene.IsLocked())
            scene.SetCullingLock(false);
        scene.ProcessPendingRemovals();
    }
    m_InsideRenderCameras = false;
    ProcessPendingCameras();
}

void SceneRenderManager::SetWindowRect(const Rectf& rect)
{
    m_WindowRect = rect;
    for (int id : m_ScreenCameras)
    {
        if (SceneCamera* camera = g_ResolveCamera(id))
            camera->ResetAspectIfImplicit();
    }
}

void SceneRenderManager::AddRenderQueueCallback(Renderable& renderable, int queue)
{
    // A multimap inserts after the entries with the same key.
    m_RenderQueueCallbacks.emplace(queue, &renderable);
}

void SceneRenderManager::RemoveRenderQueueCallback(Renderable& renderable)
{
    // erase returns the next iterator, and the loop goes on to the end because one object may be
    // registered under several queues.
    for (auto it = m_RenderQueueCallbacks.begin(); it != m_RenderQueueCallbacks.end();)
    {
        if (it->second == &renderable)
            it = m_RenderQueueCallbacks.erase(it);
        else
            ++it;
    }
}

void SceneRenderManager::InvokeRenderQueueCallbacks(int firstQueue, int lastQueue, const CullResults& results) const
{
    // Both ends are included: for 2000 to 2500, lower_bound starts at the first key of 2000 or
    // more, and the loop stops at the first key above 2500.
    for (auto it = m_RenderQueueCallbacks.lower_bound(firstQueue);
         it != m_RenderQueueCallbacks.end() && it->first <= lastQueue; ++it)
        it->second->RenderRenderable(results);
}

namespace SceneRenderManagerDetail
{
bool g_HasShellWindow = false;
Rectf g_ShellWindow;
}

void SetShellWindowRect(const Rectf& rect)
{
    using namespace SceneRenderManagerDetail;
    const bool changed = !g_HasShellWindow || rect.x != g_ShellWindow.x || rect.y != g_ShellWindow.y ||
        rect.width != g_ShellWindow.width || rect.height != g_ShellWindow.height;
    g_HasShellWindow = true;
    g_ShellWindow = rect;
    if (g_Manager && changed)
        g_Manager->SetWindowRect(rect);
}

void SceneRenderManager::InvokeOnRenderObject()
{
    // All nodes move to a local list first, and each returns to the member list before its own
    // call. A component that unlinks itself therefore stays out, and one added during the calls
    // waits for the next invocation. Both loops end only because PushBack takes a node out of the
    // list it was in.
    IntrusiveList<Behaviour> pending;
    while (BehaviourListNode* node = m_OnRenderObjectScripts.Front())
        pending.PushBack(*node);
    while (BehaviourListNode* node = pending.Front())
    {
        m_OnRenderObjectScripts.PushBack(*node);
        if (g_ScriptRenderHooks.callOnRenderObject != nullptr && node->GetOwner() != nullptr)
            g_ScriptRenderHooks.callOnRenderObject(*node->GetOwner());
    }
}

void CreateSceneRenderManager()
{
    g_Manager = std::make_unique<SceneRenderManager>();
    g_ScriptRenderHooks.addOnRenderObject = [](BehaviourListNode& node) {
        if (g_Manager)
            g_Manager->AddOnRenderObject(node);
    };
    InstallImageFilterHooks();
    if (SceneRenderManagerDetail::g_HasShellWindow)
        g_Manager->SetWindowRect(SceneRenderManagerDetail::g_ShellWindow);
}

void DestroySceneRenderManager()
{
    // The hooks are cleared before the manager is destroyed, so no script registration can reach
    // it through them while it is being torn down.
    g_ScriptRenderHooks.addOnRenderObject = nullptr;
    g_ScriptRenderHooks.addImageFilter = nullptr;
    g_ScriptRenderHooks.removeImageFilter = nullptr;
    g_Manager.reset();
}

SceneRenderManager* GetSceneRenderManagerPtr()
{
    return g_Manager.get();
}

// Dereferences without a check, so CreateSceneRenderManager must have run; callers unsure of that
// use GetSceneRenderManagerPtr and test for null.
SceneRenderManager& GetSceneRenderManager()
{
    return *g_Manager;
}

namespace
{
ParticleFrameHooks g_ParticleFrameHooks;
}

void SetParticleFrameHooks(const ParticleFrameHooks& hooks)
{
    g_ParticleFrameHooks = hooks;
}

const ParticleFrameHooks& GetParticleFrameHooks()
{
    return g_ParticleFrameHooks;
}

void UpdateAllRenderers()
{
    // Jobs are waited for before the scene refreshes, so no particle job is still running while
    // renderers change their registration.
    if (g_ParticleFrameHooks.syncJobs != nullptr)
        g_ParticleFrameHooks.syncJobs();
    Renderer::ProcessPendingSceneRefreshes();
}

void SetWorldMatrixAndTransformType(const Matrix4x4f& matrix, int transformType)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetWorldMatrixAndType(matrix.m_Data, transformType);
}

bool GetSoftVegetation()
{
    const QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr && quality->GetCurrent().softVegetation;
}

bool PassMeetsRequiredOptions(int passIndex, const Material* material)
{
    Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr || runtime->subShaders.empty())
        return false;
    const Prismol::SubShader& subShader = runtime->GetActiveSubShader();
    if (passIndex < 0 || passIndex >= int(subShader.passes.size()))
        return false;
    // The low half of the light-mode word holds the required options; bit
    // 0 is soft vegetation.
    const int required = subShader.passes[size_t(passIndex)]->lightModeWord & 0xFFFF;
    // With the option off, a pass requiring bit 0 gives 1 & ~0 = 1 and is refused; with it on, 1 &
    // ~1 = 0 passes. Any other required bit is refused in both cases, as only bit 0 can be
    // allowed.
    const int allowed = GetSoftVegetation() ? 1 : 0;
    return (required & ~allowed) == 0;
}

namespace
{
// One draw of the three-vertex chunk with the pass applied through the
// shader's defaults; counts it.
void DrawWarmupCombination(GfxDeviceBase& device, DynamicVBO& vbo, Prismol::Pass& pass, Prismol::PropertySheet* sheet,
    int key, int& combinations)
{
    bool usedFallback = false;
    if (const VertexChannelMap* channels = pass.Apply(device, key, sheet, nullptr, usedFallback))
        vbo.DrawChunk(*channels);
    ++combinations;
}
}

void WarmupAllShaders()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    const double start = GetTimeSinceStartup();
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    constexpr uint32_t kAllChannels = 63;
    void* vertices = nullptr;
    void* indices = nullptr;
    // A strip of three vertices draws without indices; all at the origin, it
    // covers no pixel.
    if (!vbo->GetChunk(kAllChannels, 3, 0, kDynamicPrimitiveTriangleStrip, &vertices, &indices))
        return;
    std::memset(vertices, 0, size_t(GetDefaultStride(kAllChannels)) * 3);
    vbo->ReleaseChunk(3, 0);

    // Saved only after the early returns above, so every path that changes the matrices reaches
    // the restore at the end.
    const Matrix4x4f savedWorld = device->GetWorldMatrix();
    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedProjection = device->GetProjectionMatrix();
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);

    std::vector<Object*> shaders;
    Object::FindAllDerivedObjectPointers(ClassID::Shader, &shaders, true);
    std::set<const Prismol::Pass*> seenPasses;
    std::set<const Prismol::Program*> seenPrograms;
    int shaderCount = 0;
    int combinations = 0;
    for (Object* object : shaders)
    {
        Prismol::RuntimeShader* runtime = static_cast<Shader*>(object)->GetRuntimeShader();
        if (runtime == nullptr)
            continue;
        ++shaderCount;
        Prismol::PropertySheet* sheet = runtime->defaults.get();
        const int key = Prismol::ComputePropertyValuesHash(runtime->stateProperties, sheet);
        const ShaderKeywordSet savedKeywords = GetGlobalKeywords();
        for (const auto& subShader : runtime->subShaders)
            for (Prismol::Pass* pass : subShader->passes)
            {
                if (pass->GetKind() != Prismol::kPassNormal || !seenPasses.insert(pass).second)
                    continue;
                Prismol::Program* vertex = pass->state.GetProgram(Prismol::kProgramSlotVertex);
                Prismol::Program* fragment = pass->state.GetProgram(Prismol::kProgramSlotFragment);
                if (vertex == nullptr && fragment == nullptr)
                {
                    DrawWarmupCombination(*device, *vbo, *pass, sheet, key, combinations);
                    continue;
                }
                // The slot with more variants covers the other's keywords.
                Prismol::Program* program = fragment;
                if (fragment == nullptr || (vertex != nullptr && vertex->GetSubProgramCount() > fragment->GetSubProgramCount()))
                    program = vertex;
                // Passes may share a program; its variants are drawn through the first pass that
                // uses it and skipped for later ones.
                if (!seenPrograms.insert(program).second)
                    continue;
                for (size_t i = 0; i < program->GetSubProgramCount(); ++i)
                {
                    SetGlobalKeywords(program->GetKeywords(i));
                    DrawWarmupCombination(*device, *vbo, *pass, sheet, key, combinations);
                }
            }
        SetGlobalKeywords(savedKeywords);
    }
    ConsolePrintf("Shader warmup: %i shaders %i combinations %.3fs\n", shaderCount, combinations,
        GetTimeSinceStartup() - start);
    device->SetWorldMatrix(savedWorld.GetPtr());
    device->SetViewMatrix(savedView.GetPtr());
    device->SetProjectionMatrix(savedProjection);
}
