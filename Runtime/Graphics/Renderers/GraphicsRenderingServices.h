// The per-frame rendering steps the player loop asks for, answered by the
// scene side of rendering: renderers are updated, the camera passes run and
// the screen size is the window rectangle. The steps that belong to other
// rendering subsystems (shaders, textures, the screen manager) do nothing
// here until those subsystems answer them; the particle steps go to the
// particle module's hooks once it is registered.
#pragma once

#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Managers/CallbackList.h"

class GraphicsRenderingServices : public RenderingServices
{
public:
    void CreateTemporaryRenderTexturePool() override;
    void DestroyTemporaryRenderTexturePool() override;
    void CreateScreenManager() override;
    void DestroyScreenManager() override;
    std::string CheckGPUSupport() override { return std::string(); }
    void InitializeShaderPropertySystem() override {}
    void LoadErrorShader() override {}
    void CleanupShaderSystem() override {}
    void InvokeCallbackList(int list) override { GetCallbackListTable().Invoke(list); }
    void ReleaseAllTemporaryRenderTextures() override;
    void ClearShaderPassCache() override {}
    void ReleaseAllMaterialPropertySheets() override {}
    void UpdateProceduralMaterials() override;
    void ApplyPendingSceneChanges() override;
    void GarbageCollectTemporaryRenderTextures(int frames) override;
    void BeginUpdateAllParticleSystems() override;
    void UpdateLegacyParticles() override;
    void EndUpdateAllParticleSystems() override;
    void UpdateAllRenderers() override;
    void UpdateAllSkinnedMeshes() override;
    void RenderCameras() override;
    void RenderSecondCameraPass() override;
    void SceneEndOfFrame() override;
    void ReleaseQueuedShaders() override {}
    bool ApplyPendingScreenRequests() override;
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    void SetShowCursor(bool) override {}
    void SetLockCursor(bool) override {}
    void SetCursorInsideWindow(bool) override {}
    void SetAllowCursorLock(bool) override {}
    void AssignDefaultMaterial(Component& renderer) override;
    void AssignBuiltinMesh(Component& meshFilter, const char* meshName) override;
    void SetWindowRect(int x, int y, int width, int height) override;
    void DetachCamerasFromSurfaces(void* color, void* depth) override;
    bool GetObjectLocalBounds(GameObject& gameObject, AABB& out) override;
    bool ExtractCollisionMeshData(Object& mesh, std::vector<Vector3f>& vertices,
        std::vector<uint32_t>& triangles) override;
    void* GetSharedCollisionMesh(Object& mesh, int kind) override;
    bool MeshSharesCollisionData(Object& mesh) override;
    void AddCollisionMeshUser(Object& mesh, IntrusiveListNode<Object>& node) override;
    bool GetMeshFaceTexCoords(Object& mesh, uint32_t face, bool secondSet, Vector2f* out3) override;
    Object* GetMeshFilterMesh(GameObject& gameObject) override;
    bool GetMeshVertexChannels(Object& mesh, MeshVertexChannels& out) override;
    Object* GetSkinnedMeshRendererMesh(GameObject& gameObject) override;
    Component* GetSkinnedMeshRendererRoot(GameObject& gameObject) override;
    bool PassSkinnedVerticesToCloth(GameObject& gameObject, Component& cloth) override;
    void UploadClothSkinningResults(GameObject& gameObject) override;
    void SetSkinnedMeshRendererCloth(GameObject& gameObject, Component* cloth) override;
    void CaptureQueuedScreenshot(void (*renderFrame)()) override;
    void WaitForScreenshotWriter() override;
};

// The one instance; RegisterGraphicsModule installs it when no other
// rendering services are installed.
GraphicsRenderingServices& GetGraphicsRenderingServices();
