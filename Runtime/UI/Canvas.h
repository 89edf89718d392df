// Canvas: gathers the canvas renderers below it into batched meshes and
// draws them. Canvases nest: the one whose GameObject has no canvas above it
// is a root; a nested canvas draws its own elements but is ordered and placed
// by its root unless it overrides sorting. The root's render mode shows the
// tree as an overlay after all cameras, in front of one camera, or in the
// world; for the two screen-space modes the root drives its own rect
// transform to cover the screen. The element list, batching and drawing are
// in CanvasDrawing.cpp. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/UI/CanvasBatcher.h"
#include "Runtime/UI/CanvasDrawList.h"

#include <vector>

class Camera;
class Material;
class RectTransform;
class Transform;

enum CanvasRenderMode
{
    kScreenSpaceOverlay = 0,
    kScreenSpaceCamera = 1,
    kWorldSpace = 2,
};

class Canvas : public Behaviour
{
    NUVRA_OBJECT_CLASS(Canvas, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Canvas(MemoryLabel label, ObjectCreationMode mode);
    ~Canvas() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Scale factor at least 0.001, a render mode outside 0-2 becomes world
    // space, and a nested canvas's place matches its override flag.
    void CheckConsistency() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // ---- properties ----
    int GetRenderMode() const;
    bool IsRootCanvas() const { return m_ParentCanvas == nullptr; }
    Canvas& GetRootCanvas();
    const Canvas& GetRootCanvas() const;
    void SetRenderMode(int mode);
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    float GetScaleFactor() const { return GetRootCanvas().m_ScaleFactor; }
    void SetScaleFactor(float value);
    float GetReferencePixelsPerUnit() const { return GetRootCanvas().m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    bool GetPixelPerfect() const;
    void SetPixelPerfect(bool value);
    bool GetOverridePixelPerfect() const { return m_OverridePixelPerfect; }
    void SetOverridePixelPerfect(bool value) { m_OverridePixelPerfect = value; }
    float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float value);
    int16_t GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int value);
    uint32_t GetSortingLayerID() const { return m_SortingLayerID; }
    void SetSortingLayerID(uint32_t id);
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int16_t GetSortingLayerValue() const { return m_SortingLayerValue; }
    bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value);
    bool GetReceivesEvents() const { return m_ReceivesEvents; }
    Rectf GetPixelRect() const;
    int GetRenderOrder() const;

    static Material* GetDefaultCanvasMaterial();
    static Material* GetDefaultCanvasTextMaterial();

    // ---- nesting and sizing ----
    void UpdateParentCanvas();
    void UpdateCanvasRectTransform(bool moveToCamera);
    // Places a camera-mode root in front of its camera; answers the change mask.
    int PlaceInFrontOfCamera();
    Canvas* GetParentCanvas() const { return m_ParentCanvas; }
    const std::vector<Canvas*>& GetNestedCanvases() const { return m_NestedCanvases; }
    float GetNestedOrder() const { return m_NestedOrder; }
    CanvasDrawList& GetDrawList() { return m_DrawList; }
    const CanvasBatchMeshMap& GetBatchMeshes() const { return m_BatchMeshes; }
    Transform* GetTransformPtr() const;
    RectTransform* GetRectTransform() const;
    void TransformChanged(int mask);
    void SetBoundsDirtyUpward();

    // ---- element list, batching, drawing (CanvasDrawing.cpp) ----
    bool Prepare();
    void DrawOverlay();
    void SubmitToCamera(Camera* camera, uint16_t& counter);
    AABB GetBounds();
    void RebuildList();
    void RefreshDrawListMatrix();
    Matrix4x4f GetOverlayProjection() const;
    // The sub-mesh count over all batch meshes.
    int GetSubMeshTotal() const;

private:
    void AddNested(Canvas* nested);
    void RemoveNested(Canvas* nested);
    void BroadcastDimensionsChanged();
    void AppendPlaceholder(Canvas& nested);
    void NumberDepths(int& counter);
    bool SubmitSubMeshes(Camera* camera, uint16_t& counter, bool overlay);
    void UpdateSortingLayerValue();

    int m_RenderMode;
    PPtr<Camera> m_Camera;
    CanvasDrawList m_DrawList;
    CanvasBatchMeshMap m_BatchMeshes;
    Canvas* m_ParentCanvas;
    float m_NestedOrder;
    float m_ScaleFactor;
    float m_ReferencePixelsPerUnit;
    bool m_PixelPerfect;
    bool m_OverridePixelPerfect;
    bool m_ReceivesEvents;
    bool m_OverrideSorting;
    float m_PlaneDistance;
    uint32_t m_SortingLayerID;
    int16_t m_SortingOrder;
    Vector3f m_BoundsMin;
    Vector3f m_BoundsMax;
    bool m_BoundsDirty;
    int16_t m_SortingLayerValue;
    bool m_InManager;
    std::vector<Canvas*> m_NestedCanvases;
};

template<class TransferFunction>
void Canvas::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_Camera, "m_Camera", 0x800);
    if constexpr (!TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_PlaneDistance, "m_PlaneDistance");
        transfer.Transfer(m_PixelPerfect, "m_PixelPerfect");
        transfer.Transfer(m_ReceivesEvents, "m_ReceivesEvents");
        transfer.Transfer(m_OverrideSorting, "m_OverrideSorting");
        transfer.Transfer(m_OverridePixelPerfect, "m_OverridePixelPerfect");
        transfer.Align();
        transfer.Transfer(m_SortingLayerID, "m_SortingLayerID", 1);
        transfer.Transfer(m_SortingOrder, "m_SortingOrder", 1);
    }
}

// The alpha a canvas's elements are drawn with: the groups between it and its
// parent canvas times the parent's.
float CanvasAlpha(Canvas& canvas);
// The order in which a canvas's nested canvases are numbered and drawn.
bool NestedCanvasLess(const Canvas* a, const Canvas* b);
