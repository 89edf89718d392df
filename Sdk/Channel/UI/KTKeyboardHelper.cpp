// The keyboard dismiss helper.
#include "Sdk/Channel/UI/KTKeyboardHelper.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/KTUtil.h"

#include <numbers>

namespace
{

plat::Rect FrameOf(const plat::Value& info, const char* key)
{
    const plat::Value& v = info[key];
    if (v.kind() != plat::Value::Kind::Array || v.asArray().size() != 4)
        return plat::Rect();
    const auto& a = v.asArray();
    return plat::Rect(a[0].asReal(), a[1].asReal(), a[2].asReal(), a[3].asReal());
}

double Duration(const plat::Value& info)
{
    const plat::Value& v = info["UIKeyboardAnimationDurationUserInfoKey"];
    return v.isNull() ? 0.25 : v.asReal();
}

} // namespace

KTKeyboardHelper& KTKeyboardHelper::shared()
{
    static KTKeyboardHelper helper;
    return helper;
}

KTKeyboardHelper::KTKeyboardHelper()
{
    const std::optional<KTUtil::Image> image = KTUtil::imageNamed("ktn_keyboard_down_7.png");
    m_Button = std::make_shared<plat::Button>(
        plat::Rect(100, 100, image ? image->size.width : 44, image ? image->size.height : 30));
    m_Button->setImageName(plat::ControlState::Normal, image ? image->name : std::string());
    m_Button->setAction([this](plat::Button&) { onHelperButton(); });
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.addObserver(this, "UIKeyboardWillShowNotification", nullptr,
                       [this](const plat::Notification& n) { keyboardWillShow(n); });
    centre.addObserver(this, "UIKeyboardDidShowNotification", nullptr,
                       [this](const plat::Notification& n) { keyboardDidShow(n); });
    centre.addObserver(this, "UIKeyboardWillHideNotification", nullptr,
                       [this](const plat::Notification& n) { keyboardWillHide(n); });
}

bool KTKeyboardHelper::targetIsKey() const
{
    plat::Application* app = plat::Application::shared();
    return m_Target != nullptr && app != nullptr && app->keyWindow() == m_Target;
}

void KTKeyboardHelper::onHelperButton() { KTUtil::endAllEditting(); }

void KTKeyboardHelper::flexHelperButtonFrame(const plat::Notification& notification, bool animate)
{
    if (!targetIsKey())
    {
        m_Button->removeFromSuperview();
        return;
    }
    ++m_HideGeneration;
    const plat::Rect end = FrameOf(notification.userInfo, "UIKeyboardFrameEndUserInfoKey");
    const plat::Rect begin = FrameOf(notification.userInfo, "UIKeyboardFrameBeginUserInfoKey");
    const plat::Size size = m_Button->frame().size;
    const int o = KTUtil::statusBarOrientation();
    plat::Point start;
    double angle = 0;
    switch (o)
    {
    case 2: start = {0, begin.origin.y}; angle = std::numbers::pi; break;
    case 3: start = {begin.origin.x, begin.size.height - size.height}; angle = std::numbers::pi / 2; break;
    case 4: start = {begin.origin.x, 0}; angle = -std::numbers::pi / 2; break;
    default: start = {begin.size.width - size.width, begin.origin.y}; break;
    }
    // Turned first; its own bounds keep their size, the frame is their
    // bounding box.
    m_Button->setTransform(plat::AffineTransform::rotation(angle));
    const plat::Size turned = m_Button->frame().size;
    m_Button->setCenter(plat::Point{start.x + turned.width / 2, start.y + turned.height / 2});
    m_Target->addSubview(m_Button);
    m_Target->bringSubviewToFront(m_Button.get());
    auto move = [&] {
        plat::Rect f = m_Button->frame();
        switch (o)
        {
        case 1: f.origin.y = end.origin.y - f.size.height; break;
        case 2: f.origin.y = end.size.height; break;
        case 3: f.origin.x = end.size.width; break;
        case 4: f.origin.x = end.origin.x - f.size.width; break;
        default: break;
        }
        m_Button->setCenter(f.center());
    };
    plat::View::animate(animate ? Duration(notification.userInfo) : 0, move);
}

void KTKeyboardHelper::keyboardDidShow(const plat::Notification& notification)
{
    if (!plat::SystemKeyboard::shared().visible())
    {
        m_Button->removeFromSuperview();
        return;
    }
    flexHelperButtonFrame(notification, false);
}

void KTKeyboardHelper::keyboardWillHide(const plat::Notification& notification)
{
    if (!targetIsKey())
    {
        m_Button->removeFromSuperview();
        return;
    }
    if (m_Button->superview() == nullptr)
        return;
    const plat::Rect end = FrameOf(notification.userInfo, "UIKeyboardFrameEndUserInfoKey");
    const int o = KTUtil::statusBarOrientation();
    const uint64_t generation = ++m_HideGeneration;
    plat::View::animate(Duration(notification.userInfo), [&] {
            plat::Rect f = m_Button->frame();
            if (o == 1 || o == 2)
                f.origin.y = end.origin.y;
            else
                f.origin.x = end.origin.x;
            m_Button->setCenter(f.center());
        },
        [this, generation](bool) {
            if (generation == m_HideGeneration)
                m_Button->removeFromSuperview();
        });
}
