// The manager context: 22 fixed slots of manager singletons. Slots 0-16 hold
// the global settings managers loaded from the main data file, 17-21 the
// per-scene managers. A destroyed manager clears its slot.
#pragma once

class Object;

enum
{
    kPlayerSettingsSlot = 0,
    kNetworkManagerSlot = 13,
    kMasterServerInterfaceSlot = 14,
    kFirstLevelManagerSlot = 17,
    kManagerCount = 22,
};

// Null for an empty slot; slot must be in [0, kManagerCount).
Object* GetManagerPtrFromContext(int slot);
void SetManagerPtrInContext(int slot, Object* manager);
