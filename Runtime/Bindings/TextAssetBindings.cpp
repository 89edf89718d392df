// Internal calls of NuvraEngine.TextAsset: the asset's content as text and
// as bytes.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/TextAsset.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>

namespace TextAssetBindingsDetail
{
    TextAsset* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<TextAsset>(self); }

    // Up to the first zero byte; content that is no UTF-8 gives "".
    MonoString* TextAsset_get_text(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoString* {
            TextAsset* asset = Self(self);
            return asset != nullptr ? CreateScriptingStringOrEmpty(asset->GetScript().c_str()) : nullptr;
        });
    }

    MonoArray* TextAsset_get_bytes(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            TextAsset* asset = Self(self);
            if (asset == nullptr)
                return nullptr;
            const std::string& content = asset->GetScript();
            MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), content.size());
            if (!content.empty())
                std::memcpy(mono_array_addr_with_size(bytes, 1, 0), content.data(), content.size());
            return bytes;
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.TextAsset::get_text", TextAsset_get_text),
        NUVRA_BINDING("NuvraEngine.TextAsset::get_bytes", TextAsset_get_bytes),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
