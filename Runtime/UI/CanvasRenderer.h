// CanvasRenderer: the geometry and appearance of one canvas element (its
// UIVertex buffer, tint, material with optional texture, mask flag). Setters
// record what changed in dirty bits and tell the canvas manager; when its
// canvas prepares, the renderer pushes the changed state into its draw items.
// It never draws by itself. Nothing but the Component part is stored.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/UI/CanvasDrawList.h"

class Canvas;
class Material;
class Texture;

enum CanvasRendererDirty : uint16_t
{
    kDirtyRect = 0x001,
    kDirtyTransform = 0x002,
    kDirtyLocalBounds = 0x004,
    kDirtyMaterial = 0x008,
    kDirtyStencilRole = 0x010,
    kDirtyVertices = 0x020,
    kDirtyColor = 0x040,
    kDirtyGroupAlpha = 0x080,
    kDirtyOrder = 0x100,
    kDirtyCleared = 0x200,
    kDirtyAllButCleared = 0x1FF,
};

class CanvasRenderer : public Component
{
    NUVRA_OBJECT_CLASS(CanvasRenderer, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CanvasRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~CanvasRenderer() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

    // count x 60 bytes from source; a negative count counts as 0.
    void SetVertices(const UIVertex* source, int count);
    const UIVertex* GetVertices() const { return m_Vertices; }
    int GetVertexCount() const { return m_VertexCount; }
    void SetColor(const ColorRGBA& color);
    const ColorRGBA& GetColor() const { return m_Color; }
    void SetMaterial(Material* material, Texture* texture);
    Material* GetMaterial() const;
    int GetMaterialID() const { return m_Material; }
    int GetTextureID() const { return m_Texture; }
    int GetStencilWriteMaterialID() const { return m_StencilWriteMaterial; }
    int GetStencilClearMaterialID() const { return m_StencilClearMaterial; }
    void SetIsMask(bool isMask);
    bool IsMask() const { return m_IsMask != 0; }
    void Clear();
    int GetRelativeDepth() const { return m_Slot1.IsAttached() ? m_Slot1.itemIndex : -1; }
    int GetAbsoluteDepth() const { return m_Slot1.IsAttached() ? m_Slot1.absoluteDepth : -1; }
    uint16_t GetDirty() const { return m_Dirty; }
    Canvas* GetCanvas() const { return m_Canvas; }

    // kind 0 a plain renderer, 1 a mask, 2 a mask's closing item. Answers the
    // nearest canvas on the GameObject or above it.
    Canvas* AttachToCanvas(Canvas* canvas, int kind);
    void SyncDrawItems();
    void TransformChanged(uint32_t mask);
    void OnCanvasGroupChanged();

    CanvasDrawSlot& GetSlot1() { return m_Slot1; }
    CanvasDrawSlot& GetSlot2() { return m_Slot2; }

private:
    void Notify();
    void Forget();
    void DestroyStencilCopies();
    void FreeVertices();

    ColorRGBA m_Color;
    UIVertex* m_Vertices;
    int32_t m_VertexCount;
    int32_t m_Material;
    int32_t m_StencilWriteMaterial;
    int32_t m_StencilClearMaterial;
    int32_t m_Texture;
    uint16_t m_Dirty;
    uint8_t m_IsMask;
    Canvas* m_Canvas;
    CanvasDrawSlot m_Slot1;
    CanvasDrawSlot m_Slot2;
    // Buffers replaced while an item still pointed into them, freed once no
    // item does (after the next push of this renderer's items).
    std::vector<UIVertex*> m_RetiredVertices;
};

// The nearest Canvas (exact class) on the GameObject or above it.
Canvas* FindCanvasInParents(GameObject& gameObject);
// A rebuild request from a canvas upward: its list and, through parents
// whose lists hold no items, theirs.
void RequestCanvasListRebuild(Canvas* canvas);
