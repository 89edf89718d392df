// Internal calls of NuvraEngine.Material: making one from a shader and
// reading and writing its properties by name.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/CurrentScriptPass.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"

namespace MaterialBindingsDetail
{
    Material* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Material>(self); }

    void Material_Internal_CreateWithShader(MonoObject* mono, MonoObject* shader)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            Shader* source = ResolveNativeObject<Shader>(shader);
            if (ThrowNullReferenceIfNull(source) == nullptr)
                return;
            Material* material = Material::CreateFromShader(source, 0);
            if (material != nullptr)
                BindManagedObject(mono, *material);
        });
    }

    MonoObject* Material_get_shader(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Material* material = Self(self);
            return material != nullptr ? GetOrCreateManagedObject(material->GetShader()) : nullptr;
        });
    }

    void Material_set_shader(MonoObject* self, MonoObject* shader)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetShader(ResolveNativeObject<Shader>(shader));
        });
    }

    void Material_INTERNAL_CALL_SetColor(MonoObject* self, MonoString* name, const ColorRGBA* color)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
            {
                const float rgba[4] = { color->r, color->g, color->b, color->a };
                material->SetColor(ScriptingStringToPropertyName(name), rgba);
            }
        });
    }

    // An absent colour reads as zero.
    void Material_INTERNAL_CALL_GetColor(MonoObject* self, MonoString* name, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            float rgba[4] = { 0, 0, 0, 0 };
            if (Material* material = Self(self))
                material->GetColor(ScriptingStringToPropertyName(name), rgba);
            *out = ColorRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
        });
    }

    void Material_SetFloat(MonoObject* self, MonoString* name, float value)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetFloat(ScriptingStringToPropertyName(name), value);
        });
    }

    float Material_GetFloat(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> float {
            Material* material = Self(self);
            return material != nullptr ? material->GetFloat(ScriptingStringToPropertyName(name)) : 0.0f;
        });
    }

    void Material_SetTexture(MonoObject* self, MonoString* name, MonoObject* texture)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
                material->SetTexture(ScriptingStringToPropertyName(name), ResolveNativeObject<Texture>(texture));
        });
    }

    MonoObject* Material_GetTexture(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Material* material = Self(self);
            return material != nullptr ? GetOrCreateManagedObject(material->GetTexture(ScriptingStringToPropertyName(name)))
                                       : nullptr;
        });
    }

    MonoBoolean Material_HasProperty(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Material* material = Self(self);
            return material != nullptr && material->HasProperty(ScriptingStringToPropertyName(name));
        });
    }

    // A copy of another material: its shader, property values and keywords.
    void Material_Internal_CreateWithMaterial(MonoObject* mono, MonoObject* source)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(mono) == nullptr)
                return;
            Material* original = ResolveNativeObject<Material>(source);
            if (ThrowNullReferenceIfNull(original) == nullptr)
                return;
            Material* material = Material::CreateFromShader(original->GetShader(), 0);
            if (material == nullptr)
                return;
            material->CopyPropertiesFromMaterial(*original);
            material->SetShaderKeywords(original->GetShaderKeywords());
            BindManagedObject(mono, *material);
        });
    }

    int Material_get_renderQueue(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Material* material = Self(self);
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

    void Material_INTERNAL_CALL_SetVector(MonoObject* self, MonoString* name, const Vector4f* value)
    {
        GuardInternalCall([&] {
            if (Material* material = Self(self))
            {
                const float v[4] = { value->x, value->y, value->z, value->w };
                material->SetVector(ScriptingStringToPropertyName(name), v);
            }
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

    int Material_get_passCount(MonoObject* self)
    {
        Material* material = Self(self);
        return material != nullptr ? material->GetPassCount() : 0;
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
            if (pass >= count)
            {
                ReportBindingMessage(FormatString("Trying to access pass %d, but material '%s' subshader (0) has only "
                                                  "%d valid passes.",
                                         pass, material->GetName(), count)
                                         .c_str(),
                    kLogModeError, __LINE__, material->GetInstanceID());
                return false;
            }
            if (pass < 0)
                return false;
            CurrentScriptPass& current = GetCurrentScriptPass();
            Shader* shader = material->GetShader();
            current.shaderInstanceID = shader != nullptr ? shader->GetInstanceID() : 0;
            const VertexChannelMap* channels = material->SetPass(pass);
            if (channels != nullptr)
                current.channels = *channels;
            return channels != nullptr;
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Material::Internal_CreateWithShader", Material_Internal_CreateWithShader),
        NUVRA_BINDING("NuvraEngine.Material::get_shader", Material_get_shader),
        NUVRA_BINDING("NuvraEngine.Material::set_shader", Material_set_shader),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetColor", Material_INTERNAL_CALL_SetColor),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_GetColor", Material_INTERNAL_CALL_GetColor),
        NUVRA_BINDING("NuvraEngine.Material::SetFloat", Material_SetFloat),
        NUVRA_BINDING("NuvraEngine.Material::GetFloat", Material_GetFloat),
        NUVRA_BINDING("NuvraEngine.Material::SetTexture", Material_SetTexture),
        NUVRA_BINDING("NuvraEngine.Material::GetTexture", Material_GetTexture),
        NUVRA_BINDING("NuvraEngine.Material::HasProperty", Material_HasProperty),
        NUVRA_BINDING("NuvraEngine.Material::Internal_CreateWithMaterial", Material_Internal_CreateWithMaterial),
        NUVRA_BINDING("NuvraEngine.Material::get_renderQueue", Material_get_renderQueue),
        NUVRA_BINDING("NuvraEngine.Material::set_renderQueue", Material_set_renderQueue),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetVector", Material_INTERNAL_CALL_SetVector),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetTextureOffset", Material_INTERNAL_CALL_SetTextureOffset),
        NUVRA_BINDING("NuvraEngine.Material::INTERNAL_CALL_SetTextureScale", Material_INTERNAL_CALL_SetTextureScale),
        NUVRA_BINDING("NuvraEngine.Material::get_passCount", Material_get_passCount),
        NUVRA_BINDING("NuvraEngine.Material::SetPass", Material_SetPass),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}

CurrentScriptPass& GetCurrentScriptPass()
{
    static CurrentScriptPass current;
    return current;
}

const VertexChannelMap* GetCurrentScriptPassChannels()
{
    const CurrentScriptPass& current = GetCurrentScriptPass();
    if (current.shaderInstanceID == 0 || PPtr<Shader>(current.shaderInstanceID).Dereference() == nullptr)
        return nullptr;
    return &current.channels;
}
