// The on-screen keyboard for the engine's touch-screen keyboard: one
// KeyboardDelegate puts a text input over the game view (a field in a bar
// just above the keyboard, or a multi-line text view), shows the system
// keyboard for it, follows the keyboard's frame and keeps the text, the state
// and the covered area, which the engine polls through the entry functions
// below every frame. Main thread only.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <memory>
#include <string>

namespace plat
{
class TextInput;
class View;
struct Notification;
}

struct KeyboardShowParams
{
    const char* text = nullptr; // may be null
    const char* placeholder = "";
    int keyboardType = 0;       // platform keyboard types 0-7
    int autocorrectionType = 0; // 0 default, 1 none
    int keyboardAppearance = 0; // 0 default, 1 alert
    bool multiline = false;
    bool secure = false;
};

class KeyboardDelegate
{
public:
    // Creates the instance once (a second call only asserts).
    static void Initialize();
    static KeyboardDelegate* Instance();
    // The instance if one was made, else null.
    static KeyboardDelegate* Existing();
    static void StartReorientation();
    static void FinishReorientation();
    // Forgets the instance (tests).
    static void Destroy();

    KeyboardDelegate();
    ~KeyboardDelegate();

    void show(const KeyboardShowParams& params);
    void showUI();
    void hide();
    void setText(const std::string& text);
    std::string getText() const;
    bool active() const { return m_Active; }
    bool done() const { return m_Done; }
    bool canceled() const { return m_Canceled; }
    plat::Rect queryArea() const;
    void positionInput(plat::Rect keyboard, double x, double y);
    void updateInputHidden();
    void shouldHideInput(bool hide);

    // Bar buttons and the platform's keyboard notifications.
    void textInputDone();
    void textInputCancel();
    void keyboardDidShow(const plat::Notification& notification);
    void keyboardWillHide(const plat::Notification& notification);
    void keyboardDidChangeFrame(const plat::Notification& notification);

    plat::TextInput& textField() { return *m_TextField; }
    plat::TextInput& textView() { return *m_TextView; }
    plat::View& fieldToolbar() { return *m_FieldToolbar; }
    plat::View& viewToolbar() { return *m_ViewToolbar; }
    plat::View* editView() const { return m_EditView.get(); }
    bool inputHidden() const { return m_InputHidden; }
    bool rotating() const { return m_Rotating; }

private:
    plat::Rect keyboardRect(const plat::Notification& notification) const;

    std::shared_ptr<plat::TextInput> m_TextView, m_TextField;
    std::shared_ptr<plat::View> m_InputView, m_EditView;
    std::shared_ptr<plat::View> m_ViewToolbar, m_FieldToolbar;
    plat::Rect m_Area;
    std::string m_InitialText;
    int m_KeyboardType = 0;
    bool m_Multiline = false;
    bool m_Rotating = false;
    bool m_InputHidden = false;
    bool m_Active = false;
    bool m_Done = false;
    bool m_Canceled = false;
    plat::ObserverId m_Observers[3] = {};
};

// The engine's object behind one script keyboard: its settings, shown at
// construction with the given text; set active shows it again empty or hides
// it; destroying it leaves the keyboard as it is.
class KeyboardRequest
{
public:
    KeyboardRequest(const char* text, int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
                    const char* placeholder);
    void SetActive(bool active);
    bool IsActive() const;
    bool IsDone() const;
    bool WasCanceled() const;
    std::string GetText() const;
    void SetText(const char* text);

private:
    int m_KeyboardType;
    std::string m_Placeholder;
    bool m_Autocorrection, m_Multiline, m_Secure, m_Alert;
};

// Entry functions of the engine's keyboard.
void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                  const char* placeholder);
void HideKeyboard();
void SetKeyboardText(const char* text);
void GetKeyboardText(std::string& out);
bool IsKeyboardActive();
bool IsKeyboardDone();
bool WasKeyboardCanceled();
void SetKeyboardInputHidden(bool hidden);
bool IsKeyboardInputHidden();
// The covered area in pixels of the main display's rendering surface; x is
// always 0 and y counts from the top.
void GetKeyboardArea(float& x, float& y, float& width, float& height);
