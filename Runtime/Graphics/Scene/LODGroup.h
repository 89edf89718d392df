// A level-of-detail group: for up to eight levels, the renderers that draw
// its object at that level and the screen height below which each level is
// left. While enabled on an active game object it holds a record in the LOD
// group manager, and the renderers it claimed carry that record's index and
// their level bits into their scene nodes. A renderer listed by two groups
// stays with the first.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <vector>

class Renderer;

struct LODRenderer
{
    static const char* GetTypeString() { return "LODRenderer"; }
    PPtr<Renderer> renderer;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(renderer, "renderer");
    }
};

struct LOD
{
    static const char* GetTypeString() { return "LOD"; }
    float screenRelativeHeight = 0.0f;
    std::vector<LODRenderer> renderers;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(screenRelativeHeight, "screenRelativeHeight");
        transfer.Transfer(renderers, "renderers");
    }
};

class LODGroup : public Component
{
    NUVRA_OBJECT_CLASS(LODGroup, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LODGroup(MemoryLabel label, ObjectCreationMode mode);
    ~LODGroup() override;

    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ResetWithScriptCallback() override;
    void Deactivate(DeactivateOperation operation) override;

    void SetLocalReferencePoint(const Vector3f& point);
    const Vector3f& GetLocalReferencePoint() const { return m_LocalReferencePoint; }
    void SetSize(float size);
    float GetSize() const { return m_Size; }
    void SetLODs(const std::vector<LOD>& lods);
    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    int GetLODCount() const { return int(m_LODs.size()); }
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_Enabled; }
    // -1 unregistered, 0 registered while disabled, else the manager record.
    int GetLODGroupIndex() const { return m_LODGroupIndex; }
    void SetLODGroupIndex(int index);
    // Forces one level (its bit), or lifts the force with a negative index.
    void ForceLOD(int index);
    // The reference point and size from the bounds of every level's renderers
    // in the group's own space; (0, 0, 0) and 1 when none has bounds.
    void RecalculateBounds();

    // The largest absolute component of the world scale.
    float GetWorldSpaceScale() const;
    // The level bits of every level listing the renderer.
    uint32_t GetLODMaskOf(const Renderer& renderer) const;
    // Forgets a renderer that is going away.
    void RemoveRenderer(Renderer& renderer);

    void TransformChanged();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void Register();
    void Unregister();
    void RegisterRenderers();
    void UpdateRecord();
    bool IsActiveInScene() const;

    Vector3f m_LocalReferencePoint{0.0f, 0.0f, 0.0f};
    float m_Size = 1.0f;
    float m_ScreenRelativeTransitionHeight = 0.0f;
    std::vector<LOD> m_LODs;
    bool m_Enabled = true;
    int m_LODGroupIndex = -1;
    std::vector<Renderer*> m_RegisteredRenderers;
};

template<class TransferFunction>
void LODGroup::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_LocalReferencePoint, "m_LocalReferencePoint");
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_ScreenRelativeTransitionHeight, "m_ScreenRelativeTransitionHeight");
    transfer.Transfer(m_LODs, "m_LODs");
    transfer.Transfer(m_Enabled, "m_Enabled");
    transfer.Align();
}
