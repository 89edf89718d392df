/*
 * Reads a managed content object's text, tooltip and image through Mono field lookups by name and
 * writes them into a native GUIContent. One overload fills the caller's record; the other runs it
 * on a single shared record and returns a reference to that.
 */
#include "Runtime/Bindings/GUIContentBindingSupport.h"

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture.h"

namespace GUIContentBindingSupportDetail
{
    GUIContent g_Shared;

    std::u16string ReadText(MonoObject* content, const char* field)
    {
        MonoClassField* f = mono_class_get_field_from_name(mono_object_get_class(content), field);
        MonoString* text = nullptr;
        if (f != nullptr)
            mono_field_get_value(content, f, &text);
        // A missing field and a null string both end here as empty text.
        if (text == nullptr)
            return std::u16string();
        const mono_unichar2* units = mono_string_chars(text);
        return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(mono_string_length(text)));
    }
}

void GUIContentFromManaged(MonoObject* content, GUIContent& target)
{
    using namespace GUIContentBindingSupportDetail;
    if (content == nullptr)
    {
        ReportBindingMessage("GUIContent is null. Use GUIContent.none.", kLogModeWarning, 0);
        // Resetting matters for the shared record, which would otherwise still hold the previous
        // caller's text and image.
        target = GUIContent();
        return;
    }
    target.text = ReadText(content, "m_Text");
    target.tooltip = ReadText(content, "m_Tooltip");
    MonoObject* image = nullptr;
    if (MonoClassField* f = mono_class_get_field_from_name(mono_object_get_class(content), "m_Image"))
        mono_field_get_value(content, f, &image);
    target.image = PPtr<Texture>(ResolveNativeObject<Texture>(image));
}

// The next call overwrites the returned content, so it must be used before another conversion.
GUIContent& GUIContentFromManaged(MonoObject* content)
{
    GUIContentFromManaged(content, GUIContentBindingSupportDetail::g_Shared);
    return GUIContentBindingSupportDetail::g_Shared;
}
