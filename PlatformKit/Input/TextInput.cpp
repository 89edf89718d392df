// Text inputs and the system keyboard: see TextInput.h.
#include "PlatformKit/Input/TextInput.h"

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Screen.h"

namespace plat
{
TextInput::TextInput(Kind kind, Rect frame)
    : View(frame)
    , m_Kind(kind)
{
}

TextInput::~TextInput() { SystemKeyboard::shared().detach(this); }

bool TextInput::isFirstResponder() const { return SystemKeyboard::shared().firstResponder() == this; }

bool TextInput::becomeFirstResponder()
{
    SystemKeyboard::shared().attach(this);
    return true;
}

bool TextInput::resignFirstResponder()
{
    if (!isFirstResponder())
        return false;
    SystemKeyboard::shared().detach(this);
    return true;
}

void TextInput::keyboardInsertText(const std::string& utf8) { text += utf8; }

void TextInput::keyboardDeleteBackward()
{
    if (text.empty())
        return;
    // One whole UTF-8 character.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.erase(cut);
}

void TextInput::keyboardReturn()
{
    if (m_Kind == Kind::TextView)
        text += '\n';
    else if (onReturn)
        onReturn();
}

SystemKeyboard& SystemKeyboard::shared()
{
    static SystemKeyboard keyboard;
    return keyboard;
}

Rect SystemKeyboard::frame() const
{
    const Rect screen = Screen::mainScreen().bounds();
    const double height = screen.size.width > screen.size.height ? 162 : 216;
    return Rect(0, screen.size.height - height, screen.size.width, height);
}

void SystemKeyboard::post(const char* name, Rect frame, bool later)
{
    Value info(Value::Dictionary{});
    info.set("UIKeyboardFrameEndUserInfoKey",
             Value(Value::Array{Value(frame.origin.x), Value(frame.origin.y), Value(frame.size.width), Value(frame.size.height)}));
    // The keyboard comes from and goes to just below the screen.
    const double below = Screen::mainScreen().bounds().size.height;
    const bool hiding = std::string(name) == "UIKeyboardWillHideNotification";
    const Rect begin = hiding ? frame : Rect(frame.origin.x, below, frame.size.width, frame.size.height);
    info.set("UIKeyboardFrameBeginUserInfoKey",
             Value(Value::Array{Value(begin.origin.x), Value(begin.origin.y), Value(begin.size.width), Value(begin.size.height)}));
    info.set("UIKeyboardAnimationDurationUserInfoKey", Value(0.25));
    info.set("UIKeyboardAnimationCurveUserInfoKey", Value(int64_t(7)));
    std::string notification = name;
    auto deliver = [notification, info] { NotificationCenter::defaultCenter().post(notification, nullptr, info); };
    RunLoop* loop = RunLoop::main();
    if (later && loop != nullptr)
        loop->post(deliver);
    else
        deliver();
}

void SystemKeyboard::attach(KeyboardClient* input)
{
    if (input == nullptr)
        return;
    KeyboardClient* previous = m_Responder;
    const bool wasUp = previous != nullptr;
    m_Responder = input;
    if (previous != nullptr && previous != input)
        previous->keyboardDetached();
    if (!wasUp)
        post("UIKeyboardWillShowNotification", frame(), false);
    post(wasUp ? "UIKeyboardDidChangeFrameNotification" : "UIKeyboardDidShowNotification", frame(), true);
}

void SystemKeyboard::detach(KeyboardClient* input)
{
    if (m_Responder != input || input == nullptr)
        return;
    m_Responder = nullptr;
    input->keyboardDetached();
    post("UIKeyboardWillHideNotification", frame(), false);
}

void SystemKeyboard::typeText(const std::string& utf8)
{
    // Line by line: a line break presses return, which may move the
    // keyboard to another client.
    size_t start = 0;
    while (m_Responder != nullptr && start <= utf8.size())
    {
        const size_t end = utf8.find('\n', start);
        const std::string piece = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            m_Responder->keyboardInsertText(piece);
        if (end == std::string::npos)
            break;
        pressReturn();
        start = end + 1;
    }
}

void SystemKeyboard::deleteBackward()
{
    if (m_Responder != nullptr)
        m_Responder->keyboardDeleteBackward();
}

void SystemKeyboard::pressReturn()
{
    if (m_Responder != nullptr)
        m_Responder->keyboardReturn();
}

void SystemKeyboard::moveOffScreen()
{
    if (m_Responder == nullptr)
        return;
    Rect off = frame();
    off.origin.y = Screen::mainScreen().bounds().size.height;
    post("UIKeyboardDidChangeFrameNotification", off, false);
}

void SystemKeyboard::setAccessoryActions(std::function<void()> done, std::function<void()> cancel)
{
    m_Done = std::move(done);
    m_Cancel = std::move(cancel);
}

void SystemKeyboard::pressDone()
{
    if (m_Responder != nullptr && m_Done)
        m_Done();
}

void SystemKeyboard::pressCancel()
{
    if (m_Responder != nullptr && m_Cancel)
        m_Cancel();
}

KeyboardHandler SystemKeyboard::handler()
{
    KeyboardHandler handler;
    handler.key = [this](int keyCode, bool down) {
        if (!down)
            return;
        if (keyCode == 13)
            pressReturn();
        else if (keyCode == 8)
            deleteBackward();
        else if (keyCode == 27)
            pressCancel();
    };
    handler.text = [this](const std::string& utf8) { typeText(utf8); };
    return handler;
}

void SystemKeyboard::dismiss()
{
    if (m_Responder != nullptr)
        detach(m_Responder);
}
} // namespace plat
