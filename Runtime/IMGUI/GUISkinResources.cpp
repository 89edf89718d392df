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
    if (slot == 0 && (!g_Looked || InstanceIDToObjectNoLock(g_Slots[0]) == nullptr))
    {
        g_Looked = true;
        Object* skin = GetBuiltinResourceManager().GetResource(ClassID::MonoBehaviour, "GameSkin/GameSkin.guiskin");
        g_Slots[0] = skin != nullptr ? skin->GetInstanceID() : 0;
    }
    return g_Slots[slot] != 0 ? InstanceIDToObjectNoLock(g_Slots[slot]) : nullptr;
}
