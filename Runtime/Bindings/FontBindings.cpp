// Internal calls of NuvraEngine.Font: fonts made by scripts, the glyph table,
// the system font names and glyph requests into the font texture.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/IMGUI/Font.h"

#include <mono/metadata/object.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FontBindingsDetail
{
    // The managed CharacterInfo, read and written in place.
    struct ManagedCharacterInfo
    {
        // Holds the character code as a signed number. The native record keeps it unsigned, so the
        // getter and the setter of the table cast it in opposite directions.
        int32_t index;
        Rectf uv;
        Rectf vert;
        float width;
        int32_t size;
        int32_t style;
        // A single byte rather than a bool; the three bytes of padding after it bring the record
        // to 52 bytes.
        uint8_t flipped;
    };
    // Array elements are accessed through raw pointers to this struct, so its layout has to agree
    // byte for byte with the managed one. The offsets add up as index 0 to 4, uv 4 to 20, vert 20
    // to 36, then width at 36, size at 40, style at 44 and flipped at 48. Adding or reordering a
    // field means changing the managed type and these numbers together.
    static_assert(offsetof(ManagedCharacterInfo, uv) == 4 && offsetof(ManagedCharacterInfo, vert) == 20
        && offsetof(ManagedCharacterInfo, width) == 36 && offsetof(ManagedCharacterInfo, flipped) == 48
        && sizeof(ManagedCharacterInfo) == 52);

    // The result can be null, so the callers below test it before using the font and then return a
    // neutral value or do nothing.
    Font* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Font>(self); }

    // Gives a native font to a managed object that already exists, instead of wrapping a native
    // font in a new managed object as the material getter may do.
    void Font_Internal_CreateFont(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            // Checked before anything is produced, so a null wrapper never leaves behind a native
            // font that nothing refers to.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Font* font = static_cast<Font*>(ProduceObject(ClassID::Font, 0, kMemBaseObject, kCreateObjectDefault));
            if (font == nullptr)
                return;
            // The font is reset, awakened and named before it is bound, so the managed object is
            // not tied to a half-prepared font.
            font->Reset();
            font->AwakeFromLoad(kAwakeCreatedFromCode);
            // A null name is accepted and becomes the empty name.
            font->SetName(name != nullptr ? ObjectNameOf(name).c_str() : "");
            BindManagedObject(self, *font);
        });
    }

    MonoObject* Font_get_material(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Font* font = Self(self);
            return font != nullptr ? GetOrCreateManagedObject(static_cast<Material*>(font->GetMaterial())) : nullptr;
        });
    }

    // Stores a reference by instance ID only; the material itself is not resolved here. The
    // reference is built even when the managed material is null.
    void Font_set_material(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            if (Font* font = Self(self))
            {
                PPtr<Material> reference;
                reference.SetInstanceID(GetInstanceIDOfReference(material));
                font->SetMaterial(reference);
            }
        });
    }

    // Asks about the character with size and style both 0, and does not ask whether a glyph is in
    // the texture; Font_GetCharacterInfo makes that check. The argument is one UTF-16 unit, so a
    // character that needs a surrogate pair cannot be asked for in one call.
    MonoBoolean Font_HasCharacter(MonoObject* self, uint16_t c)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Font* font = Self(self);
            return font != nullptr && font->HasCharacter(c, 0, 0);
        });
    }

    MonoArray* Font_get_fontNames(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Font* font = Self(self);
            return font != nullptr ? CreateScriptingStringArray(font->GetFontNames()) : nullptr;
        });
    }

    // Replaces the whole list of names. A null array counts as an empty one, so it still reaches
    // the font and leaves it with an empty list.
    void Font_set_fontNames(MonoObject* self, MonoArray* names)
    {
        GuardInternalCall([&] {
            Font* font = Self(self);
            if (font == nullptr)
                return;
            std::vector<std::string> list;
            const size_t count = names != nullptr ? GetScriptingArrayLength(names) : 0;
            for (size_t i = 0; i < count; ++i)
                list.push_back(ScriptingStringToStdString(GetScriptingArrayStringElement(names, i)));
            font->SetFontNames(list);
        });
    }

    // Copies the glyph table into a new managed array, field by field. An empty table gives an
    // empty array; null is returned only when the font cannot be resolved. The native
    // lastUsedFrame has no managed counterpart and is left out.
    MonoArray* Font_get_characterInfo(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            Font* font = Self(self);
            if (font == nullptr)
                return nullptr;
            const std::vector<CharacterInfo>& rects = font->GetCharacterRects();
            MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("CharacterInfo"), rects.size());
            for (size_t i = 0; i < rects.size(); ++i)
            {
                ManagedCharacterInfo* out = GetScriptingArrayElementPtr<ManagedCharacterInfo>(array, i);
                out->index = int32_t(rects[i].index);
                out->uv = rects[i].uv;
                out->vert = rects[i].vert;
                out->width = rects[i].width;
                out->size = rects[i].size;
                out->style = rects[i].style;
                out->flipped = rects[i].flipped ? 1 : 0;
            }
            return array;
        });
    }

    // The reverse of Font_get_characterInfo: builds a complete native table and hands it over in
    // one call, so entries absent from the array are not merged with the old ones. A null array
    // results in an empty table.
    void Font_set_characterInfo(MonoObject* self, MonoArray* infos)
    {
        GuardInternalCall([&] {
            Font* font = Self(self);
            if (font == nullptr)
                return;
            std::vector<CharacterInfo> rects;
            const size_t count = infos != nullptr ? GetScriptingArrayLength(infos) : 0;
            for (size_t i = 0; i < count; ++i)
            {
                const ManagedCharacterInfo* in = GetScriptingArrayElementPtr<ManagedCharacterInfo>(infos, i);
                CharacterInfo info;
                info.index = uint32_t(in->index);
                info.uv = in->uv;
                info.vert = in->vert;
                info.width = in->width;
                info.size = in->size;
                info.style = in->style;
                info.flipped = in->flipped != 0;
                // The managed record carries no such value, so reading the table and writing it
                // back sets this to 0 for each entry.
                info.lastUsedFrame = 0;
                rects.push_back(info);
            }
            font->SetCharacterRects(rects);
        });
    }

    void Font_RequestCharactersInTexture(MonoObject* self, MonoString* characters, int size, int style)
    {
        GuardInternalCall([&] {
            Font* font = Self(self);
            if (font == nullptr || characters == nullptr)
                return;
            // Managed strings are UTF-16 already, so the units are copied without conversion. The
            // length is passed explicitly, which keeps any zero units inside the text.
            const uint16_t* text = reinterpret_cast<const uint16_t*>(mono_string_chars(characters));
            font->RequestCharactersInTexture(std::u16string(reinterpret_cast<const char16_t*>(text),
                                                 size_t(mono_string_length(characters))),
                size, style);
        });
    }

    // Fills the record only when the glyph for this exact size and style is already in the
    // texture. Otherwise it answers false, leaves the record untouched and requests nothing;
    // Font_RequestCharactersInTexture does the requesting.
    MonoBoolean Font_GetCharacterInfo(MonoObject* self, uint16_t ch, ManagedCharacterInfo* info, int size, int style)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Font* font = Self(self);
            if (font == nullptr || !font->HasCharacterInTexture(ch, size, style))
                return false;
            info->index = ch;
            info->size = size;
            info->style = style;
            // The native call writes to a bool while the managed field is a byte, so the flag
            // passes through a local and is stored as 1 or 0.
            bool flipped = false;
            font->GetCharacterRenderInfo(ch, size, style, info->uv, info->vert, flipped);
            info->flipped = flipped ? 1 : 0;
            info->width = font->GetCharacterWidth(ch, size, style);
            return true;
        });
    }

    // Whether a font is dynamic is not a flag of its own: it is read from the convert case, where
    // one special value marks it.
    MonoBoolean Font_get_dynamic(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Font* font = Self(self);
            return font != nullptr && font->GetConvertCase() == kDynamicFontConvertCase;
        });
    }

    int Font_get_fontSize(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Font* font = Self(self);
            return font != nullptr ? font->GetFontSize() : 0;
        });
    }

    // Pairs the full managed method name with the function that serves it. A function's signature
    // has to fit the managed declaration, including the 16-bit characters and the in-place record.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Font::Internal_CreateFont", Font_Internal_CreateFont),
        NUVRA_BINDING("NuvraEngine.Font::get_material", Font_get_material),
        NUVRA_BINDING("NuvraEngine.Font::set_material", Font_set_material),
        NUVRA_BINDING("NuvraEngine.Font::HasCharacter", Font_HasCharacter),
        NUVRA_BINDING("NuvraEngine.Font::get_fontNames", Font_get_fontNames),
        NUVRA_BINDING("NuvraEngine.Font::set_fontNames", Font_set_fontNames),
        NUVRA_BINDING("NuvraEngine.Font::get_characterInfo", Font_get_characterInfo),
        NUVRA_BINDING("NuvraEngine.Font::set_characterInfo", Font_set_characterInfo),
        NUVRA_BINDING("NuvraEngine.Font::RequestCharactersInTexture", Font_RequestCharactersInTexture),
        NUVRA_BINDING("NuvraEngine.Font::GetCharacterInfo", Font_GetCharacterInfo),
        NUVRA_BINDING("NuvraEngine.Font::get_dynamic", Font_get_dynamic),
        NUVRA_BINDING("NuvraEngine.Font::get_fontSize", Font_get_fontSize),
    };
    // Constructing this object hands the table over, so no explicit registration call is needed.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
