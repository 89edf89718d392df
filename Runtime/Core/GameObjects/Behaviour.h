// Behaviour: a component that can be switched on and off and that takes part
// in the per-frame callbacks only while it is enabled and its GameObject is
// active in the hierarchy. The classes that want a per-frame call (script
// components, cloth) embed one BehaviourListNode per update list they join and
// put those nodes into the behaviour managers from AddToManager, taking them
// out again in RemoveFromManager.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"

#include <cstdint>

class Behaviour : public Component
{
    // The stored node of "m_Enabled" carries these meta flags.
    static constexpr MetaFlags kMetaEnabledFlags = 0x101;

    NUVRA_OBJECT_CLASS(Behaviour, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Behaviour(MemoryLabel label, ObjectCreationMode mode);

    // Component's awake, then joins or leaves the managers for the current
    // enabled and active state.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Leaves the managers; m_Enabled is kept, so reactivation adds it again.
    void Deactivate(DeactivateOperation operation) override;

    // The Component part, then "m_Enabled" ("UInt8") and alignment to 4.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Enabled, "m_Enabled", kMetaEnabledFlags);
        transfer.Align();
    }

    // The per-frame operations the managers call; nothing by default.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Nothing when unchanged; otherwise stores it and joins or leaves the
    // managers according to whether the GameObject is active.
    virtual void SetEnabled(bool enabled);
    // Put the class's nodes into / take them out of the managers.
    virtual void AddToManager() {}
    virtual void RemoveFromManager() {}

    bool GetEnabled() const { return m_Enabled != 0; }
    bool IsAddedToManager() const { return m_IsAddedToManager; }
    // Reconciles the added flag with m_Enabled and the given active state,
    // calling AddToManager or RemoveFromManager on a change.
    void UpdateEnabledState(bool active);

    // Class initialise and clean-up: create and destroy the four behaviour
    // managers.
    static void InitializeClass();
    static void CleanupClass();

private:
    uint8_t m_Enabled;
    bool m_IsAddedToManager;
};
