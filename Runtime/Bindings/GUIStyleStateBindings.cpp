// Internal calls of GUIStyleState: a record of its own (Init, freed by
// Cleanup) or one inside a style, which the wrapper only borrows.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/IMGUI/GUIStyle.h"

namespace GUIStyleStateBindingsDetail
{
    // Returns either kind of record, owned or borrowed; the accessors below treat both alike, so
    // writing through a borrowed one changes the style it sits in.
    GUIStyleState* Self(MonoObject* self) { return GetNativeStructure<GUIStyleState>(self); }

    // Puts a heap record in the wrapper, which Cleanup later deletes; the field should be empty
    // beforehand.
    void GUIStyleState_Init(MonoObject* self) { SetNativeStructurePointer(self, new GUIStyleState()); }

    // Only a state's own record reaches this: the wrapper of a borrowed one
    // never cleans up.
    void GUIStyleState_Cleanup(MonoObject* self)
    {
        if (self == nullptr)
            return;
        GUIStyleState* state = static_cast<GUIStyleState*>(ReadNativeStructurePointer(self));
        if (state == nullptr)
            return;
        // Emptying the field first means a second Cleanup finds null and stops at the test above.
        SetNativeStructurePointer(self, nullptr);
        delete state;
    }

    // Stores a PPtr to the texture, replacing the previous one; without a record nothing happens.
    void GUIStyleState_SetBackgroundInternal(MonoObject* self, MonoObject* texture)
    {
        if (GUIStyleState* state = Self(self))
            state->background = PPtr<Texture2D>(ResolveNativeObject<Texture2D>(texture));
    }

    MonoObject* GUIStyleState_GetBackgroundInternal(MonoObject* self)
    {
        GUIStyleState* state = Self(self);
        if (state == nullptr)
            return nullptr;
        // The stored reference becomes a plain pointer, and a null one gives a null managed
        // object.
        Texture2D* texture = state->background;
        return texture != nullptr ? GetOrCreateManagedObject(texture) : nullptr;
    }

    // Without a record the caller's colour is left as it was.
    void GUIStyleState_INTERNAL_get_textColor(MonoObject* self, ColorRGBA* value)
    {
        if (GUIStyleState* state = Self(self))
            *value = state->textColor;
    }

    // All four channels are copied as floats, without clamping.
    void GUIStyleState_INTERNAL_set_textColor(MonoObject* self, const ColorRGBA* value)
    {
        if (GUIStyleState* state = Self(self))
            state->textColor = *value;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIStyleState::Init", GUIStyleState_Init),
        NUVRA_BINDING("NuvraEngine.GUIStyleState::Cleanup", GUIStyleState_Cleanup),
        NUVRA_BINDING("NuvraEngine.GUIStyleState::SetBackgroundInternal", GUIStyleState_SetBackgroundInternal),
        NUVRA_BINDING("NuvraEngine.GUIStyleState::GetBackgroundInternal", GUIStyleState_GetBackgroundInternal),
        NUVRA_BINDING("NuvraEngine.GUIStyleState::INTERNAL_get_textColor", GUIStyleState_INTERNAL_get_textColor),
        NUVRA_BINDING("NuvraEngine.GUIStyleState::INTERNAL_set_textColor", GUIStyleState_INTERNAL_set_textColor),
    };
    // Receives the table above during static initialisation.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
