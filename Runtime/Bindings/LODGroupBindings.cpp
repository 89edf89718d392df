// Internal calls of NuvraEngine.LODGroup: the reference point, size and
// enabled flag, the level count, levels replaced from a script's array
// (checked first, at most eight, heights falling), bounds and a forced level.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/LODGroup.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace LODGroupBindingsDetail
{
    // Hands back the native object behind a managed wrapper. The result can be null, so callers
    // test it: the scalar getters then return zero or false, and the setters do nothing.
    LODGroup* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<LODGroup>(self); }

    void LODGroup_INTERNAL_get_localReferencePoint(MonoObject* self, Vector3f* value)
    {
        GuardInternalCall([&] {
            // The vector travels through the caller's pointer, which must be valid. When the
            // object does not resolve, *value keeps whatever it held before.
            if (LODGroup* group = Self(self))
                *value = group->GetLocalReferencePoint();
        });
    }

    void LODGroup_INTERNAL_set_localReferencePoint(MonoObject* self, const Vector3f* value)
    {
        GuardInternalCall([&] {
            if (LODGroup* group = Self(self))
                group->SetLocalReferencePoint(*value);
        });
    }

    float LODGroup_get_size(MonoObject* self)
    {
        return GuardInternalCall([&]() -> float {
            LODGroup* group = Self(self);
            return group != nullptr ? group->GetSize() : 0.0f;
        });
    }

    void LODGroup_set_size(MonoObject* self, float size)
    {
        GuardInternalCall([&] {
            if (LODGroup* group = Self(self))
                group->SetSize(size);
        });
    }

    int LODGroup_get_lodCount(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            LODGroup* group = Self(self);
            return group != nullptr ? group->GetLODCount() : 0;
        });
    }

    MonoBoolean LODGroup_get_enabled(MonoObject* self)
    {
        // The stated return type matters here: the && yields a bool, and without it the lambda
        // would return that instead of the MonoBoolean this call declares.
        return GuardInternalCall([&]() -> MonoBoolean {
            LODGroup* group = Self(self);
            return group != nullptr && group->GetEnabled();
        });
    }

    void LODGroup_set_enabled(MonoObject* self, MonoBoolean enabled)
    {
        GuardInternalCall([&] {
            if (LODGroup* group = Self(self))
                group->SetEnabled(enabled != 0);
        });
    }

    void LODGroup_RecalculateBounds(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (LODGroup* group = Self(self))
                group->RecalculateBounds();
        });
    }

    // Where the renderer array lies inside one managed LOD, as the runtime
    // laid the value type out.
    int RenderersOffset()
    {
        // -1 means not worked out yet. The first result is kept for the life of the process, the
        // fallback included.
        static int offset = -1;
        if (offset < 0)
        {
            MonoClass* lodClass = GetEngineScriptingClass("LOD");
            MonoClassField* field = lodClass != nullptr ? mono_class_get_field_from_name(lodClass, "renderers") : nullptr;
            // Mono counts a field's offset from the object header even for value types, but array
            // elements have no header, so its size is taken off: 24 - 16 = 8 on a 64-bit build.
            // The fallback gives the same place for a float followed by a pointer, which is padded
            // to pointer alignment.
            offset = field != nullptr ? int(mono_field_get_offset(field) - sizeof(MonoObject)) : int(sizeof(void*));
        }
        return offset;
    }

    void LODGroup_SetLODS(MonoObject* self, MonoArray* lods)
    {
        GuardInternalCall([&] {
            // A null array counts as zero levels and still reaches SetLODs, as an empty list.
            size_t count = lods != nullptr ? GetScriptingArrayLength(lods) : 0;
            if (count > kMaximumLODLevels)
            {
                char message[128];
                std::snprintf(message, sizeof message,
                    "SetLODs: Attempting to set more then the maximum number of LODS (%i) clamping", int(kMaximumLODLevels));
                ReportBindingMessage(message, kLogModeWarning, 0);
                // Only the first levels are kept and the rest are ignored: with the limit at
                // eight, a script array of ten loses its last two.
                count = kMaximumLODLevels;
            }
            std::vector<LOD> levels(count);
            const int offset = RenderersOffset();
            // The stride comes from the array's own class, because a managed LOD has no native
            // struct here to take sizeof from. It is 0 only for a null array, and then the loop
            // does not run.
            const size_t elementSize =
                lods != nullptr ? size_t(mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(lods)))) : 0;
            for (size_t i = 0; i < count; ++i)
            {
                const char* element = static_cast<const char*>(GetScriptingArrayElementPtr(lods, i, elementSize));
                // The height is read from the very start of the element, so it must stay the first
                // field of the managed LOD. Only the renderer array is looked up by name.
                const float height = *reinterpret_cast<const float*>(element);
                levels[i].screenRelativeHeight = std::clamp(height, 0.0f, 1.0f);
                // The comparison uses clamped values. Heights 0.6, 0.3, 0.1 pass, but 1.5 followed
                // by 1.2 fails, since both become 1.0 and equal heights are refused.
                if (i > 0 && levels[i].screenRelativeHeight >= levels[i - 1].screenRelativeHeight)
                {
                    ReportBindingMessage("SetLODs: Attempting to set LOD where the screen relative size is greater then or "
                                         "equal to a higher detail LOD level.",
                        kLogModeError, 0);
                    // Leaving here drops the levels gathered so far. The group has not been
                    // touched yet, so it keeps its old levels.
                    return;
                }
                MonoArray* renderers = *reinterpret_cast<MonoArray* const*>(element + offset);
                const size_t rendererCount = renderers != nullptr ? GetScriptingArrayLength(renderers) : 0;
                // One slot per managed entry, so the native list keeps the script array's length
                // and order.
                levels[i].renderers.resize(rendererCount);
                for (size_t j = 0; j < rendererCount; ++j)
                {
                    MonoObject* renderer = *GetScriptingArrayElementPtr<MonoObject*>(renderers, j);
                    levels[i].renderers[j].renderer = PPtr<Renderer>(ResolveNativeObject<Renderer>(renderer));
                }
            }
            // The group is resolved only after the whole array has been read, so array messages
            // are reported first.
            if (LODGroup* group = Self(self))
            {
                group->SetLODs(levels);
                // The bounds depend on the new renderers, so they are recalculated after SetLODs.
                // The object is looked up again instead of reusing the pointer held across that
                // call.
                if (LODGroup* again = Self(self))
                    again->RecalculateBounds();
            }
        });
    }

    void LODGroup_ForceLOD(MonoObject* self, int index)
    {
        GuardInternalCall([&] {
            if (LODGroup* group = Self(self))
                group->ForceLOD(index);
        });
    }

    // Each string must match the managed class and method name, and each function's parameters
    // must match the managed declaration, since the compiler cannot check one against the other.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LODGroup::INTERNAL_get_localReferencePoint", LODGroup_INTERNAL_get_localReferencePoint),
        NUVRA_BINDING("NuvraEngine.LODGroup::INTERNAL_set_localReferencePoint", LODGroup_INTERNAL_set_localReferencePoint),
        NUVRA_BINDING("NuvraEngine.LODGroup::get_size", LODGroup_get_size),
        NUVRA_BINDING("NuvraEngine.LODGroup::set_size", LODGroup_set_size),
        NUVRA_BINDING("NuvraEngine.LODGroup::get_lodCount", LODGroup_get_lodCount),
        NUVRA_BINDING("NuvraEngine.LODGroup::get_enabled", LODGroup_get_enabled),
        NUVRA_BINDING("NuvraEngine.LODGroup::set_enabled", LODGroup_set_enabled),
        NUVRA_BINDING("NuvraEngine.LODGroup::RecalculateBounds", LODGroup_RecalculateBounds),
        NUVRA_BINDING("NuvraEngine.LODGroup::SetLODS", LODGroup_SetLODS),
        NUVRA_BINDING("NuvraEngine.LODGroup::ForceLOD", LODGroup_ForceLOD),
    };
    // Constructed during static initialisation, so no explicit call registers the table. Being
    // inline, it has external linkage: the same name in another bindings file stays a separate
    // object only because the enclosing namespace differs.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
