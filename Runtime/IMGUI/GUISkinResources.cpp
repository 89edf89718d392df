#include "Runtime/IMGUI/GUISkinResources.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

namespace GUISkinResourcesDetail
{
    int g_Slots[3] = {0, 0, 0};
    bool g_Looked = false;
}

Object* GetBuiltinGUISkin(int slot)
{
    using namespace GUISkinResourcesDetail;
    if (slot < 0 || slot > 2)
        return nullptr;
    // Slot 0 is looked up on its first request. A built-in file without the
    // skin is reported once by that lookup and stays empty: every OnGUI pass
    // asks for the default skin, and asking again would report it every
    // frame. A skin that was loaded and later unloaded is loaded again.
    const bool unloaded = g_Slots[0] != 0 && InstanceIDToObjectNoLock(g_Slots[0]) == nullptr;
    if (slot == 0 && (!g_Looked || unloaded))
    {
        g_Looked = true;
        Object* skin = GetBuiltinResourceManager().GetResource(ClassID::MonoBehaviour, "GameSkin/GameSkin.guiskin");
        g_Slots[0] = skin != nullptr ? skin->GetInstanceID() : 0;
    }
    return g_Slots[slot] != 0 ? InstanceIDToObjectNoLock(g_Slots[slot]) : nullptr;
}
