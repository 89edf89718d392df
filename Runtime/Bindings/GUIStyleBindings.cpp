// Internal calls of GUIStyle: the style record it owns (made by Init or
// InitCopy, freed by Cleanup from the finalizer), the addresses of its states
// and offsets that the borrowing wrappers read, its settings, and drawing and
// measuring with it.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GUIContentBindingSupport.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/MonoRuntime.h"

#include <cstdint>

namespace GUIStyleBindingsDetail
{
    // Gives the native record behind a wrapper; the callers here test it for null before use.
    // Other binding files define a Self too, and the separate namespaces keep them apart.
    GUIStyle* Self(MonoObject* self) { return GetNativeStructure<GUIStyle>(self); }

    // The new pointer is stored without looking at what the field held, so this belongs on a
    // wrapper that has no record yet; a record already there would no longer be reachable for
    // Cleanup.
    void GUIStyle_Init(MonoObject* self) { SetNativeStructurePointer(self, new GUIStyle()); }

    // The new style gets a heap record of its own, built by the copy constructor, so each wrapper
    // frees a different record. When the source has no record, nothing is stored and the field of
    // self keeps its value.
    void GUIStyle_InitCopy(MonoObject* self, MonoObject* other)
    {
        GUIStyle* source = Self(other);
        if (source == nullptr)
            return;
        SetNativeStructurePointer(self, new GUIStyle(*source));
    }

    // The field is cleared with the record, so a second clean-up frees nothing.
    void GUIStyle_Cleanup(MonoObject* self)
    {
        GUIStyle* style = static_cast<GUIStyle*>(ReadNativeStructurePointer(self));
        if (style == nullptr)
            return;
        // The pointer was read into a local first, so the field can be emptied before the record
        // goes; from here on the wrapper no longer leads to memory that is being freed.
        SetNativeStructurePointer(self, nullptr);
        delete style;
    }

    // The unused-asset sweep finds the textures and fonts a style refers to
    // through its record, so a style needs no mark of its own.
    // The unused-asset pass then keeps what the style's record refers to.
    void GUIStyle_RegisterObjectForAssetGarbageCollection(MonoObject* self) { RegisterClassForAssetScan(self); }

    // Null tells the caller there is no record; an unnamed style gives an empty string instead.
    MonoString* GUIStyle_get_name(MonoObject* self)
    {
        GUIStyle* style = Self(self);
        return style != nullptr ? CreateManagedString(style->name.c_str()) : nullptr;
    }

    // Null is stored as the empty name.
    void GUIStyle_set_name(MonoObject* self, MonoString* name)
    {
        if (GUIStyle* style = Self(self))
            style->name = name != nullptr ? ManagedStringToUTF8(name) : std::string();
    }

    // The address points into the style's own array, so it is valid only while that record lives
    // and must not be freed by whoever receives it. Writes through it change the style directly.
    void* GUIStyle_GetStyleStatePtr(MonoObject* self, int index)
    {
        GUIStyle* style = Self(self);
        // The conditional operator binds more loosely than &&, so the whole chain is the
        // condition. Indices 0 to 7 give an address; -1 and 8 give null.
        return style != nullptr && index >= 0 && index < 8 ? &style->states[index] : nullptr;
    }

    // Copies the state by value into the slot, so the style does not depend on the source record
    // afterwards. A null source or an index outside 0 to 7 changes nothing.
    void GUIStyle_AssignStyleState(MonoObject* self, int index, const GUIStyleState* source)
    {
        GUIStyle* style = Self(self);
        if (style != nullptr && source != nullptr && index >= 0 && index < 8)
            style->states[index] = *source;
    }

    // Works like GetStyleStatePtr, over the four offsets: index 3 is the last that gives an
    // address, and that address too ends with the style's record.
    void* GUIStyle_GetRectOffsetPtr(MonoObject* self, int index)
    {
        GUIStyle* style = Self(self);
        return style != nullptr && index >= 0 && index < 4 ? &style->offsets[index] : nullptr;
    }

    // Overwrites the slot in place, so an address handed out earlier by GetRectOffsetPtr stays
    // valid and sees the new values.
    void GUIStyle_AssignRectOffset(MonoObject* self, int index, const RectOffset* source)
    {
        GUIStyle* style = Self(self);
        if (style != nullptr && source != nullptr && index >= 0 && index < 4)
            style->offsets[index] = *source;
    }

    // One getter body serves the plain int and float settings: the member pointer is a template
    // argument, so each instantiation is a separate function that can be put in the table. Without
    // a record the answer is T(), which is 0 for both types.
    template<class T, T GUIStyle::*Field>
    T Get(MonoObject* self)
    {
        GUIStyle* style = Self(self);
        return style != nullptr ? style->*Field : T();
    }

    // Stores the value as it comes, with no range check or clamping, and does nothing without a
    // record.
    template<class T, T GUIStyle::*Field>
    void Set(MonoObject* self, T value)
    {
        if (GUIStyle* style = Self(self))
            style->*Field = value;
    }

    // Booleans have their own pair because the field is a bool while the managed side passes a
    // MonoBoolean. A missing record reads as 0, the same as a false setting.
    template<bool GUIStyle::*Field>
    MonoBoolean GetBool(MonoObject* self)
    {
        GUIStyle* style = Self(self);
        return style != nullptr && style->*Field ? 1 : 0;
    }

    template<bool GUIStyle::*Field>
    void SetBool(MonoObject* self, MonoBoolean value)
    {
        // Comparing with zero makes any non-zero value true, so 2 is stored as true.
        if (GUIStyle* style = Self(self))
            style->*Field = value != 0;
    }

    // Vectors cross through a pointer instead of a return value. The target is written only when
    // there is a record; otherwise the caller's vector keeps what it held.
    template<Vector2f GUIStyle::*Field>
    void GetVector(MonoObject* self, Vector2f* value)
    {
        if (GUIStyle* style = Self(self))
            *value = style->*Field;
    }

    // Copies both components at once from the caller's vector, which is read only when there is a
    // record to write to.
    template<Vector2f GUIStyle::*Field>
    void SetVector(MonoObject* self, const Vector2f* value)
    {
        if (GUIStyle* style = Self(self))
            style->*Field = *value;
    }

    // The style keeps a PPtr to the font, not the managed object, and GetFontInternal goes back
    // from that reference to a managed object.
    void GUIStyle_SetFontInternal(MonoObject* self, MonoObject* font)
    {
        if (GUIStyle* style = Self(self))
            style->font = PPtr<Font>(ResolveNativeObject<Font>(font));
    }

    MonoObject* GUIStyle_GetFontInternal(MonoObject* self)
    {
        GUIStyle* style = Self(self);
        if (style == nullptr)
            return nullptr;
        // The PPtr converts to a plain pointer here, once, so the null test and the wrapper lookup
        // work on the same result.
        Font* font = style->font;
        return font != nullptr ? GetOrCreateManagedObject(font) : nullptr;
    }

    // Takes the record's address itself, as do the drawing and measuring calls below, so there is
    // no wrapper to look up and a null test is enough. A null style has height 0.
    float GUIStyle_Internal_GetLineHeight(const GUIStyle* style)
    {
        return style != nullptr ? GuardInternalCall([&] { return style->GetLineHeight(); }) : 0.0f;
    }

    // The managed caller passes the address of a block that is read as this struct, so the order,
    // types and sizes of the fields must match on both sides. The flags are ints for that reason
    // and are compared with zero when used.
    struct DrawArguments
    {
        const GUIStyle* target;
        Rectf position;
        int isHover;
        int isActive;
        int on;
        int hasKeyboardFocus;
    };

    // Matched to the managed side by layout, like DrawArguments, but the two are not
    // interchangeable: after position come the selection ends and the two colours, and only then
    // the flags.
    struct DrawWithTextSelectionArguments
    {
        const GUIStyle* target;
        Rectf position;
        int firstPos;
        int lastPos;
        ColorRGBA cursorColor;
        ColorRGBA selectionColor;
        int isHover;
        int isActive;
        int on;
        int hasKeyboardFocus;
        int drawSelectionAsComposition;
    };

    // The style is checked before the content is converted, so a call without a target returns
    // without the null-content warning. With a target, null content is reported and then drawn as
    // empty.
    void GUIStyle_Internal_Draw(MonoObject* content, const DrawArguments* arguments)
    {
        if (arguments == nullptr || arguments->target == nullptr)
            return;
        GuardInternalCall([&] {
            // The content passed on is the shared record, so it must not be refilled by another
            // conversion while Draw still reads it.
            arguments->target->Draw(arguments->position, GUIContentFromManaged(content), arguments->isHover != 0,
                arguments->isActive != 0, arguments->on != 0, arguments->hasKeyboardFocus != 0);
        });
    }

    // Draws by control ID, leaving hover, active and focus out of the arguments; Internal_Draw is
    // the call that takes those from its caller. The rectangle arrives by address and is
    // dereferenced only after the null test.
    void GUIStyle_INTERNAL_CALL_Internal_Draw2(const GUIStyle* style, const Rectf* position, MonoObject* content,
        int controlID, MonoBoolean on)
    {
        if (style == nullptr || position == nullptr)
            return;
        GuardInternalCall([&] { style->DrawControl(*position, GUIContentFromManaged(content), controlID, on != 0); });
    }

    // The label's content goes into a record of its own, so the shared one
    // the caller may still be using is left as it was.
    void GUIStyle_INTERNAL_CALL_Internal_DrawPrefixLabel(const GUIStyle* style, const Rectf* position,
        MonoObject* content, int controlID, MonoBoolean on)
    {
        // Static, so it is one record for all prefix labels: each call replaces the previous
        // label's content, and the last one stays in it between calls.
        static GUIContent s_PrefixLabel;
        if (style == nullptr || position == nullptr)
            return;
        GuardInternalCall([&] {
            // This overload fills the record it is given and does not touch the shared one.
            GUIContentFromManaged(content, s_PrefixLabel);
            style->DrawControl(*position, s_PrefixLabel, controlID, on != 0);
        });
    }

    // The value is the GUI manager's last event time, so it changes as events arrive and not with
    // each call. Without a manager it is 0.
    float GUIStyle_Internal_GetCursorFlashOffset()
    {
        ImmediateGUIManager* manager = GetGUIManagerPtr();
        return manager != nullptr ? static_cast<float>(manager->GetLastEventTime()) : 0.0f;
    }

    // The index and colour are handed on unchanged; the colour comes by address and is part of the
    // null test, since it is dereferenced in the call.
    void GUIStyle_INTERNAL_CALL_Internal_DrawCursor(const GUIStyle* style, const Rectf* position, MonoObject* content,
        int index, const ColorRGBA* color)
    {
        if (style == nullptr || position == nullptr || color == nullptr)
            return;
        GuardInternalCall([&] { style->DrawCursor(*position, GUIContentFromManaged(content), index, *color); });
    }

    void GUIStyle_Internal_DrawWithTextSelection(MonoObject* content, const DrawWithTextSelectionArguments* a)
    {
        if (a == nullptr || a->target == nullptr)
            return;
        GuardInternalCall([&] {
            // The argument order differs from the struct: Draw-like flags first, then the
            // selection ends and colours. Neighbouring values share a type, so a swapped pair
            // would still compile.
            a->target->DrawWithTextSelection(a->position, GUIContentFromManaged(content), a->isHover != 0,
                a->isActive != 0, a->on != 0, a->hasKeyboardFocus != 0, a->drawSelectionAsComposition != 0,
                a->firstPos, a->lastPos, a->cursorColor, a->selectionColor);
        });
    }

    // The default font belongs to the GUIStyle class and not to one record, which is why no style
    // is passed.
    void GUIStyle_SetDefaultFont(MonoObject* font)
    {
        GuardInternalCall([&] { GUIStyle::SetDefaultFont(ResolveNativeObject<Font>(font)); });
    }

    void GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition(const GUIStyle* style, const Rectf* position,
        MonoObject* content, int index, Vector2f* result)
    {
        *result = Vector2f(0.0f, 0.0f);
        // The result was zeroed first, so leaving here still gives the caller a defined position
        // of (0, 0).
        if (style == nullptr || position == nullptr)
            return;
        *result = GuardInternalCall(
            [&] { return style->GetCursorPixelPosition(*position, GUIContentFromManaged(content), index); });
    }

    // The reverse of GetCursorPixelPosition: a point goes in and a text index comes out. With a
    // missing style, rectangle or point the index is 0.
    int GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex(const GUIStyle* style, const Rectf* position,
        MonoObject* content, const Vector2f* point)
    {
        if (style == nullptr || position == nullptr || point == nullptr)
            return 0;
        return GuardInternalCall(
            [&] { return style->GetCursorStringIndex(*position, GUIContentFromManaged(content), *point); });
    }

    // Takes a bare string, so the shared content is not involved. A null string is measured as
    // empty text instead of being refused.
    int GUIStyle_Internal_GetNumCharactersThatFitWithinWidth(const GUIStyle* style, MonoString* text, float width)
    {
        if (style == nullptr)
            return 0;
        // The characters are copied, so the style works on native memory. Mono's length counts
        // UTF-16 units: a character outside the basic plane takes two of them.
        std::u16string units;
        if (text != nullptr)
            units.assign(reinterpret_cast<const char16_t*>(mono_string_chars(text)),
                static_cast<size_t>(mono_string_length(text)));
        return GuardInternalCall([&] { return style->GetNumCharactersThatFitWithinWidth(units, width); });
    }

    void GUIStyle_Internal_CalcSize(const GUIStyle* style, MonoObject* content, Vector2f* result)
    {
        *result = Vector2f(0.0f, 0.0f);
        // The zero size set above stands when there is no style; otherwise the computed size
        // replaces it.
        if (style != nullptr)
            *result = GuardInternalCall([&] { return style->CalcSize(GUIContentFromManaged(content)); });
    }

    // The height depends on the width given, which is passed on as it is; CalcSize takes no width.
    float GUIStyle_Internal_CalcHeight(const GUIStyle* style, MonoObject* content, float width)
    {
        if (style == nullptr)
            return 0.0f;
        return GuardInternalCall([&] { return style->CalcHeight(GUIContentFromManaged(content), width); });
    }

    // Both outputs are set to zero before the style is looked at, and are then handed to the
    // style's method to fill.
    void GUIStyle_Internal_CalcMinMaxWidth(const GUIStyle* style, MonoObject* content, float* minWidth, float* maxWidth)
    {
        *minWidth = 0.0f;
        *maxWidth = 0.0f;
        if (style != nullptr)
            GuardInternalCall([&] { style->CalcMinMaxWidth(GUIContentFromManaged(content), *minWidth, *maxWidth); });
    }

    // Each entry pairs a managed method name with its function, so the function's signature has to
    // agree with the managed declaration. Entries such as Get<int, ...> need the extra parentheses
    // because the preprocessor would split the macro argument at the comma; GetBool has one
    // template argument and does without.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIStyle::Init", GUIStyle_Init),
        NUVRA_BINDING("NuvraEngine.GUIStyle::InitCopy", GUIStyle_InitCopy),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Cleanup", GUIStyle_Cleanup),
        NUVRA_BINDING("NuvraEngine.GUIStyle::RegisterObjectForAssetGarbageCollection",
            GUIStyle_RegisterObjectForAssetGarbageCollection),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_name", GUIStyle_get_name),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_name", GUIStyle_set_name),
        NUVRA_BINDING("NuvraEngine.GUIStyle::GetStyleStatePtr", GUIStyle_GetStyleStatePtr),
        NUVRA_BINDING("NuvraEngine.GUIStyle::AssignStyleState", GUIStyle_AssignStyleState),
        NUVRA_BINDING("NuvraEngine.GUIStyle::GetRectOffsetPtr", GUIStyle_GetRectOffsetPtr),
        NUVRA_BINDING("NuvraEngine.GUIStyle::AssignRectOffset", GUIStyle_AssignRectOffset),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_imagePosition", (Get<int, &GUIStyle::imagePosition>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_imagePosition", (Set<int, &GUIStyle::imagePosition>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_alignment", (Get<int, &GUIStyle::alignment>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_alignment", (Set<int, &GUIStyle::alignment>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_wordWrap", GetBool<&GUIStyle::wordWrap>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_wordWrap", SetBool<&GUIStyle::wordWrap>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_clipping", (Get<int, &GUIStyle::clipping>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_clipping", (Set<int, &GUIStyle::clipping>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_get_contentOffset", GetVector<&GUIStyle::contentOffset>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_set_contentOffset", SetVector<&GUIStyle::contentOffset>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_get_Internal_clipOffset", GetVector<&GUIStyle::clipOffset>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_set_Internal_clipOffset", SetVector<&GUIStyle::clipOffset>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_fixedWidth", (Get<float, &GUIStyle::fixedWidth>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_fixedWidth", (Set<float, &GUIStyle::fixedWidth>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_fixedHeight", (Get<float, &GUIStyle::fixedHeight>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_fixedHeight", (Set<float, &GUIStyle::fixedHeight>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_stretchWidth", GetBool<&GUIStyle::stretchWidth>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_stretchWidth", SetBool<&GUIStyle::stretchWidth>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_stretchHeight", GetBool<&GUIStyle::stretchHeight>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_stretchHeight", SetBool<&GUIStyle::stretchHeight>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_fontSize", (Get<int, &GUIStyle::fontSize>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_fontSize", (Set<int, &GUIStyle::fontSize>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_fontStyle", (Get<int, &GUIStyle::fontStyle>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_fontStyle", (Set<int, &GUIStyle::fontStyle>)),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_richText", GetBool<&GUIStyle::richText>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_richText", SetBool<&GUIStyle::richText>),
        NUVRA_BINDING("NuvraEngine.GUIStyle::SetFontInternal", GUIStyle_SetFontInternal),
        NUVRA_BINDING("NuvraEngine.GUIStyle::GetFontInternal", GUIStyle_GetFontInternal),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_GetLineHeight", GUIStyle_Internal_GetLineHeight),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_Draw", GUIStyle_Internal_Draw),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_Draw2", GUIStyle_INTERNAL_CALL_Internal_Draw2),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_DrawPrefixLabel",
            GUIStyle_INTERNAL_CALL_Internal_DrawPrefixLabel),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_GetCursorFlashOffset", GUIStyle_Internal_GetCursorFlashOffset),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_DrawCursor",
            GUIStyle_INTERNAL_CALL_Internal_DrawCursor),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_DrawWithTextSelection", GUIStyle_Internal_DrawWithTextSelection),
        NUVRA_BINDING("NuvraEngine.GUIStyle::SetDefaultFont", GUIStyle_SetDefaultFont),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorPixelPosition",
            GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorStringIndex",
            GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_GetNumCharactersThatFitWithinWidth",
            GUIStyle_Internal_GetNumCharactersThatFitWithinWidth),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_CalcSize", GUIStyle_Internal_CalcSize),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_CalcHeight", GUIStyle_Internal_CalcHeight),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Internal_CalcMinMaxWidth", GUIStyle_Internal_CalcMinMaxWidth),
    };
    // Static initialisation runs this constructor with the table, which must stay declared above
    // it. An inline const variable has external linkage, so the same name in other binding files
    // relies on each having its own namespace.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
