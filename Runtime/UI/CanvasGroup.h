// CanvasGroup: one alpha, one interactable switch and one raycast-blocking
// switch for a whole subtree of canvas elements. It keeps its values and
// tells the subtree with "OnCanvasGroupChanged" whenever something that
// affects it changes; renderers and canvases then recompute their group
// alpha through GroupAlphaBetween.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"

class Transform;

class CanvasGroup : public Behaviour
{
    NUVRA_OBJECT_CLASS(CanvasGroup, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CanvasGroup(MemoryLabel label, ObjectCreationMode mode);
    ~CanvasGroup() override;

    static void InitializeClass();
    static void CleanupClass();

    void Reset() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Alpha into [0, 1]; not a number becomes 1.
    void CheckConsistency() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Alpha, "m_Alpha", 0x800);
        transfer.Transfer(m_Interactable, "m_Interactable", 0x800);
        transfer.Transfer(m_BlocksRaycasts, "m_BlocksRaycasts", 0x800);
        transfer.Transfer(m_IgnoreParentGroups, "m_IgnoreParentGroups", 0x800);
        transfer.Align();
    }

    float GetAlpha() const { return m_Alpha; }
    bool GetInteractable() const { return m_Interactable; }
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    // Stored as given (no clamping here) when it differs.
    void SetAlpha(float alpha);
    void SetInteractable(bool value);
    void SetBlocksRaycasts(bool value);
    void SetIgnoreParentGroups(bool value);

    // "OnCanvasGroupChanged" to the subtree while the GameObject is active.
    void NotifyGroupChanged();

private:
    float m_Alpha;
    bool m_Interactable;
    bool m_BlocksRaycasts;
    bool m_IgnoreParentGroups;
};

// The product of the alphas of the enabled groups from t up to (not
// including) stop, stopping after a group that ignores its parents (the start
// value is then dropped); otherwise start times that product.
float GroupAlphaBetween(Transform* t, Transform* stop, float start);
