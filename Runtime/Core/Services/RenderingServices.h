// What the engine core's start-up and player loop ask of the rendering
// subsystems (materials and shaders, textures and the screen manager, meshes
// and renderers, cameras and render loops, particles). Those subsystems
// register one implementation with SetRenderingServices when they start; until
// then the core skips these steps, since there is nothing to render, cull,
// skin or collect.
#pragma once

#include "Runtime/Core/Utility/IntrusiveList.h"

#include <cstdint>
#include <string>
#include <vector>

class Component;
class GameObject;
class Object;
struct AABB;
struct Vector2f;
struct Vector3f;

// A mesh's per-vertex channels as cloth reads them: each array has one
// entry per vertex, or none when the mesh lacks the channel. Colours are
// four bytes r, g, b, a in one word; tangents four floats.
struct MeshVertexChannels
{
    std::vector<float> normalsFlat;
    std::vector<float> tangentsFlat;
    std::vector<float> texCoords0Flat;
    std::vector<float> texCoords1Flat;
    std::vector<uint32_t> colors;
};

class RenderingServices
{
public:
    virtual ~RenderingServices() = default;

    // Start-up and shutdown.
    virtual void CreateTemporaryRenderTexturePool() = 0;
    virtual void DestroyTemporaryRenderTexturePool() = 0;
    virtual void CreateScreenManager() = 0;
    virtual void DestroyScreenManager() = 0;
    // Empty when the GPU is supported, else the reason.
    virtual std::string CheckGPUSupport() = 0;
    virtual void InitializeShaderPropertySystem() = 0;
    virtual void LoadErrorShader() = 0;
    virtual void CleanupShaderSystem() = 0;
    // Calls every function of one list of the callback list table
    // (list 5: the graphics side has started).
    virtual void InvokeCallbackList(int list) = 0;

    // Object clean-up at engine shutdown.
    virtual void ReleaseAllTemporaryRenderTextures() = 0;
    virtual void ClearShaderPassCache() = 0;
    virtual void ReleaseAllMaterialPropertySheets() = 0;

    // Per frame.
    virtual void UpdateProceduralMaterials() = 0;
    virtual void ApplyPendingSceneChanges() = 0;
    virtual void GarbageCollectTemporaryRenderTextures(int frames) = 0;
    virtual void BeginUpdateAllParticleSystems() = 0;
    virtual void UpdateLegacyParticles() = 0;
    virtual void EndUpdateAllParticleSystems() = 0;
    virtual void UpdateAllRenderers() = 0;
    virtual void UpdateAllSkinnedMeshes() = 0;
    virtual void RenderCameras() = 0;
    virtual void RenderSecondCameraPass() = 0;
    virtual void SceneEndOfFrame() = 0;
    virtual void ReleaseQueuedShaders() = 0;
    // Screenshots scripts asked for: the frame about to be presented is
    // taken, and shutdown waits until the writer has stored the last one.
    // renderFrame draws the frame's contents again (the cameras, the
    // overlay canvases and the GUI) for a supersampled capture.
    virtual void CaptureQueuedScreenshot(void (* /*renderFrame*/)()) {}
    virtual void WaitForScreenshotWriter() {}

    // Screen manager.
    // Applies a requested resolution or full-screen change; true when it did.
    virtual bool ApplyPendingScreenRequests() = 0;
    virtual int GetScreenWidth() = 0;
    virtual int GetScreenHeight() = 0;
    virtual void SetShowCursor(bool show) = 0;
    virtual void SetLockCursor(bool lock) = 0;
    virtual void SetCursorInsideWindow(bool inside) = 0;
    virtual void SetAllowCursorLock(bool allow) = 0;

    // Objects made from code: the renderer's first material becomes the
    // engine's default material (nothing without a renderer side).
    virtual void AssignDefaultMaterial(Component& /*renderer*/) {}
    // Objects made from code: the mesh filter takes the built-in mesh of that
    // name (nothing when the filter or the mesh is missing).
    virtual void AssignBuiltinMesh(Component& /*meshFilter*/, const char* /*meshName*/) {}

    // The shell's drawing surface: cameras size their pixel rectangles from
    // it. Called at start and whenever the surface changes.
    virtual void SetWindowRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}

    // A screen went away: queued GL work is finished, and every camera that
    // renders into that screen's colour or depth surface (the shell's engine
    // surface objects) renders into the back buffer instead. Null surfaces
    // match no camera.
    virtual void DetachCamerasFromSurfaces(void* /*color*/, void* /*depth*/) {}

    // The local bounds of the object's rendered mesh (colliders size
    // themselves from it); false without a renderer side or a mesh.
    virtual bool GetObjectLocalBounds(GameObject& /*gameObject*/, AABB& /*out*/) { return false; }

    // What mesh colliders need of a mesh asset: its positions and the
    // triangles of its triangle, strip and quad submeshes (false when the
    // object is no mesh); its shared collision shape of a kind (0 triangles,
    // 1 convex), made once and owned by the mesh; and the mesh of a
    // GameObject's mesh filter (null without one).
    virtual bool ExtractCollisionMeshData(Object& /*mesh*/, std::vector<Vector3f>& /*vertices*/,
        std::vector<uint32_t>& /*triangles*/)
    {
        return false;
    }
    virtual void* GetSharedCollisionMesh(Object& /*mesh*/, int /*kind*/) { return nullptr; }
    // False when colliders must not use the mesh's shared collision shapes
    // (its geometry changed since they were made): each cooks its own.
    virtual bool MeshSharesCollisionData(Object& /*mesh*/) { return true; }
    // Links a collider's node (its owner the collider) into the mesh's list
    // of the colliders built from it; each is sent "OnDidModifyMeshDelete"
    // when the mesh goes away. The collider unlinks the node itself.
    virtual void AddCollisionMeshUser(Object& /*mesh*/, IntrusiveListNode<Object>& /*node*/) {}
    // The texture coordinates at the three corners of a mesh's triangle face
    // (counted over its submeshes in order): the second set when asked for
    // and present, else the first; false without that face or a first set.
    virtual bool GetMeshFaceTexCoords(Object& /*mesh*/, uint32_t /*face*/, bool /*secondSet*/, Vector2f* /*out3*/)
    {
        return false;
    }
    virtual Object* GetMeshFilterMesh(GameObject& /*gameObject*/) { return nullptr; }
    // False when the object is no mesh.
    virtual bool GetMeshVertexChannels(Object& /*mesh*/, MeshVertexChannels& /*out*/) { return false; }
    // The mesh of a GameObject's skinned mesh renderer (null without one),
    // and the transform its skinning is rooted at (its root bone, else its
    // own transform; null without a renderer).
    virtual Object* GetSkinnedMeshRendererMesh(GameObject& /*gameObject*/) { return nullptr; }
    virtual Component* GetSkinnedMeshRendererRoot(GameObject& /*gameObject*/) { return nullptr; }
    // The cloth step's skinning of the renderer that carries a skinned
    // cloth: skinned on the CPU and handed to the cloth (false when it
    // cannot skin), then, after the step, the cloth's results uploaded for
    // this frame's draws.
    virtual bool PassSkinnedVerticesToCloth(GameObject& /*gameObject*/, Component& /*cloth*/) { return false; }
    virtual void UploadClothSkinningResults(GameObject& /*gameObject*/) {}
    // The skinned cloth the GameObject's skinned mesh renderer carries (null:
    // none); only that cloth is skinned for in the cloth step.
    virtual void SetSkinnedMeshRendererCloth(GameObject& /*gameObject*/, Component* /*cloth*/) {}
};

inline RenderingServices* g_RenderingServices = nullptr;

inline RenderingServices* GetRenderingServices() { return g_RenderingServices; }
inline void SetRenderingServices(RenderingServices* services) { g_RenderingServices = services; }
