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
    std::string notification = name;
    auto deliver = [notification, info] { NotificationCenter::defaultCenter().post(notification, nullptr, info); };
    RunLoop* loop = RunLoop::main();
    if (later && loop != nullptr)
        loop->post(deliver);
    else
        deliver();
}

void SystemKeyboard::attach(TextInput* input)
{
    const bool wasUp = m_Responder != nullptr;
    m_Responder = input;
    post(wasUp ? "UIKeyboardDidChangeFrameNotification" : "UIKeyboardDidShowNotification", frame(), true);
}

void SystemKeyboard::detach(TextInput* input)
{
    if (m_Responder != input || input == nullptr)
        return;
    m_Responder = nullptr;
    post("UIKeyboardWillHideNotification", frame(), false);
}

void SystemKeyboard::typeText(const std::string& utf8)
{
    if (m_Responder == nullptr)
        return;
    for (char c : utf8)
    {
        if (c == '\n')
            pressReturn();
        else
            m_Responder->text += c;
    }
}

void SystemKeyboard::deleteBackward()
{
    if (m_Responder == nullptr || m_Responder->text.empty())
        return;
    std::string& text = m_Responder->text;
    // One whole UTF-8 character.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.erase(cut);
}

void SystemKeyboard::pressReturn()
{
    if (m_Responder == nullptr)
        return;
    if (m_Responder->kind() == TextInput::Kind::TextView)
        m_Responder->text += '\n';
    else if (m_Responder->onReturn)
        m_Responder->onReturn();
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
