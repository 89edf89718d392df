// Internal calls of NuvraEngine.Shader: finding a loaded shader by the name its
// text declares, and property names as IDs.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Mono/ScriptingGlue.h"

namespace ShaderBindingsDetail
{
    // Script calls on shaders are forwarded to native shader objects, the global keyword set and
    // the global property sheet. Instance calls resolve the managed reference first and fall back
    // to a fixed value when no native shader comes back. The global setters write into the sheet
    // from Prismol::GetGlobalProperties(), addressed by integer property IDs: some take the ID
    // ready-made, as PropertyToID hands it out, others take a name and convert it themselves. The
    // table at the end pairs managed method names with these functions and goes to a registrar
    // object.
    MonoObject* Shader_Find(MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            if (name == nullptr)
                return nullptr;
            return GetOrCreateManagedObject(Shader::Find(ScriptingStringToStdString(name)));
        });
    }

    // Only a shader among the built-in resources; any other name gives null.
    MonoObject* Shader_FindBuiltin(MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            if (name == nullptr)
                return nullptr;
            return GetOrCreateManagedObject(
                GetBuiltinResourceManager().GetResource(ClassID::Shader, ScriptingStringToStdString(name)));
        });
    }

    // Uses the same conversion as the name-based setters below, so an ID obtained here and a name
    // passed there reach the same property. A null name comes back as -1.
    int Shader_PropertyToID(MonoString* name)
    {
        return GuardInternalCall([&]() -> int { return ScriptingStringToPropertyName(name); });
    }

    // A reference that resolves to no native shader reads as unsupported.
    MonoBoolean Shader_get_isSupported(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Shader* shader = ResolveNativeObjectOrThrow<Shader>(self);
            return shader != nullptr && shader->IsSupported();
        });
    }

    // A missing shader reads as 0, which callers cannot tell from a shader whose limit is 0.
    int Shader_get_maximumLOD(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Shader* shader = ResolveNativeObjectOrThrow<Shader>(self);
            return shader != nullptr ? shader->GetMaximumLOD() : 0;
        });
    }
    void Shader_set_maximumLOD(MonoObject* self, int lod)
    {
        GuardInternalCall([&] {
            if (Shader* shader = ResolveNativeObjectOrThrow<Shader>(self))
                shader->SetMaximumLOD(lod);
        });
    }
    // Needs no shader object: the value is read straight from Prismol, while the setter below goes
    // through Shader.
    int Shader_get_globalMaximumLOD() { return Prismol::GetGlobalMaximumLOD(); }
    void Shader_set_globalMaximumLOD(int lod)
    {
        GuardInternalCall([&] { Shader::SetGlobalMaximumLOD(lod); });
    }
    // Falls back to 2000 in two cases: the reference gives no shader, or the shader has no runtime
    // shader. The null tests must stay in this order, because the second calls through the pointer
    // that the first one checks.
    int Shader_get_renderQueue(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Shader* shader = ResolveNativeObjectOrThrow<Shader>(self);
            return shader != nullptr && shader->GetRuntimeShader() != nullptr ? shader->GetRuntimeShader()->GetQueue() : 2000;
        });
    }

    // The text is turned into an index by GetKeywordIndex, and that index is switched on in the
    // global set, not in a single material. A null keyword is looked up as the empty string
    // instead of being skipped.
    void Shader_EnableKeyword(MonoString* keyword)
    {
        GuardInternalCall([&] { GetGlobalKeywords().Enable(GetKeywordIndex(keyword != nullptr ? ScriptingStringToStdString(keyword) : std::string())); });
    }
    // Mirrors the enabling call: the same index lookup, with null again read as the empty string.
    void Shader_DisableKeyword(MonoString* keyword)
    {
        GuardInternalCall([&] { GetGlobalKeywords().Disable(GetKeywordIndex(keyword != nullptr ? ScriptingStringToStdString(keyword) : std::string())); });
    }

    void Shader_WarmupAllShaders()
    {
        GuardInternalCall([] { WarmupAllShaders(); });
    }

    // The ID is passed on unchanged. A script that keeps the ID from PropertyToID saves the name
    // conversion on later calls.
    void Shader_SetGlobalFloat(int id, float value)
    {
        GuardInternalCall([&] { Prismol::GetGlobalProperties().SetFloat(id, value); });
    }
    // The colour arrives by pointer and is stored as a plain vector in r, g, b, a order: a colour
    // of (1, 0.5, 0, 1) is passed on as the four numbers 1, 0.5, 0, 1, with no colour space
    // conversion here.
    void Shader_INTERNAL_CALL_SetGlobalColor(int id, const ColorRGBA* color)
    {
        GuardInternalCall([&] { Prismol::GetGlobalProperties().SetVector(id, color->r, color->g, color->b, color->a); });
    }
    // Null or destroyed clears the texture.
    void Shader_SetGlobalTexture(int id, MonoObject* texture)
    {
        // The resolve without OrThrow lets a null or destroyed texture through as a null pointer,
        // in contrast to the form used for self in the instance calls.
        GuardInternalCall([&] { Prismol::GetGlobalProperties().SetTexture(id, ResolveNativeObject<Texture>(texture)); });
    }

    // The matrix is handed to the sheet as an array of 16 floats starting at GetPtr(), in the
    // matrix's own memory order; nothing is transposed here.
    void Shader_INTERNAL_CALL_SetGlobalMatrix(int id, const Matrix4x4f* value)
    {
        GuardInternalCall([&] { Prismol::GetGlobalProperties().SetArray(id, 16, value->GetPtr()); });
    }

    // Both change a texture the global sheet already holds; a property
    // without one is left alone.
    void Shader_SetGlobalTexGenMode(MonoString* name, int mode)
    {
        GuardInternalCall([&] {
            // Without a texture entry the mode is dropped, not remembered for a texture set later,
            // so scripts have to set the texture first.
            if (TexEnv* entry = Prismol::GetGlobalProperties().FindTexture(ScriptingStringToPropertyName(name)))
                entry->SetTexGen(mode);
        });
    }

    // A null name counts as an empty one.
    void Shader_SetGlobalTextureMatrixName(MonoString* name, MonoString* matrixName)
    {
        GuardInternalCall([&] {
            // These copies serve just the emptiness tests; the IDs are made from the managed
            // strings further down. The property name is tested first, so when both are empty only
            // that one is reported.
            const std::string property = name != nullptr ? ScriptingStringToStdString(name) : std::string();
            const std::string matrix = matrixName != nullptr ? ScriptingStringToStdString(matrixName) : std::string();
            if (property.empty())
            {
                ErrorString("SetGlobalTextureMatrixName: Invalid empty propertyName");
                return;
            }
            if (matrix.empty())
            {
                ErrorString("SetGlobalTextureMatrixName: Invalid empty matrixName");
                return;
            }
            // Past the two tests both references are known to be non-null, so neither conversion
            // can give the -1 of a null reference.
            if (TexEnv* entry = Prismol::GetGlobalProperties().FindTexture(ScriptingStringToPropertyName(name)))
                entry->SetMatrixProperty(ScriptingStringToPropertyName(matrixName));
        });
    }

    // A null buffer, or one already released, binds handle 0.
    void Shader_SetGlobalBuffer(MonoString* name, MonoObject* buffer)
    {
        GuardInternalCall([&] {
            const int id = ScriptingStringToPropertyName(name);
            // The buffer's native pointer is read directly from the managed object instead of
            // being resolved as an engine object. Two null tests are needed: one for the managed
            // reference before it is read, one for the pointer of a released buffer before GetID
            // is called.
            auto* native = buffer != nullptr ? static_cast<ComputeBuffer*>(ReadNativeStructurePointer(buffer)) : nullptr;
            Prismol::GetGlobalProperties().SetBuffer(id, native != nullptr ? native->GetID() : 0);
        });
    }

    // A function becomes known to the registrar through its entry here, so a new call needs both
    // the function and a line with the full managed name.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Shader::Find", Shader_Find),
        NUVRA_BINDING("NuvraEngine.Shader::FindBuiltin", Shader_FindBuiltin),
        NUVRA_BINDING("NuvraEngine.Shader::PropertyToID", Shader_PropertyToID),
        NUVRA_BINDING("NuvraEngine.Shader::INTERNAL_CALL_SetGlobalMatrix", Shader_INTERNAL_CALL_SetGlobalMatrix),
        NUVRA_BINDING("NuvraEngine.Shader::SetGlobalTexGenMode", Shader_SetGlobalTexGenMode),
        NUVRA_BINDING("NuvraEngine.Shader::SetGlobalTextureMatrixName", Shader_SetGlobalTextureMatrixName),
        NUVRA_BINDING("NuvraEngine.Shader::SetGlobalBuffer", Shader_SetGlobalBuffer),
        NUVRA_BINDING("NuvraEngine.Shader::get_isSupported", Shader_get_isSupported),
        NUVRA_BINDING("NuvraEngine.Shader::get_maximumLOD", Shader_get_maximumLOD),
        NUVRA_BINDING("NuvraEngine.Shader::set_maximumLOD", Shader_set_maximumLOD),
        NUVRA_BINDING("NuvraEngine.Shader::get_globalMaximumLOD", Shader_get_globalMaximumLOD),
        NUVRA_BINDING("NuvraEngine.Shader::set_globalMaximumLOD", Shader_set_globalMaximumLOD),
        NUVRA_BINDING("NuvraEngine.Shader::get_renderQueue", Shader_get_renderQueue),
        NUVRA_BINDING("NuvraEngine.Shader::EnableKeyword", Shader_EnableKeyword),
        NUVRA_BINDING("NuvraEngine.Shader::DisableKeyword", Shader_DisableKeyword),
        NUVRA_BINDING("NuvraEngine.Shader::WarmupAllShaders", Shader_WarmupAllShaders),
        NUVRA_BINDING("NuvraEngine.Shader::SetGlobalFloat", Shader_SetGlobalFloat),
        NUVRA_BINDING("NuvraEngine.Shader::INTERNAL_CALL_SetGlobalColor", Shader_INTERNAL_CALL_SetGlobalColor),
        NUVRA_BINDING("NuvraEngine.Shader::SetGlobalTexture", Shader_SetGlobalTexture),
    };
    // An inline variable is one object across the whole program for its qualified name. The
    // namespace of this file's own keeps it apart from the g_Registrar of the other binding files,
    // so a copied file must rename its namespace.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
