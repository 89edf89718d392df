// The on-screen keyboard delegate and its entry functions: see Keyboard.h.
#include "Classes/UI/Keyboard.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/NuvraAppController.h"
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cmath>

namespace KeyboardDetail
{
// Runs text entry through one shared KeyboardDelegate, which owns a single-line field inside a bar
// and a multi-line text view. show() fills one of the two and leaves its appearance to a later run
// loop pass; the system keyboard's notifications then place it and keep the active flag and the
// area current. hide() ends the session, whether it comes from the return key, the accessory
// actions or the shell. The free functions at the end are the shell's way in, and KeyboardRequest
// wraps them for one set of options.
KeyboardDelegate* g_Instance = nullptr;
// Kept outside the delegate so that a request made before any keyboard exists is still there for
// the next show().
bool g_RequestedHideInput = false;
// Marks a request that updateInputHidden has not yet applied.
bool g_HideInputChanged = false;

plat::View* GameView()
{
    NuvraAppController* controller = GetAppController();
    return controller != nullptr ? controller->nuvraView() : nullptr;
}

plat::Rect Union(plat::Rect a, plat::Rect b)
{
    // An empty first rectangle must not count, or its origin at 0,0 would stretch the result to
    // the corner. Otherwise the result encloses both: (0,300,320,200) and (0,252,320,48) give
    // (0,252,320,248).
    if (a.size.width == 0 && a.size.height == 0)
        return b;
    const double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    const double x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return plat::Rect(x0, y0, x1 - x0, y1 - y0);
}
} // namespace KeyboardDetail

// Meant to run before anything calls Instance(); if a keyboard already exists it logs an error and
// keeps that one.
void KeyboardDelegate::Initialize()
{
    if (KeyboardDetail::g_Instance != nullptr)
    {
        ErrorString("[KeyboardDelegate Initialize] called after creating keyboard");
        return;
    }
    KeyboardDetail::g_Instance = new KeyboardDelegate();
}

KeyboardDelegate* KeyboardDelegate::Instance()
{
    if (KeyboardDetail::g_Instance == nullptr)
        KeyboardDetail::g_Instance = new KeyboardDelegate();
    return KeyboardDetail::g_Instance;
}

// For callers that must not bring a keyboard into being just by asking; the answer may be null.
KeyboardDelegate* KeyboardDelegate::Existing() { return KeyboardDetail::g_Instance; }

void KeyboardDelegate::Destroy()
{
    delete KeyboardDetail::g_Instance;
    KeyboardDetail::g_Instance = nullptr;
    // The request flags go too, so a keyboard created later does not inherit a hidden input.
    KeyboardDetail::g_RequestedHideInput = false;
    KeyboardDetail::g_HideInputChanged = false;
}

void KeyboardDelegate::StartReorientation()
{
    // While m_Rotating is set, updateInputHidden leaves the views' visibility alone.
    if (KeyboardDelegate* k = KeyboardDetail::g_Instance; k != nullptr && k->m_Active)
        k->m_Rotating = true;
}

void KeyboardDelegate::FinishReorientation()
{
    KeyboardDelegate* k = KeyboardDetail::g_Instance;
    if (k == nullptr || !k->m_Active)
        return;
    // Cleared before the input regains focus, so that the layout which follows may change
    // visibility again.
    k->m_Rotating = false;
    // Laid out anew: the did-show that follows places the input.
    auto* input = static_cast<plat::TextInput*>(k->m_InputView.get());
    input->resignFirstResponder();
    input->becomeFirstResponder();
}

KeyboardDelegate::KeyboardDelegate()
{
    // This can test g_Instance because Initialize and Instance assign it only after the
    // constructor has returned.
    if (KeyboardDetail::g_Instance != nullptr)
        ErrorString("You can have only one instance of KeyboardDelegate");
    m_ViewToolbar = std::make_shared<plat::View>(plat::Rect(0, 0, 0, 48));
    m_TextView = std::make_shared<plat::TextInput>(plat::TextInput::Kind::TextView);
    // Both inputs start hidden and are revealed by updateInputHidden once positionInput has given
    // them a frame.
    m_TextView->setHidden(true);
    m_FieldToolbar = std::make_shared<plat::View>();
    m_FieldToolbar->setHidden(true);
    // Touches on the bar belong to the bar, not to the game.
    SetViewTouchProcessing(m_FieldToolbar.get(), 0);
    // The height of 30 lasts: positionInput changes only the field's width.
    m_TextField = std::make_shared<plat::TextInput>(plat::TextInput::Kind::Field, plat::Rect(0, 0, 0, 30));
    m_TextField->onReturn = [this] { hide(); };
    m_FieldToolbar->addSubview(m_TextField);
    // These actions and the observers below capture this, so the destructor has to withdraw them.
    plat::SystemKeyboard::shared().setAccessoryActions([this] { textInputDone(); }, [this] { textInputCancel(); });
    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    m_Observers[0] = center.addObserver(this, "UIKeyboardDidShowNotification", nullptr,
                                        [this](const plat::Notification& n) { keyboardDidShow(n); });
    m_Observers[1] = center.addObserver(this, "UIKeyboardWillHideNotification", nullptr,
                                        [this](const plat::Notification& n) { keyboardWillHide(n); });
    m_Observers[2] = center.addObserver(this, "UIKeyboardDidChangeFrameNotification", nullptr,
                                        [this](const plat::Notification& n) { keyboardDidChangeFrame(n); });
}

KeyboardDelegate::~KeyboardDelegate()
{
    // Observers and actions go first, so that giving up focus below cannot call back into an
    // object being destroyed.
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    plat::SystemKeyboard::shared().setAccessoryActions(nullptr, nullptr);
    RemoveViewTouchProcessing(m_FieldToolbar.get());
    m_TextField->resignFirstResponder();
    m_TextView->resignFirstResponder();
    if (m_EditView)
        m_EditView->removeFromSuperview();
}

void KeyboardDelegate::show(const KeyboardShowParams& p)
{
    // Ends the running session first. The done flag that hide() sets is cleared again further
    // down.
    if (m_Active)
        hide();
    // Kept for the whole session, because getText() returns it after a cancel.
    m_InitialText = p.text != nullptr ? p.text : "";
    m_Multiline = p.multiline;
    // Has to be set before shouldHideInput below, which reads it.
    m_KeyboardType = p.keyboardType;
    plat::TextInput& input = m_Multiline ? *m_TextView : *m_TextField;
    if (!m_Multiline)
        input.placeholder = p.placeholder != nullptr ? p.placeholder : "";
    input.text = m_InitialText;
    input.keyboardType = p.keyboardType;
    input.autocorrectionType = p.autocorrectionType;
    input.secureTextEntry = p.secure;
    input.keyboardAppearance = p.keyboardAppearance;
    if (m_Multiline)
    {
        // The input view takes the focus and the edit view is what gets attached, moved and
        // hidden. For multi-line text they are the same view; for a single line the edit view is
        // the bar around the field.
        m_InputView = m_TextView;
        m_EditView = m_TextView;
    }
    else
    {
        m_InputView = m_TextField;
        m_EditView = m_FieldToolbar;
    }
    shouldHideInput(KeyboardDetail::g_RequestedHideInput);
    m_Done = false;
    m_Canceled = false;
    // Active from here on, although nothing is on screen until showUI runs.
    m_Active = true;
    // The views appear on a later pass, never inside show.
    if (plat::RunLoop* loop = plat::RunLoop::main())
    {
        // Looks the instance up when it runs instead of capturing this, since the keyboard may
        // have been destroyed in between.
        loop->post([] {
            if (KeyboardDetail::g_Instance != nullptr)
                KeyboardDetail::g_Instance->showUI();
        });
    }
}

void KeyboardDelegate::showUI()
{
    if (!m_EditView || !m_InputView)
        return;
    if (plat::View* game = KeyboardDetail::GameView())
        game->addSubview(m_EditView);
    static_cast<plat::TextInput*>(m_InputView.get())->becomeFirstResponder();
}

void KeyboardDelegate::hide()
{
    // Called directly, so the area and the active flag are reset at once without waiting for the
    // system's notification. The handler ignores its argument, and running it a second time
    // changes nothing further.
    keyboardWillHide(plat::Notification{});
    if (m_InputView)
        static_cast<plat::TextInput*>(m_InputView.get())->resignFirstResponder();
    if (m_EditView)
        m_EditView->removeFromSuperview();
    // Set after a cancel as well, so callers need canceled() to tell the two endings apart.
    m_Done = true;
}

void KeyboardDelegate::setText(const std::string& text) { (m_Multiline ? *m_TextView : *m_TextField).text = text; }

std::string KeyboardDelegate::getText() const
{
    // A cancel discards the edits: the text given to show() comes back, whatever the input now
    // holds.
    if (m_Canceled)
        return m_InitialText;
    return m_Multiline ? m_TextView->text : m_TextField->text;
}

plat::Rect KeyboardDelegate::queryArea() const
{
    // A hidden or missing input adds nothing to the area, which is then the keyboard's alone.
    if (!m_EditView || m_EditView->hidden())
        return m_Area;
    return KeyboardDetail::Union(m_Area, m_EditView->frame());
}

// Takes the keyboard's rectangle in the game view's coordinates and rests the input on its top
// edge y.
void KeyboardDelegate::positionInput(plat::Rect k, double x, double y)
{
    if (m_Multiline)
    {
        // With y at 480 and a density above 300, the text view spans 405 to 480; at 300 or below
        // it starts at 380.
        const double h = DeviceDPI() > 300 ? 75 : 100;
        m_TextView->setFrame(plat::Rect(0, y - h, k.size.width, h));
    }
    else
    {
        plat::Application* app = plat::Application::shared();
        const double statusBar = app != nullptr && !app->statusBarHidden() ? 20 : 0;
        // With y at 300 the bar's top is at 252, or at 232 while the status bar shows.
        m_FieldToolbar->setFrame(plat::Rect(0, y - 48 - std::floor(statusBar), k.size.width, 48));
        const plat::Rect field = m_TextField->frame();
        // A keyboard 320 wide leaves the field 166.
        m_TextField->setFrame(plat::Rect(field.origin.x, field.origin.y, k.size.width - 154, field.size.height));
    }
    // Holds the keyboard only; queryArea() adds the visible input.
    m_Area = plat::Rect(x, y, k.size.width, k.size.height);
    // Comes last, so the input is revealed only in its new place.
    updateInputHidden();
}

void KeyboardDelegate::shouldHideInput(bool hide)
{
    // These three types keep their input visible whatever was requested: type 5 with hide true
    // still gives false.
    const bool pad = m_KeyboardType == 4 || m_KeyboardType == 5 || m_KeyboardType == 6;
    m_InputHidden = pad ? false : hide;
}

void KeyboardDelegate::updateInputHidden()
{
    // Takes up a request made since the last call, so a change during a session applies without a
    // new show().
    if (KeyboardDetail::g_HideInputChanged)
    {
        shouldHideInput(KeyboardDetail::g_RequestedHideInput);
        KeyboardDetail::g_HideInputChanged = false;
    }
    // Stands before the rotation test, so the return key follows the setting even while visibility
    // is frozen.
    m_TextField->returnKeyType = m_InputHidden ? 9 : 0;
    if (m_Rotating)
        return;
    if (m_Multiline)
        m_ViewToolbar->setHidden(m_InputHidden);
    if (m_EditView)
        m_EditView->setHidden(m_InputHidden);
}

void KeyboardDelegate::textInputDone() { hide(); }

void KeyboardDelegate::textInputCancel()
{
    // From here getText() answers with the initial text.
    m_Canceled = true;
    hide();
}

plat::Rect KeyboardDelegate::keyboardRect(const plat::Notification& n) const
{
    plat::View* game = KeyboardDetail::GameView();
    const plat::Value& end = n.userInfo["UIKeyboardFrameEndUserInfoKey"];
    // Without a game view or a four-element array there is nothing to convert, and an empty
    // rectangle is returned.
    if (game == nullptr || end.kind() != plat::Value::Kind::Array || end.asArray().size() != 4)
        return plat::Rect();
    const auto& v = end.asArray();
    // Opposite corners are converted one by one, because the view's coordinates may be turned
    // against the source's and the first corner need not stay top left. Corners (320,480) and
    // (0,264) give (0,264,320,216).
    const plat::Point a = game->convertPointFromView({v[0].asReal(), v[1].asReal()}, nullptr);
    const plat::Point b = game->convertPointFromView({v[0].asReal() + v[2].asReal(), v[1].asReal() + v[3].asReal()}, nullptr);
    return plat::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void KeyboardDelegate::keyboardDidShow(const plat::Notification& n)
{
    // Before the first show() there is no input to place.
    if (n.userInfo.kind() != plat::Value::Kind::Dictionary || !m_InputView)
        return;
    const plat::Rect k = keyboardRect(n);
    positionInput(k, k.origin.x, k.origin.y);
    m_Active = true;
}

void KeyboardDelegate::keyboardWillHide(const plat::Notification&)
{
    m_Area = plat::Rect();
    if (m_EditView)
        m_EditView->setHidden(true);
    // m_Done is left alone here; only hide() sets it.
    m_Active = false;
}

void KeyboardDelegate::keyboardDidChangeFrame(const plat::Notification& n)
{
    m_Active = true;
    const plat::Rect k = keyboardRect(n);
    plat::View* game = KeyboardDetail::GameView();
    // A top edge at or below the view's bottom means the keyboard is off screen. In a view 480
    // high, 480 counts as gone, while 264 goes on to positionInput.
    if (game == nullptr || k.origin.y >= game->bounds().size.height)
    {
        m_Active = false;
        if (m_EditView)
            m_EditView->setHidden(true);
        return;
    }
    positionInput(k, k.origin.x, k.origin.y);
}

void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                  const char* placeholder)
{
    KeyboardShowParams p;
    p.text = text;
    p.placeholder = placeholder != nullptr ? placeholder : "";
    p.keyboardType = keyboardType;
    // The flag is inverted on the way: autocorrection on becomes 0, off becomes 1.
    p.autocorrectionType = autocorrection ? 0 : 1;
    p.keyboardAppearance = alert ? 1 : 0;
    p.multiline = multiline;
    p.secure = secure;
    KeyboardDelegate::Instance()->show(p);
}

void HideKeyboard()
{
    // With no keyboard there is nothing to hide, and none is created.
    if (KeyboardDelegate* k = KeyboardDelegate::Existing())
        k->hide();
}

// Setting or reading the text creates the delegate if needed, unlike the state queries below,
// which answer false without one.
void SetKeyboardText(const char* text) { KeyboardDelegate::Instance()->setText(text != nullptr ? text : ""); }
void GetKeyboardText(std::string& out) { out = KeyboardDelegate::Instance()->getText(); }
bool IsKeyboardActive() { return KeyboardDelegate::Existing() != nullptr && KeyboardDelegate::Existing()->active(); }
bool IsKeyboardDone() { return KeyboardDelegate::Existing() != nullptr && KeyboardDelegate::Existing()->done(); }
bool WasKeyboardCanceled() { return KeyboardDelegate::Existing() != nullptr && KeyboardDelegate::Existing()->canceled(); }

void SetKeyboardInputHidden(bool hidden)
{
    KeyboardDetail::g_RequestedHideInput = hidden;
    KeyboardDetail::g_HideInputChanged = true;
    // An inactive keyboard is not touched; show() reads the request when it next opens.
    if (KeyboardDelegate* k = KeyboardDelegate::Existing(); k != nullptr && k->active())
        k->updateInputHidden();
}

// Reports what was requested, not what is shown: for keyboard type 4 it can be true while the
// input is visible.
bool IsKeyboardInputHidden() { return KeyboardDetail::g_RequestedHideInput; }

void GetKeyboardArea(float& x, float& y, float& width, float& height)
{
    // Zeroed first, so each early return reports an empty area.
    x = y = width = height = 0;
    KeyboardDelegate* k = KeyboardDelegate::Existing();
    plat::View* game = KeyboardDetail::GameView();
    NuvraAppController* controller = GetAppController();
    if (k == nullptr || game == nullptr || controller == nullptr || controller->mainDisplay() == nullptr)
        return;
    const plat::Rect q = k->queryArea();
    const plat::Rect bounds = game->bounds();
    // Guards the divisions below against a view that has no size yet.
    if (bounds.size.width <= 0 || bounds.size.height <= 0)
        return;
    const auto& surface = controller->mainDisplay()->surface;
    // Scales from view units to render target pixels: a target 640 wide over a view 320 wide gives
    // 2, so a width of 320 is reported as 640.
    const double sx = surface.targetW / bounds.size.width;
    const double sy = surface.targetH / bounds.size.height;
    y = static_cast<float>(q.origin.y * sy);
    width = static_cast<float>(q.size.width * sx);
    height = static_cast<float>(q.size.height * sy);
}

KeyboardRequest::KeyboardRequest(const char* text, int keyboardType, bool autocorrection, bool multiline, bool secure,
                                 bool alert, const char* placeholder)
    : m_KeyboardType(keyboardType)
    , m_Placeholder(placeholder != nullptr ? placeholder : "")
    , m_Autocorrection(autocorrection)
    , m_Multiline(multiline)
    , m_Secure(secure)
    , m_Alert(alert)
{
    // Constructing a request opens the keyboard at once. The options are kept for SetActive; the
    // text is not.
    ShowKeyboard(m_KeyboardType, m_Autocorrection, m_Multiline, m_Secure, m_Alert, text, m_Placeholder.c_str());
}

void KeyboardRequest::SetActive(bool active)
{
    // Reopening passes null as the text, so the input starts empty instead of with the earlier
    // text.
    if (active)
        ShowKeyboard(m_KeyboardType, m_Autocorrection, m_Multiline, m_Secure, m_Alert, nullptr, m_Placeholder.c_str());
    else
        HideKeyboard();
}

// These queries read the one shared keyboard, so with several requests alive each reports the same
// session.
bool KeyboardRequest::IsActive() const { return IsKeyboardActive(); }
bool KeyboardRequest::IsDone() const { return IsKeyboardDone(); }
bool KeyboardRequest::WasCanceled() const { return WasKeyboardCanceled(); }

std::string KeyboardRequest::GetText() const
{
    std::string text;
    GetKeyboardText(text);
    return text;
}

void KeyboardRequest::SetText(const char* text) { SetKeyboardText(text); }
