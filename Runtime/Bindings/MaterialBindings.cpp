// Internal calls of NuvraEngine.Material: making one from a shader and
// reading and writing its properties by name.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Bindings/CurrentScriptPass.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Mono/ScriptingGlue.h"

namespace MaterialBindingsDetail
{
    // Resolves the receiver for the instance calls below. The result can be null, so each caller
    // tests it before use and otherwise changes nothing or returns a default.
    Material* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Material>(self); }

    void Material_Internal_CreateWithShader(MonoObject* mono, MonoObject* shader)
    {
        GuardInternalCall([&] {
            // The managed object is tested before the shader, so when both are null the error
            // concerns the managed object.
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            Shader* source = ResolveNativeObject<Shader>(shader);
            // Tests the resolved native pointer, not the managed argument, so any shader that
            // fails to resolve ends here and no material is created.
            if (ThrowNullReferenceIfNull(source) == nullptr)
                return;
            Material* material = Material::CreateFromShader(source, 0);
            // Binding is the last step. If creation yields null, the managed object stays unbound.
            if (material != nullptr)
                BindManagedObject(mono, *material);
        });
    }

    // The engine's default shader when the material has none.
    MonoObject* Material_get_shader(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Material* material = Self(self);
            // The inner call supplies the default shader, so null here comes from an unresolved
            // receiver or from the wrapper lookup, not from a material that merely lacks a shader.
            return material != nullptr ? GetOrCreateManagedObject(material->GetShaderOrDefault()) : nullptr;
        });
    }

    void Material_set_shader(MonoObject* self, MonoObject* shader)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetShader(ResolveNativeObject<Shader>(shader));
        });
    }

    void Material_INTERNAL_CALL_SetColor(MonoObject* self, int id, const ColorRGBA* color)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
            {
                // Copies the channels by name, so the order handed to the material is r, g, b, a
                // whatever the member order of ColorRGBA.
                const float rgba[4] = { color->r, color->g, color->b, color->a };
                material->SetColor(id, rgba);
            }
        });
    }

    // An absent colour reads as zero.
    ColorRGBA Material_GetColor(MonoObject* self, int id)
    {
        return GuardInternalCall([&]() -> ColorRGBA {
            // Filled before the lookup because the array is returned whatever happens next; an
            // unresolved receiver also reads as (0, 0, 0, 0).
            float rgba[4] = { 0, 0, 0, 0 };
            if (Material* material = Self(self))
                material->GetColor(id, rgba);
            return ColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
        });
    }

    void Material_SetFloat(MonoObject* self, int id, float value)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetFloat(id, value);
        });
    }

    float Material_GetFloat(MonoObject* self, int id)
    {
        return GuardInternalCall([&]() -> float {
            Material* material = Self(self);
            // A result of 0 does not tell a script that the property exists; HasProperty answers
            // that.
            return material != nullptr ? material->GetFloat(id) : 0.0f;
        });
    }

    void Material_SetTexture(MonoObject* self, int id, MonoObject* texture)
    {
        GuardInternalCall([&] {
            // The texture is resolved without throwing, so a null or unresolved one reaches
            // SetTexture as null.
            if (Material* material = Self(self))
                material->SetTexture(id, ResolveNativeObject<Texture>(texture));
        });
    }

    MonoObject* Material_GetTexture(MonoObject* self, int id)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Material* material = Self(self);
            return material != nullptr ? GetOrCreateManagedObject(material->GetTexture(id)) : nullptr;
        });
    }

    MonoBoolean Material_HasProperty(MonoObject* self, int id)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Material* material = Self(self);
            // The null test must come first: && then skips HasProperty when the receiver did not
            // resolve.
            return material != nullptr && material->HasProperty(id);
        });
    }

    // The name is read before the material; a null buffer, or one already
    // released, binds handle 0.
    void Material_SetBuffer(MonoObject* self, MonoString* name, MonoObject* buffer)
    {
        GuardInternalCall([&] {
            const int id = ScriptingStringToPropertyName(name);
            Material* material = Self(self);
            if (material == nullptr)
                return;
            // The pointer is read straight from the managed buffer, after the null test that this
            // read depends on. Only the buffer's integer ID goes into the sheet, not the pointer.
            auto* native = buffer != nullptr ? static_cast<ComputeBuffer*>(ReadNativeStructurePointer(buffer)) : nullptr;
            material->GetPropertySheet().SetBuffer(id, native != nullptr ? native->GetID() : 0);
        });
    }

    // Every float and colour of start and end, mixed by t held to 0..1,
    // lands in this material's sheet.
    void Material_Lerp(MonoObject* self, MonoObject* start, MonoObject* end, float t)
    {
        GuardInternalCall([&] {
            // The materials are resolved in the order start, end, receiver, and the first failure
            // ends the call. The sheet is therefore untouched unless all three resolve.
            Material* from = ResolveNativeObjectOrThrow<Material>(start);
            if (from == nullptr)
                return;
            Material* to = ResolveNativeObjectOrThrow<Material>(end);
            if (to == nullptr)
                return;
            Material* material = Self(self);
            if (material == nullptr)
                return;
            // Examples: t = -0.5 gives 0, 0.25 stays 0.25 and 3 gives 1. A NaN fails both
            // comparisons and so gives 1.
            const float clamped = t < 0.0f ? 0.0f : (t < 1.0f ? t : 1.0f);
            // Nothing stops a script from passing the receiver itself as start or end, so the
            // destination may be the same sheet as one of the inputs.
            Prismol::PropertySheet& destination = material->GetPropertySheet();
            Prismol::PropertySheet::Lerp(destination, from->GetPropertySheet(), to->GetPropertySheet(), clamped);
            // The values were written directly into the sheet, not through the material's setters,
            // so the hashes are refreshed here, once the new values are in place.
            material->UpdateHashes();
        });
    }

    // A copy of another material: its shader, property values and keywords.
    void Material_Internal_CreateWithMaterial(MonoObject* mono, MonoObject* source)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            Material* original = ResolveNativeObject<Material>(source);
            // A source that does not resolve raises a null reference before anything is created.
            if (ThrowNullReferenceIfNull(original) == nullptr)
                return;
            // Takes the source's own shader, not the default that get_shader would substitute when
            // there is none.
            Material* material = Material::CreateFromShader(original->GetShader(), 0);
            if (material == nullptr)
                return;
            // The new material gets its properties and then its keywords before it is bound, so
            // the managed object is never attached to a half-filled copy.
            material->CopyPropertiesFromMaterial(*original);
            material->SetShaderKeywords(original->GetShaderKeywords());
            BindManagedObject(mono, *material);
        });
    }

    int Material_get_renderQueue(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Material* material = Self(self);
            // 0 stands in when the receiver does not resolve.
            return material != nullptr ? material->GetRenderQueue() : 0;
        });
    }

    void Material_set_renderQueue(MonoObject* self, int queue)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetCustomRenderQueue(queue);
        });
    }

    void Material_INTERNAL_CALL_SetMatrix(MonoObject* self, int nameID, const Matrix4x4f* value)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetMatrix(nameID, value->GetPtr());
        });
    }

    // The identity for an absent property.
    Matrix4x4f Material_GetMatrix(MonoObject* self, int nameID)
    {
        return GuardInternalCall([&]() -> Matrix4x4f {
            Matrix4x4f out;
            // GetMatrix writes into this same storage, so the identity must be set first. It is
            // also the result when the receiver does not resolve.
            out.SetIdentity();
            if (Material* material = Self(self))
                material->GetMatrix(nameID, out.GetPtr());
            return out;
        });
    }

    void Material_INTERNAL_CALL_SetTextureOffset(MonoObject* self, MonoString* name, const Vector2f* offset)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetTextureOffset(ScriptingStringToPropertyName(name), offset->x, offset->y);
        });
    }

    void Material_INTERNAL_CALL_SetTextureScale(MonoObject* self, MonoString* name, const Vector2f* scale)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetTextureScale(ScriptingStringToPropertyName(name), scale->x, scale->y);
        });
    }

    void Material_Internal_CreateWithString(MonoObject* mono, MonoString* contents)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            // Null contents are treated as empty text, so the null string is never handed to the
            // converter. The creation may still yield null, which leaves the managed object
            // unbound.
            Material* material = Material::CreateFromShaderText(contents != nullptr ? ScriptingStringToStdString(contents) : std::string(), 0);
            if (material != nullptr)
                BindManagedObject(mono, *material);
        });
    }

    // (0, 0) and (1, 1) when the material lacks the property.
    void Material_Internal_GetTextureOffset(MonoObject* self, MonoString* name, Vector2f* out)
    {
        GuardInternalCall([&] {
            // The default is set before the receiver is resolved because *out is written on both
            // paths, even when there is no material to ask.
            float v[2] = {0.0f, 0.0f};
            if (Material* material = Self(self))
                material->GetTextureOffset(ScriptingStringToPropertyName(name), v);
            *out = Vector2f(v[0], v[1]);
        });
    }
    void Material_Internal_GetTextureScale(MonoObject* self, MonoString* name, Vector2f* out)
    {
        GuardInternalCall([&] {
            // The default is 1, not 0, so that a missing scale is neutral: a coordinate of 0.25
            // with scale 1 and offset 0 stays 0.25.
            float v[2] = {1.0f, 1.0f};
            if (Material* material = Self(self))
                material->GetTextureScale(ScriptingStringToPropertyName(name), v);
            *out = Vector2f(v[0], v[1]);
        });
    }

    int Material_get_passCount(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Material* material = Self(self);
            // Valid pass indices run from 0 to this count minus 1, the upper bound that SetPass
            // checks.
            return material != nullptr ? material->GetPassCount() : 0;
        });
    }

    // Applies one pass for immediate drawing and remembers it for the
    // drawing calls that follow.
    MonoBoolean Material_SetPass(MonoObject* self, int pass)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Material* material = Self(self);
            if (material == nullptr)
                return false;
            const int count = material->GetPassCount();
            // With 2 passes, pass 1 goes on and pass 2 is reported. A pass of -1 also gets past
            // this test and is turned away by the next one, without a message from here.
            if (pass >= count)
            {
                // The formatted text is a temporary that lives until the end of this whole
                // statement, so the pointer from c_str() stays valid during the call.
                ReportBindingMessage(FormatString("Trying to access pass %d, but material '%s' subshader (0) has only "
                                                  "%d valid passes.",
                                         pass, material->GetName(), count)
                                         .c_str(),
                    kLogModeError, __LINE__, material->GetInstanceID());
                return false;
            }
            // Also refuses a negative pass, without reading the pass tables.
            if (!PassMeetsRequiredOptions(pass, material))
                return false;
            // A reference to the one shared record, so the writes below are what
            // GetCurrentScriptPassChannels reads later. Both refusals above return before this
            // point and leave the earlier pass recorded.
            CurrentScriptPass& current = GetCurrentScriptPass();
            Shader* shader = material->GetShader();
            // Keeps the ID and not the pointer, so a reader can find out that the shader has since
            // gone. 0 marks a material without a shader.
            current.shaderInstanceID = shader != nullptr ? shader->GetInstanceID() : 0;
            const VertexChannelMap* channels = material->SetPass(pass);
            if (channels != nullptr)
                current.channels = *channels;
            // The script sees true only if applying the pass produced a channel map.
            return channels != nullptr;
        });
    }

    void Material_CopyPropertiesFromMaterial(MonoObject* self, MonoObject* other)
    {
        GuardInternalCall([&] {
            Material* source = ResolveNativeObject<Material>(other);
            // The source is checked before the receiver. A source that does not resolve is logged,
            // not thrown, and the receiver is then not looked at.
            if (source == nullptr)
            {
                ErrorString("Trying to copy properties from null material.");
                return;
            }
            if (Material* material = Self(self))
                material->CopyPropertiesFromMaterial(*source);
        });
    }

    void Material_EnableKeyword(MonoObject* self, MonoString* keyword)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->EnableKeyword(keyword != nullptr ? ScriptingStringToStdString(keyword) : std::string());
        });
    }
    void Material_DisableKeyword(MonoObject* self, MonoString* keyword)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->DisableKeyword(keyword != nullptr ? ScriptingStringToStdString(keyword) : std::string());
        });
    }

    MonoArray* Material_get_shaderKeywords(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Material* material = Self(self);
            // An unresolved receiver gives null, while a material without keywords still goes
            // through the array conversion.
            return material != nullptr ? CreateScriptingStringArray(material->GetShaderKeywords()) : nullptr;
        });
    }

    // A null array clears the list; a null element becomes an empty keyword.
    void Material_set_shaderKeywords(MonoObject* self, MonoArray* keywords)
    {
        GuardInternalCall([&] {
            Material* material = Self(self);
            if (material == nullptr)
                return;
            // Collects the complete new list, which replaces the old one in a single call. Order
            // and length are kept: { "A", null, "B" } becomes { "A", "", "B" }.
            std::vector<std::string> names;
            const size_t count = keywords != nullptr ? GetScriptingArrayLength(keywords) : 0;
            for (size_t i = 0; i < count; ++i)
            {
                // The helper returns the address of the array slot; reading through it gives the
                // string reference, which may itself be null.
                MonoString* name = *GetScriptingArrayElementPtr<MonoString*>(keywords, i);
                names.push_back(name != nullptr ? ScriptingStringToStdString(name) : std::string());
            }
            material->SetShaderKeywords(names);
        });
    }

    MonoString* Material_GetTag(MonoObject* self, MonoString* tag, MonoBoolean searchFallbacks, MonoString* fallback)
    {
        // The explicit return type is needed: one return yields nullptr and the other a
        // MonoString*, and a lambda cannot deduce a common type from these.
        return GuardInternalCall([&]() -> MonoString* {
            // Both strings are copied to native form before the receiver is resolved, and a null
            // one becomes empty.
            const std::string name = tag != nullptr ? ScriptingStringToStdString(tag) : std::string();
            const std::string otherwise = fallback != nullptr ? ScriptingStringToStdString(fallback) : std::string();
            Material* material = Self(self);
            if (material == nullptr)
                return nullptr;
            // The flag is inverted on the way: searchFallbacks of 1 passes false and 0 passes
            // true. Dropping the comparison would swap the two searches.
            return StdStringToScriptingString(material->GetTag(name, searchFallbacks == 0, otherwise));
        });
    }

    // Pairs each script-side name with its function. A new call needs a row here as well as a body
    // above, and the text, including any INTERNAL_CALL_ or Internal_ prefix, has to match the
    // managed declaration exactly.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Material::Internal_CreateWithShader", Material_Internal_CreateWithShader),
        NUVRA_BINDING("NuvraEngine.Material::get_shader", Material_get_shader),
        NUVRA_BINDING("NuvraEngine.Material::set_shader", Material_set_shader),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetColor", Material_INTERNAL_CALL_SetColor),
        NUVRA_BINDING("NuvraEngine.Material::GetColor", Material_GetColor),
        NUVRA_BINDING("NuvraEngine.Material::SetFloat", Material_SetFloat),
        NUVRA_BINDING("NuvraEngine.Material::GetFloat", Material_GetFloat),
        NUVRA_BINDING("NuvraEngine.Material::SetTexture", Material_SetTexture),
        NUVRA_BINDING("NuvraEngine.Material::GetTexture", Material_GetTexture),
        NUVRA_BINDING("NuvraEngine.Material::HasProperty", Material_HasProperty),
        NUVRA_BINDING("NuvraEngine.Material::Internal_CreateWithMaterial", Material_Internal_CreateWithMaterial),
        NUVRA_BINDING("NuvraEngine.Material::get_renderQueue", Material_get_renderQueue),
        NUVRA_BINDING("NuvraEngine.Material::set_renderQueue", Material_set_renderQueue),
        NUVRA_BINDING("NuvraEngine.Material::SetBuffer", Material_SetBuffer),
        NUVRA_BINDING("NuvraEngine.Material::Lerp", Material_Lerp),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetMatrix", Material_INTERNAL_CALL_SetMatrix),
        NUVRA_BINDING("NuvraEngine.Material::GetMatrix", Material_GetMatrix),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetTextureOffset", Material_INTERNAL_CALL_SetTextureOffset),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetTextureScale", Material_INTERNAL_CALL_SetTextureScale),
        NUVRA_BINDING("NuvraEngine.Material::Internal_CreateWithString", Material_Internal_CreateWithString),
        NUVRA_BINDING("NuvraEngine.Material::Internal_GetTextureOffset", Material_Internal_GetTextureOffset),
        NUVRA_BINDING("NuvraEngine.Material::Internal_GetTextureScale", Material_Internal_GetTextureScale),
        NUVRA_BINDING("NuvraEngine.Material::get_passCount", Material_get_passCount),
        NUVRA_BINDING("NuvraEngine.Material::SetPass", Material_SetPass),
        NUVRA_BINDING("NuvraEngine.Material::CopyPropertiesFromMaterial", Material_CopyPropertiesFromMaterial),
        NUVRA_BINDING("NuvraEngine.Material::EnableKeyword", Material_EnableKeyword),
        NUVRA_BINDING("NuvraEngine.Material::DisableKeyword", Material_DisableKeyword),
        NUVRA_BINDING("NuvraEngine.Material::get_shaderKeywords", Material_get_shaderKeywords),
        NUVRA_BINDING("NuvraEngine.Material::set_shaderKeywords", Material_set_shaderKeywords),
        NUVRA_BINDING("NuvraEngine.Material::GetTag", Material_GetTag),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

// Holds the single record that Material_SetPass fills. It is built on the first call and lives
// until the program ends, and the reference lets callers change it in place.
CurrentScriptPass& GetCurrentScriptPass()
{
    static CurrentScriptPass current;
    return current;
}

// Gives the channel map of the last recorded pass, or null if no shader was recorded or its ID no
// longer resolves. The pointer leads into the shared record, so a later SetPass can change what it
// shows; copy the map to keep it.
const VertexChannelMap* GetCurrentScriptPassChannels()
{
    const CurrentScriptPass& current = GetCurrentScriptPass();
    // The cheap test for 0 comes first and spares the object lookup when there is no shader to
    // find.
    if (current.shaderInstanceID == 0 || PPtr<Shader>(current.shaderInstanceID).Dereference() == nullptr)
        return nullptr;
    return &current.channels;
}
