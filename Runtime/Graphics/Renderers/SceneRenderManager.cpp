#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Camera/ImageFilters.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Mono/ScriptRenderHooks.h"

#include <algorithm>
#include <memory>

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
    if (m_InsideRenderCameras)
    {
        EraseAll(m_CamerasToRemove, id);
        m_CamerasToAdd.push_back(id);
        return;
    }
    EraseAll(m_CamerasToAdd, id);
    EraseAll(m_CamerasToRemove, id);
    EraseAll(m_ScreenCameras, id);
    EraseAll(m_OffscreenCameras, id);
    InsertByDepth(camera.HasTargetTexture() ? m_OffscreenCameras : m_ScreenCameras, camera);
}

void SceneRenderManager::RemoveCamera(SceneCamera& camera)
{
    const int id = camera.GetCameraInstanceID();
    EraseAll(m_CamerasToAdd, id);
    EraseAll(m_CamerasToRemove, id);
    if (m_InsideRenderCameras)
        m_CamerasToRemove.push_back(id);
    else
    {
        EraseAll(m_ScreenCameras, id);
        EraseAll(m_OffscreenCameras, id);
    }
    if (m_CurrentCamera == id)
        m_CurrentCamera = m_ScreenCameras.empty() ? 0 : m_ScreenCameras.front();
}

void SceneRenderManager::ProcessPendingCameras()
{
    std::vector<int> removals;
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
    camera.Cull(results);
    if (camera.IsCameraEnabled())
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
            if (camera->IsCameraEnabled() && camera->GetStereoEnabled())
                camera->RenderStereo(kCameraPassRenderFlags);
            else
                CullAndRender(*camera);
        }
        // Removals deferred while a camera culled happen after each camera.
        Scene& scene = GetScene();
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
    g_ScriptRenderHooks.addOnRenderObject = nullptr;
    g_ScriptRenderHooks.addImageFilter = nullptr;
    g_ScriptRenderHooks.removeImageFilter = nullptr;
    g_Manager.reset();
}

SceneRenderManager* GetSceneRenderManagerPtr()
{
    return g_Manager.get();
}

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
    if (g_ParticleFrameHooks.syncJobs != nullptr)
        g_ParticleFrameHooks.syncJobs();
    Renderer::ProcessPendingSceneRefreshes();
}

void SetWorldMatrixAndTransformType(const Matrix4x4f& matrix, int transformType)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetWorldMatrixAndType(matrix.m_Data, transformType);
}
