// Text inputs over the game view and the system keyboard that types into
// them. A TextInput is a single-line field or a multi-line text view; making
// one first responder brings the keyboard up. The keyboard is a rectangle at
// the bottom of the main screen (the view layer's compositor draws its
// panel) that announces itself through the default notification centre,
// like the platform's: "UIKeyboardWillShowNotification",
// "UIKeyboardDidShowNotification", "UIKeyboardWillHideNotification",
// "UIKeyboardDidChangeFrameNotification", each with the user-info keys
// "UIKeyboardFrameEndUserInfoKey" and "UIKeyboardFrameBeginUserInfoKey"
// holding [x, y, width, height] in window points (the keyboard comes from
// just below the screen), "UIKeyboardAnimationDurationUserInfoKey" and
// "UIKeyboardAnimationCurveUserInfoKey". Did-show and did-change-frame
// arrive on the next run-loop pass; will-show and will-hide at once.
// Keys reach it from SDL text events (windowed) or the timeline (headless).
// Main thread only.
#pragma once

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Views/View.h"

#include <functional>
#include <string>

namespace plat
{
inline constexpr const char* kKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* kKeyboardWillHideNotification = "UIKeyboardWillHideNotification";

// What the keyboard types into: the game's text inputs and the view layer's
// text fields. One client at a time has the keyboard.
class KeyboardClient
{
public:
    virtual ~KeyboardClient() = default;
    virtual void keyboardInsertText(const std::string& utf8) = 0;
    virtual void keyboardDeleteBackward() = 0;
    virtual void keyboardReturn() = 0;
    // The keyboard went to another client or away.
    virtual void keyboardDetached() {}
};

class TextInput : public View, public KeyboardClient
{
public:
    enum class Kind
    {
        Field,
        TextView
    };
    explicit TextInput(Kind kind, Rect frame = Rect());
    ~TextInput() override;

    Kind kind() const { return m_Kind; }
    std::string text;
    std::string placeholder;
    int keyboardType = 0;
    int autocorrectionType = 0;
    int keyboardAppearance = 0;
    int returnKeyType = 0;
    bool secureTextEntry = false;

    bool isFirstResponder() const;
    // Brings the keyboard up for this input (a did-show follows).
    bool becomeFirstResponder();
    // Takes the keyboard down when this input has it (will-hide at once).
    bool resignFirstResponder();

    // The return key of a field: the owner's answer; a text view takes a
    // line break instead.
    std::function<void()> onReturn;

    void keyboardInsertText(const std::string& utf8) override;
    void keyboardDeleteBackward() override;
    void keyboardReturn() override;

private:
    Kind m_Kind;
};

class SystemKeyboard
{
public:
    static SystemKeyboard& shared();

    // The game's text input that has the keyboard, or null.
    TextInput* firstResponder() const { return dynamic_cast<TextInput*>(m_Responder); }
    KeyboardClient* client() const { return m_Responder; }
    bool visible() const { return m_Responder != nullptr; }
    // The keyboard's rectangle in window points: the main screen's width,
    // 216 points high (162 when the screen is wider than high), at the bottom.
    Rect frame() const;

    // Keys, for the first responder (ignored without one).
    void typeText(const std::string& utf8);
    void deleteBackward();
    void pressReturn();
    // The system moves the keyboard below the screen (a did-change-frame
    // whose top is the screen's bottom) or takes it away (will-hide).
    void moveOffScreen();
    void dismiss();
    // The Done and Cancel buttons of the input's bar: the owner's actions.
    void setAccessoryActions(std::function<void()> done, std::function<void()> cancel);
    void pressDone();
    void pressCancel();

    // The application's keyboard handler for this keyboard: text is typed
    // into the first responder; key 13 (return) presses return, 8 deletes
    // backward and 27 (escape) presses Cancel, each on key down.
    KeyboardHandler handler();

    // Used by the clients: attach takes the keyboard from the client that
    // had it (which hears keyboardDetached); detach gives it up.
    void attach(KeyboardClient* input);
    void detach(KeyboardClient* input);

private:
    void post(const char* name, Rect frame, bool later);
    KeyboardClient* m_Responder = nullptr;
    std::function<void()> m_Done, m_Cancel;
};
} // namespace plat
