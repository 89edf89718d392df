// The top of rendering in each frame: every enabled camera sits in one of two
// lists ordered by depth (cameras that render into a texture, and cameras
// that render to the screen) and is culled and rendered in that order.
// Registration changes asked for while a pass runs are recorded and applied
// when it ends, removals first. The manager also keeps the current camera,
// the window rectangle and the objects drawn at a render-queue position.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Graphics/Scene/CullResults.h"

#include <map>
#include <vector>

// What the manager asks of a camera. The camera component implements it;
// cameras are found again by instance ID each time, so a destroyed camera is
// passed over.
class SceneCamera
{
public:
    virtual ~SceneCamera() = default;
    virtual int GetCameraInstanceID() const = 0;
    virtual float GetDepth() const = 0;
    // True when the target texture resolves to a render texture.
    virtual bool HasTargetTexture() const = 0;
    virtual bool IsCameraEnabled() const = 0;
    virtual bool GetStereoEnabled() const { return false; }
    virtual void Cull(CullResults& results) = 0;
    virtual void Render(CullResults& results, int renderFlags) = 0;
    virtual void RenderStereo(int renderFlags) { (void)renderFlags; }
    // Called when the window changes; the camera recomputes an implicit aspect.
    virtual void ResetAspectIfImplicit() {}
};

// An object drawn by the render loops when the drawn queues pass its key.
class Renderable
{
public:
    virtual ~Renderable() = default;
    virtual void RenderRenderable(const CullResults& results) = 0;
};

struct RectInt
{
    int x = 0, y = 0, width = 0, height = 0;
};

class SceneRenderManager
{
public:
    // Resolves a camera instance ID; replaced in tests. The default looks the
    // object up and asks whether it is a SceneCamera.
    using CameraResolver = SceneCamera* (*)(int instanceID);

    void AddCamera(SceneCamera& camera);
    void RemoveCamera(SceneCamera& camera);
    void ProcessPendingCameras();
    void RenderCameras();
    void RenderScreenCameras();

    int GetCurrentCameraID() const { return m_CurrentCamera; }
    void SetCurrentCameraID(int id) { m_CurrentCamera = id; }
    const std::vector<int>& GetScreenCameras() const { return m_ScreenCameras; }
    const std::vector<int>& GetOffscreenCameras() const { return m_OffscreenCameras; }

    void SetWindowRect(const Rectf& rect);
    const Rectf& GetWindowRect() const { return m_WindowRect; }
    const RectInt& GetCurrentViewport() const { return m_CurrentViewport; }
    void SetCurrentViewport(const RectInt& viewport) { m_CurrentViewport = viewport; }

    void AddRenderQueueCallback(Renderable& renderable, int queue);
    void RemoveRenderQueueCallback(Renderable& renderable);
    // Calls every renderable whose queue lies in [firstQueue, lastQueue].
    void InvokeRenderQueueCallbacks(int firstQueue, int lastQueue, const CullResults& results) const;
    // Keyed by queue, in registration order within a queue.
    const std::multimap<int, Renderable*>& GetRenderQueueCallbacks() const { return m_RenderQueueCallbacks; }

    static void SetCameraResolver(CameraResolver resolver);

    // Script components that get "OnRenderObject" after each camera render.
    void AddOnRenderObject(BehaviourListNode& node) { m_OnRenderObjectScripts.PushBack(node); }
    // Calls each listed component once, in list order; a component may take
    // itself or others out of the list during its call.
    void InvokeOnRenderObject();

private:
    void InsertByDepth(std::vector<int>& list, SceneCamera& camera);
    void CullAndRender(SceneCamera& camera);

    int m_CurrentCamera = 0;
    std::vector<int> m_ScreenCameras;
    std::vector<int> m_OffscreenCameras;
    std::vector<int> m_CamerasToAdd;
    std::vector<int> m_CamerasToRemove;
    bool m_InsideRenderCameras = false;
    Rectf m_WindowRect{0, 0, 128, 128};
    RectInt m_CurrentViewport{0, 0, 128, 128};
    std::multimap<int, Renderable*> m_RenderQueueCallbacks;
    IntrusiveList<Behaviour> m_OnRenderObjectScripts;
};

// Records the shell's surface as the window rectangle: applied at once when
// the manager exists (only when it changed), and to every manager made
// later, so cameras never fall back to the 128 by 128 default.
void SetShellWindowRect(const Rectf& rect);
void CreateSceneRenderManager();
void DestroySceneRenderManager();
// Null before CreateSceneRenderManager.
SceneRenderManager* GetSceneRenderManagerPtr();
SceneRenderManager& GetSceneRenderManager();

// Once per frame: finishes the particle jobs and applies every queued
// renderer scene change.
void UpdateAllRenderers();

// The particle module's entry points into the frame, installed by its
// registration; null until then.
struct BatchInstanceData;
struct VertexChannelMap;
class GameObject;
struct ParticleFrameHooks
{
    void (*beginUpdateAll)() = nullptr;
    void (*endUpdateAll)() = nullptr;
    // Waits for the particle update jobs; first in every renderer update.
    void (*syncJobs)() = nullptr;
    // Draws a run of two or more consecutive particle system renderers of
    // one channel assignment.
    void (*renderMultiple)(const BatchInstanceData* items, int count, const VertexChannelMap& channels) = nullptr;
    // Steps every legacy particle emitter; after the audio update.
    void (*updateLegacyAll)() = nullptr;
    // A mesh filter's mesh (instance ID) was loaded or assigned: the mesh
    // particle emitter of its GameObject takes it.
    void (*meshFilterMeshChanged)(GameObject& gameObject, int meshInstanceID) = nullptr;
};
void SetParticleFrameHooks(const ParticleFrameHooks& hooks);
const ParticleFrameHooks& GetParticleFrameHooks();
// Hands the drawing matrix to the active device.
void SetWorldMatrixAndTransformType(const Matrix4x4f& matrix, int transformType);

class Material;
// The current quality level's soft-vegetation option (false without
// quality settings).
bool GetSoftVegetation();
// Whether pass `passIndex` of the material's active subshader may be drawn
// under the quality options: a pass that requires soft vegetation only
// while it is on. False for a pass or material that is not there.
bool PassMeetsRequiredOptions(int passIndex, const Material* material);
// Draws every keyword variant of every normal pass of every loaded shader
// once, off screen, so the device builds its programs now rather than at
// their first use; prints what it did. The device's matrices and the global
// keywords are kept.
void WarmupAllShaders();
