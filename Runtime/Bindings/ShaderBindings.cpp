// Internal calls of NuvraEngine.Shader: finding a loaded shader by the name its
// text declares, and property names as IDs.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Graphics/Materials/Shader.h"

namespace ShaderBindingsDetail
{
    MonoObject* Shader_Find(MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            if (name == nullptr)
                return nullptr;
            return GetOrCreateManagedObject(Shader::Find(ScriptingStringToStdString(name)));
        });
    }

    int Shader_PropertyToID(MonoString* name)
    {
        return GuardInternalCall([&]() -> int { return ScriptingStringToPropertyName(name); });
    }

    MonoBoolean Shader_get_isSupported(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Shader* shader = ResolveNativeObjectOrThrow<Shader>(self);
            return shader != nullptr && shader->IsSupported();
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Shader::Find", Shader_Find),
        NUVRA_BINDING("NuvraEngine.Shader::PropertyToID", Shader_PropertyToID),
        NUVRA_BINDING("NuvraEngine.Shader::get_isSupported", Shader_get_isSupported),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
