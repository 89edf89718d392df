// Internal calls of NuvraEngine.Gradient: the native gradient behind the
// managed object (its address in the object's first field), its keys and
// its evaluation. The managed key records are read and written in place.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstddef>
#include <cstdio>

static_assert(sizeof(GradientColorKey) == 20 && offsetof(GradientColorKey, time) == 16);
static_assert(sizeof(GradientAlphaKey) == 8 && offsetof(GradientAlphaKey, time) == 4);

namespace GradientBindingsDetail
{
    // The native gradient; null with NullReferenceException "GetRef" pending.
    Gradient* Self(MonoObject* self) { return GetNativeStructure<Gradient>(self); }

    // Logs why a key array is refused: null, or more keys than a gradient holds.
    bool IsValidKeyArray(MonoArray* keys, const char* nullMessage, const char* kind)
    {
        if (keys == nullptr)
        {
            ReportBindingMessage(nullMessage, kLogModeError, 0);
            return false;
        }
        const size_t count = GetScriptingArrayLength(keys);
        if (count > static_cast<size_t>(Gradient::kMaxKeys))
        {
            char message[128];
            std::snprintf(message, sizeof message, "Max number of %s keys is %d (given %zu)", kind, Gradient::kMaxKeys, count);
            ReportBindingMessage(message, kLogModeError, 0);
            return false;
        }
        return true;
    }

    bool IsValidColorKeys(MonoArray* keys) { return IsValidKeyArray(keys, "SetKeys: Invalid input ColorKey array", "color"); }
    bool IsValidAlphaKeys(MonoArray* keys) { return IsValidKeyArray(keys, "SetKeys: Invalid input AlphaKey array", "alpha"); }

    template<class Key>
    const Key* KeysOf(MonoArray* keys)
    {
        return GetScriptingArrayLength(keys) != 0 ? GetScriptingArrayElementPtr<Key>(keys, 0) : nullptr;
    }

    int CountOf(MonoArray* keys) { return static_cast<int>(GetScriptingArrayLength(keys)); }

    void Gradient_Init(MonoObject* self)
    {
        GuardInternalCall([&] { SetNativeStructurePointer(self, NUVRA_NEW(Gradient, kMemDefault)()); });
    }

    // Runs on the finalizer thread. The address is cleared once freed, so a
    // second clean-up frees nothing.
    void Gradient_Cleanup(MonoObject* self)
    {
        GuardInternalCall([&] {
            Gradient* gradient = static_cast<Gradient*>(ReadNativeStructurePointer(self));
            if (gradient == nullptr)
                return;
            SetNativeStructurePointer(self, nullptr);
            NUVRA_DELETE(gradient, kMemDefault);
        });
    }

    ColorRGBA Gradient_Evaluate(MonoObject* self, float time)
    {
        return GuardInternalCall([&]() -> ColorRGBA {
            Gradient* gradient = Self(self);
            if (gradient == nullptr)
                return ColorRGBA(0, 0, 0, 0);
            const ColorRGBA32 c = gradient->Evaluate(time);
            return ColorRGBA(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        });
    }

    MonoArray* NewKeyArray(const char* className, int count)
    {
        MonoClass* klass = GetMonoManager().GetEngineClass(className);
        return klass != nullptr ? CreateScriptingArray(klass, count) : nullptr;
    }

    MonoArray* Gradient_get_colorKeys(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Gradient* gradient = Self(self);
            if (gradient == nullptr)
                return nullptr;
            const int count = gradient->GetColorKeyCount();
            MonoArray* keys = NewKeyArray("GradientColorKey", count);
            for (int i = 0; keys != nullptr && i < count; ++i)
            {
                const ColorRGBA32& key = gradient->GetKey(i);
                GradientColorKey* out = GetScriptingArrayElementPtr<GradientColorKey>(keys, i);
                out->color = ColorRGBA(key.r / 255.0f, key.g / 255.0f, key.b / 255.0f, 1.0f);
                out->time = gradient->GetColorTime(i) / 65535.0f;
            }
            return keys;
        });
    }

    MonoArray* Gradient_get_alphaKeys(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Gradient* gradient = Self(self);
            if (gradient == nullptr)
                return nullptr;
            const int count = gradient->GetAlphaKeyCount();
            MonoArray* keys = NewKeyArray("GradientAlphaKey", count);
            for (int i = 0; keys != nullptr && i < count; ++i)
            {
                GradientAlphaKey* out = GetScriptingArrayElementPtr<GradientAlphaKey>(keys, i);
                out->alpha = gradient->GetKey(i).a / 255.0f;
                out->time = gradient->GetAlphaTime(i) / 65535.0f;
            }
            return keys;
        });
    }

    void Gradient_set_colorKeys(MonoObject* self, MonoArray* keys)
    {
        GuardInternalCall([&] {
            if (!IsValidColorKeys(keys))
                return;
            if (Gradient* gradient = Self(self))
                gradient->SetColorKeys(KeysOf<GradientColorKey>(keys), CountOf(keys));
        });
    }

    void Gradient_set_alphaKeys(MonoObject* self, MonoArray* keys)
    {
        GuardInternalCall([&] {
            if (!IsValidAlphaKeys(keys))
                return;
            if (Gradient* gradient = Self(self))
                gradient->SetAlphaKeys(KeysOf<GradientAlphaKey>(keys), CountOf(keys));
        });
    }

    void Gradient_SetKeys(MonoObject* self, MonoArray* colorKeys, MonoArray* alphaKeys)
    {
        GuardInternalCall([&] {
            if (!IsValidColorKeys(colorKeys) || !IsValidAlphaKeys(alphaKeys))
                return;
            if (Gradient* gradient = Self(self))
                gradient->SetKeys(KeysOf<GradientColorKey>(colorKeys), CountOf(colorKeys), KeysOf<GradientAlphaKey>(alphaKeys),
                    CountOf(alphaKeys));
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Gradient::Init", Gradient_Init),
        NUVRA_BINDING("NuvraEngine.Gradient::Cleanup", Gradient_Cleanup),
        NUVRA_BINDING("NuvraEngine.Gradient::Evaluate", Gradient_Evaluate),
        NUVRA_BINDING("NuvraEngine.Gradient::get_colorKeys", Gradient_get_colorKeys),
        NUVRA_BINDING("NuvraEngine.Gradient::set_colorKeys", Gradient_set_colorKeys),
        NUVRA_BINDING("NuvraEngine.Gradient::get_alphaKeys", Gradient_get_alphaKeys),
        NUVRA_BINDING("NuvraEngine.Gradient::set_alphaKeys", Gradient_set_alphaKeys),
        NUVRA_BINDING("NuvraEngine.Gradient::SetKeys", Gradient_SetKeys),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
