// Internal-call bodies of NuvraEngine.TextMesh. Each setter goes through the
// text mesh's own, which stores a changed value and rebuilds the mesh, and
// does nothing for the value already held. Alignment and anchor are kept in
// 16 bits; the colour crosses as floats and is kept as bytes.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/TextMesh.h"

namespace TextMeshBindingsDetail
{
    TextMesh* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<TextMesh>(self); }

    template<class Value, Value (TextMesh::*Get)() const>
    Value Read(MonoObject* self)
    {
        TextMesh* mesh = Self(self);
        return mesh != nullptr ? (mesh->*Get)() : Value {};
    }

    template<class Value, void (TextMesh::*Set)(Value)>
    void Write(MonoObject* self, Value value)
    {
        if (TextMesh* mesh = Self(self))
            (mesh->*Set)(value);
    }

    MonoString* get_text(MonoObject* self)
    {
        TextMesh* mesh = Self(self);
        return mesh != nullptr ? StdStringToScriptingString(mesh->GetText()) : nullptr;
    }

    // Null stores the empty string.
    void set_text(MonoObject* self, MonoString* value)
    {
        if (TextMesh* mesh = Self(self))
            mesh->SetText(ScriptingStringToStdString(value));
    }

    // Without a font of its own the mesh draws with the built-in one.
    MonoObject* get_font(MonoObject* self)
    {
        TextMesh* mesh = Self(self);
        return mesh != nullptr ? GetOrCreateManagedObject(mesh->GetFont()) : nullptr;
    }

    void set_font(MonoObject* self, MonoObject* value)
    {
        if (TextMesh* mesh = Self(self))
            mesh->SetFont(PPtr<Font>(GetInstanceIDOfReference(value)));
    }

    MonoBoolean get_richText(MonoObject* self)
    {
        TextMesh* mesh = Self(self);
        return mesh != nullptr && mesh->GetRichText();
    }

    void set_richText(MonoObject* self, MonoBoolean value)
    {
        if (TextMesh* mesh = Self(self))
            mesh->SetRichText(value != 0);
    }

    void INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        if (TextMesh* mesh = Self(self))
        {
            const ColorRGBA32 c = mesh->GetColor();
            *out = ColorRGBA(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        }
    }

    // NaN channels give 0 (the byte rule compares against 0 first).
    void INTERNAL_set_color(MonoObject* self, const ColorRGBA* value)
    {
        if (TextMesh* mesh = Self(self))
            mesh->SetColor(ColorRGBAToColorRGBA32(*value));
    }

#define TM_BINDING(name, body) NUVRA_BINDING("NuvraEngine.TextMesh::" name, body)
#define TM_VALUE(name, Type, Get, Set) \
    TM_BINDING("get_" name, (Read<Type, &TextMesh::Get>)), TM_BINDING("set_" name, (Write<Type, &TextMesh::Set>))
    const BindingEntry kBindings[] = {
        TM_BINDING("get_text", get_text),
        TM_BINDING("set_text", set_text),
        TM_BINDING("get_font", get_font),
        TM_BINDING("set_font", set_font),
        TM_VALUE("fontSize", int, GetFontSize, SetFontSize),
        TM_VALUE("fontStyle", int, GetFontStyle, SetFontStyle),
        TM_VALUE("offsetZ", float, GetOffsetZ, SetOffsetZ),
        TM_VALUE("alignment", int, GetAlignment, SetAlignment),
        TM_VALUE("anchor", int, GetAnchor, SetAnchor),
        TM_VALUE("characterSize", float, GetCharacterSize, SetCharacterSize),
        TM_VALUE("lineSpacing", float, GetLineSpacing, SetLineSpacing),
        TM_VALUE("tabSize", float, GetTabSize, SetTabSize),
        TM_BINDING("get_richText", get_richText),
        TM_BINDING("set_richText", set_richText),
        TM_BINDING("INTERNAL_get_color", INTERNAL_get_color),
        TM_BINDING("INTERNAL_set_color", INTERNAL_set_color),
    };
#undef TM_BINDING
#undef TM_VALUE
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
