// Internal calls of NuvraEngine.TouchScreenKeyboard. Each managed keyboard
// owns a small record of how it opened the one on-screen keyboard (its
// address in the object's first field); the state it reports is that shared
// keyboard's, asked of the shell's services.
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TouchScreenKeyboardBindingsDetail
{
    // The managed constructor's arguments, as it lays them out.
    struct ConstructorArguments
    {
        // Field order and width are the contract with the managed side: the block is read in place
        // through a pointer, so reordering or resizing a field here shifts the ones after it.
        uint32_t keyboardType;
        uint32_t autocorrection;
        uint32_t multiline;
        uint32_t secure;
        uint32_t alert;
    };
    // Five fields of 4 bytes with no padding make 20; an added or widened field stops the build
    // here.
    static_assert(sizeof(ConstructorArguments) == 20);

    // How one script keyboard opened the keyboard.
    struct KeyboardOnScreen
    {
        int keyboardType = 0;
        // An own copy of the text, because reopening through set_active needs it long after the
        // constructor's managed string was passed in.
        std::string placeholder;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
    };

    // May return null, so callers test the result before using it.
    ShellServices* Shell() { return GetShellServices(); }

    // The text may be null, as it is on reopening. Both character pointers belong to the caller or
    // the record and are only lent for the call.
    void Show(const KeyboardOnScreen& keyboard, const char* text)
    {
        // Without a shell nothing is shown, yet the caller's record stays valid and can be used
        // for a later attempt.
        if (ShellServices* shell = Shell())
            shell->ShowKeyboard(keyboard.keyboardType, keyboard.autocorrection, keyboard.multiline, keyboard.secure, keyboard.alert,
                text, keyboard.placeholder.c_str());
    }

    // The object's record; null (nothing raised) once destroyed.
    KeyboardOnScreen* Keyboard(MonoObject* self) { return static_cast<KeyboardOnScreen*>(ReadNativeStructurePointer(self)); }

    // Fills a new record, hands it to the managed object and then opens the keyboard. The initial
    // text is passed on but not recorded, so it cannot be restored later.
    void TouchScreenKeyboard_InternalConstructorHelper(MonoObject* self, const ConstructorArguments* arguments, MonoString* text,
        MonoString* placeholder)
    {
        GuardInternalCall([&] {
            // Allocated under kMemDefault, the same label Destroy passes when it frees the record.
            KeyboardOnScreen* keyboard = NUVRA_NEW(KeyboardOnScreen, kMemDefault)();
            keyboard->keyboardType = static_cast<int>(arguments->keyboardType);
            // Flags arrive as 32-bit integers, and any nonzero value counts as set: 0 gives false,
            // 1 or 2 gives true.
            keyboard->autocorrection = arguments->autocorrection != 0;
            keyboard->multiline = arguments->multiline != 0;
            keyboard->secure = arguments->secure != 0;
            keyboard->alert = arguments->alert != 0;
            keyboard->placeholder = ScriptingStringToStdString(placeholder);
            // From here the managed object owns the record, and Destroy finds it through this
            // pointer whether or not Show reaches a shell.
            SetNativeStructurePointer(self, keyboard);
            // Held in a named local so that the pointer from c_str stays valid until Show returns.
            const std::string initial = ScriptingStringToStdString(text);
            Show(*keyboard, initial.c_str());
        });
    }

    // Runs on the finalizer thread as well; the keyboard stays on screen.
    void TouchScreenKeyboard_Destroy(MonoObject* self)
    {
        GuardInternalCall([&] {
            KeyboardOnScreen* keyboard = Keyboard(self);
            // A second call, such as the finalizer's after an explicit Destroy, finds the cleared
            // pointer and ends here.
            if (keyboard == nullptr)
                return;
            // Cleared before the delete so that the object's field does not go on holding the
            // address of a freed record.
            SetNativeStructurePointer(self, nullptr);
            NUVRA_DELETE(keyboard, kMemDefault);
        });
    }

    MonoString* TouchScreenKeyboard_get_text(MonoObject* self)
    {
        // The lambda's result is passed out through the guard, so its return type is spelled out
        // as the managed string pointer.
        return GuardInternalCall([&]() -> MonoString* {
            std::string text;
            // With the record gone or no shell, text stays empty and is still converted below, so
            // both cases take the same way out.
            if (Keyboard(self) != nullptr && Shell() != nullptr)
                text = Shell()->GetKeyboardText();
            return StdStringToScriptingString(text);
        });
    }

    // Writes to the one shared keyboard, whichever object opened it; the record keeps no copy.
    // Without a record or shell the new text is dropped silently.
    void TouchScreenKeyboard_set_text(MonoObject* self, MonoString* text)
    {
        GuardInternalCall([&] {
            if (Keyboard(self) != nullptr && Shell() != nullptr)
                Shell()->SetKeyboardText(ScriptingStringToStdString(text));
        });
    }

    // A setting of the shell and not of one object, hence no self parameter; reads false when
    // there is no shell.
    MonoBoolean TouchScreenKeyboard_get_hideInput() { return Shell() != nullptr && Shell()->IsKeyboardInputHidden(); }

    void TouchScreenKeyboard_set_hideInput(MonoBoolean hidden)
    {
        if (ShellServices* shell = Shell())
            shell->SetKeyboardInputHidden(hidden != 0);
    }

    // The record only proves that this object is alive. With two live objects, both report true
    // while the keyboard is up, even if just one of them opened it.
    MonoBoolean TouchScreenKeyboard_get_active(MonoObject* self)
    {
        return Keyboard(self) != nullptr && Shell() != nullptr && Shell()->IsKeyboardActive();
    }

    // Opening again starts with an empty field.
    void TouchScreenKeyboard_set_active(MonoObject* self, MonoBoolean active)
    {
        GuardInternalCall([&] {
            KeyboardOnScreen* keyboard = Keyboard(self);
            if (keyboard == nullptr)
                return;
            // Reopening reuses the recorded type, flags and placeholder. Hiding keeps the record,
            // so the object can be switched on again, but it closes the shared keyboard even if
            // another object showed it last.
            if (active != 0)
                Show(*keyboard, nullptr);
            else if (ShellServices* shell = Shell())
                shell->HideKeyboard();
        });
    }

    // False also for a destroyed object or a missing shell, so a script waiting on this value
    // alone would not see it change in those cases.
    MonoBoolean TouchScreenKeyboard_get_done(MonoObject* self)
    {
        return Keyboard(self) != nullptr && Shell() != nullptr && Shell()->IsKeyboardDone();
    }

    MonoBoolean TouchScreenKeyboard_get_wasCanceled(MonoObject* self)
    {
        return Keyboard(self) != nullptr && Shell() != nullptr && Shell()->WasKeyboardCanceled();
    }

    Rectf TouchScreenKeyboard_get_area()
    {
        Rectf area;
        // The shell fills the four fields in place; without one, area is returned as its default
        // construction left it.
        if (ShellServices* shell = Shell())
            shell->GetKeyboardArea(area.x, area.y, area.width, area.height);
        return area;
    }

    // Asks the same question as get_active but without an object, so it can still be true after
    // the script keyboard that opened it was destroyed.
    MonoBoolean TouchScreenKeyboard_get_visible() { return Shell() != nullptr && Shell()->IsKeyboardActive(); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper",
            TouchScreenKeyboard_InternalConstructorHelper),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::Destroy", TouchScreenKeyboard_Destroy),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_text", TouchScreenKeyboard_get_text),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::set_text", TouchScreenKeyboard_set_text),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_hideInput", TouchScreenKeyboard_get_hideInput),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::set_hideInput", TouchScreenKeyboard_set_hideInput),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_active", TouchScreenKeyboard_get_active),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::set_active", TouchScreenKeyboard_set_active),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_done", TouchScreenKeyboard_get_done),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_wasCanceled", TouchScreenKeyboard_get_wasCanceled),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_area", TouchScreenKeyboard_get_area),
        NUVRA_BINDING("NuvraEngine.TouchScreenKeyboard::get_visible", TouchScreenKeyboard_get_visible),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);

    // The older iPhoneKeyboard's constructor arguments: its two texts first,
    // then the type and the four flags as 0 or 1.
    struct LegacyConstructorArguments
    {
        // The two managed pointers lead and the shared settings block follows, which lets the
        // newer constructor take that block unchanged.
        MonoString* text;
        MonoString* placeholder;
        ConstructorArguments settings;
    };
    // Two pointers come first, so settings starts at byte 16 with 8-byte pointers and at byte 8
    // with 4-byte ones; padding or a new field ahead of it would fail here.
    static_assert(offsetof(LegacyConstructorArguments, settings) == 2 * sizeof(void*));

    // Only unpacks the older layout; the record it creates is the same type, which is why the
    // newer class's functions can serve these objects too.
    void iPhoneKeyboard_InternalConstructorHelper(MonoObject* self, const LegacyConstructorArguments* arguments)
    {
        TouchScreenKeyboard_InternalConstructorHelper(self, &arguments->settings, arguments->text, arguments->placeholder);
    }

    // The older name of the same keyboard: every member but the constructor
    // is the newer class's.
    const BindingEntry kiPhoneKeyboardBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::iPhoneKeyboard_InternalConstructorHelper", iPhoneKeyboard_InternalConstructorHelper),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::Destroy", TouchScreenKeyboard_Destroy),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_text", TouchScreenKeyboard_get_text),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::set_text", TouchScreenKeyboard_set_text),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_hideInput", TouchScreenKeyboard_get_hideInput),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::set_hideInput", TouchScreenKeyboard_set_hideInput),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_active", TouchScreenKeyboard_get_active),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::set_active", TouchScreenKeyboard_set_active),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_done", TouchScreenKeyboard_get_done),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_area", TouchScreenKeyboard_get_area),
        NUVRA_BINDING("NuvraEngine.iPhoneKeyboard::get_visible", TouchScreenKeyboard_get_visible),
    };
    // Needs a name of its own, since it shares the namespace with the first registrar.
    inline const BindingTableRegistrar g_iPhoneKeyboardRegistrar(kiPhoneKeyboardBindings);
}
