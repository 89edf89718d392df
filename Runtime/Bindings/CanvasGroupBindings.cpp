// Internal-call bodies of NuvraEngine.CanvasGroup: the alpha and the three
// flags. A write that changes a value is stored and tells the group's subtree
// ("OnCanvasGroupChanged"); an unchanged one does nothing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/UI/CanvasGroup.h"

namespace CanvasGroupBindingsDetail
{
    // The eight bodies below start here, turning the managed wrapper into its native CanvasGroup.
    // They still test the result for null, so a failed resolve falls through to 0 on a read and to
    // no write at all on a set.
    CanvasGroup* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<CanvasGroup>(self); }

    float CanvasGroup_get_alpha(MonoObject* self)
    {
        CanvasGroup* group = Self(self);
        // Zero is also a valid alpha, so the returned number alone does not tell a fully
        // transparent group from one that failed to resolve.
        return group != nullptr ? group->GetAlpha() : 0.0f;
    }
    void CanvasGroup_set_alpha(MonoObject* self, float value)
    {
        // The lookup runs inside the guarded lambda together with the setter, so both are under
        // the guard. The lambda captures self and value by reference and must therefore run before
        // this function returns.
        GuardInternalCall([&] {
            if (CanvasGroup* group = Self(self))
                group->SetAlpha(value);
        });
    }

// Get and Set name the native methods, Name only forms the function names. In the getter && binds
// tighter than ?:, so it reads (group != nullptr && group->Get()) ? 1 : 0. The setter's value != 0
// turns any non-zero byte into true: 2 is passed on as true, not as 2.
#define CANVAS_GROUP_FLAG(Name, Get, Set)                                                                              \
    MonoBoolean CanvasGroup_get_##Name(MonoObject* self)                                                               \
    {                                                                                                                  \
        CanvasGroup* group = Self(self);                                                                               \
        return group != nullptr && group->Get() ? 1 : 0;                                                               \
    }                                                                                                                  \
    void CanvasGroup_set_##Name(MonoObject* self, MonoBoolean value)                                                   \
    {                                                                                                                  \
        GuardInternalCall([&] {                                                                                        \
            if (CanvasGroup* group = Self(self))                                                                       \
                group->Set(value != 0);                                                                                \
        });                                                                                                            \
    }

    // Gives CanvasGroup_get_interactable and CanvasGroup_set_interactable, the names used in the
    // table below; changing the first argument breaks those entries at compile time.
    CANVAS_GROUP_FLAG(interactable, GetInteractable, SetInteractable)
    CANVAS_GROUP_FLAG(blocksRaycasts, GetBlocksRaycasts, SetBlocksRaycasts)
    CANVAS_GROUP_FLAG(ignoreParentGroups, GetIgnoreParentGroups, SetIgnoreParentGroups)
#undef CANVAS_GROUP_FLAG

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.CanvasGroup::get_alpha", CanvasGroup_get_alpha),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::set_alpha", CanvasGroup_set_alpha),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::get_interactable", CanvasGroup_get_interactable),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::set_interactable", CanvasGroup_set_interactable),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::get_blocksRaycasts", CanvasGroup_get_blocksRaycasts),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::set_blocksRaycasts", CanvasGroup_set_blocksRaycasts),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::get_ignoreParentGroups", CanvasGroup_get_ignoreParentGroups),
        NUVRA_BINDING("NuvraEngine.CanvasGroup::set_ignoreParentGroups", CanvasGroup_set_ignoreParentGroups),
    };
    // An inline variable has external linkage, so the same g_Registrar name in several bindings
    // sources stays distinct only through each source's own namespace.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
