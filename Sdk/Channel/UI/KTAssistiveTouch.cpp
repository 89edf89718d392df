// The assistive button and its manager.
#include "Sdk/Channel/UI/KTAssistiveTouch.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/KTUtil.h"

#include <cmath>
#include <numbers>
#include <cstdlib>

namespace
{


} // namespace

KTAssistiveTouchButton::KTAssistiveTouchButton(plat::Rect frame) : plat::Button(frame)
{
    const bool pad = KTUtil::isPad();
    setImageName(plat::ControlState::Normal,
                 KTUtil::imageResourceName(pad ? "ktn_floating_icon_ipad_normal.png" : "ktn_floating_icon_normal.png"));
    setImageName(plat::ControlState::Highlighted,
                 KTUtil::imageResourceName(pad ? "ktn_floating_icon_ipad_pressed.png" : "ktn_floating_icon_pressed.png"));
    setCenter(underStatusBarPoint(center()));
}

KTAssistiveTouchButton::~KTAssistiveTouchButton() { clearTimer(); }

void KTAssistiveTouchButton::setAssistiveTouchHiden(bool hidden)
{
    plat::Button::setHidden(hidden);
    if (!hidden && !m_DidShown)
    {
        m_DidShown = true;
        scheduledTimer();
    }
}

void KTAssistiveTouchButton::scheduledTimer()
{
    clearTimer();
    // The timer holds the button weakly: a button that is gone is not faded.
    std::weak_ptr<plat::View> self = weak_from_this();
    m_ShowTimer = plat::Timer::scheduled(3.0, false, [self] {
        if (auto view = std::static_pointer_cast<KTAssistiveTouchButton>(self.lock()))
        {
            view->m_ShowTimer.reset();
            view->showAlpha();
        }
    });
}

void KTAssistiveTouchButton::clearTimer()
{
    if (m_ShowTimer)
        m_ShowTimer->invalidate();
    m_ShowTimer.reset();
}

void KTAssistiveTouchButton::hideAlpha()
{
    clearTimer();
    setAlpha(1.0);
}

plat::Point KTAssistiveTouchButton::underStatusBarPoint(plat::Point p) const
{
    const plat::View* holder = superview();
    const double w = holder ? holder->bounds().size.width : 0;
    const double h = holder ? holder->bounds().size.height : 0;
    const int orientation = KTUtil::statusBarOrientation();
    switch (orientation)
    {
    case 2:
        if (holder && p.y >= h - kHalf)
            p.y -= 20;
        break;
    case 3:
        if (holder && p.x >= w - kHalf)
            p.x -= 20;
        break;
    case 4:
        if (p.x <= kHalf)
            p.x += 20;
        break;
    default:
        if (p.y <= kHalf)
            p.y += 20;
        break;
    }
    if (orientation == 1 || orientation == 2)
    {
        if (p.x == 50)
            p.x = 30;
        else if (holder && p.x == w - 50)
            p.x = w - 30;
    }
    else
    {
        if (p.y == 50)
            p.y = 30;
        else if (holder && p.y == h - 50)
            p.y = h - 30;
    }
    return p;
}

int KTAssistiveTouchButton::zoneFromRect(plat::Point p, plat::Rect rect)
{
    return 1 + (p.x >= rect.size.width / 2 ? 1 : 0) + (p.y >= rect.size.height / 2 ? 2 : 0);
}

plat::Point KTAssistiveTouchButton::pointNearZone(plat::Point p, int zone, plat::Rect rect,
                                                  const KTAssistiveTouchButton& clearance)
{
    const double w = rect.size.width, h = rect.size.height;
    if (zone == 0)
        zone = zoneFromRect(p, rect);
    switch (zone)
    {
    case 1:
        if (p.x <= p.y)
            p.x = kHalf;
        else
            p.y = kHalf;
        break;
    case 2:
        if (w - p.x <= p.y)
            p.x = w - kHalf;
        else
            p.y = kHalf;
        break;
    case 3:
        if (p.x <= h - p.y)
            p.x = kHalf;
        else
            p.y = h - kHalf;
        break;
    default:
        if (w - p.x <= h - p.y)
            p.x = w - kHalf;
        else
            p.y = h - kHalf;
        break;
    }
    return clearance.underStatusBarPoint(p);
}

int KTAssistiveTouchButton::velocityByPoint(plat::Point a, plat::Point b)
{
    const int dx = static_cast<int>(a.x - b.x), dy = static_cast<int>(a.y - b.y);
    return std::abs(dy) < std::abs(dx) ? dx : dy;
}

void KTAssistiveTouchButton::flexCenterWhenDidChangeStatusBarOrientation() { setCenter(underStatusBarPoint(center())); }

void KTAssistiveTouchButton::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    plat::Button::touchesBegan(touches, event);
    hideAlpha();
    if (touches.empty())
        return;
    m_BeginPoint = touches.front()->locationInWindow();
    m_SelfBeginCenter = center();
}

void KTAssistiveTouchButton::touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    plat::Button::touchesMoved(touches, event);
    if (touches.empty())
        return;
    m_Moving = true;
    const plat::Point p = touches.front()->locationInWindow();
    setCenter(plat::Point{m_SelfBeginCenter.x + p.x - m_BeginPoint.x, m_SelfBeginCenter.y + p.y - m_BeginPoint.y});
    m_Direction = 0;
    const plat::Point q = touches.front()->previousLocationInView(nullptr);
    const int v = std::abs(velocityByPoint(p, q));
    if (v > (KTUtil::isPad() ? 45 : 15))
    {
        const int dx = static_cast<int>(p.x - q.x), dy = static_cast<int>(p.y - q.y);
        m_Direction = 1 + (dx > 0 ? 1 : 0) + (dy > 0 ? 2 : 0);
    }
}

void KTAssistiveTouchButton::touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    // The button's own handling delivers a tap before the drag state clears.
    std::shared_ptr<plat::View> keep = weak_from_this().lock();
    plat::Button::touchesEnded(touches, event);
    scheduledTimer();
    if (!m_Moving || touches.empty())
        return;
    m_Moving = false;
    const plat::Point p = touches.front()->locationInWindow();
    const plat::View* holder = superview();
    const plat::Rect area = holder ? holder->frame() : plat::Screen::mainScreen().bounds();
    const plat::Point target = pointNearZone(p, m_Direction, area, *this);
    plat::View::animate(0.3, [&] { setCenter(target); });
}

void KTAssistiveTouchButton::touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    plat::Button::touchesCancelled(touches, event);
    scheduledTimer();
    if (!m_Moving || touches.empty())
        return;
    m_Moving = false;
    const plat::Point p = touches.front()->locationInWindow();
    setCenter(plat::Point{m_SelfBeginCenter.x + p.x - m_BeginPoint.x, m_SelfBeginCenter.y + p.y - m_BeginPoint.y});
}

plat::Point KTAssistiveTouch::startingOrigin(int position, plat::Point coordinate, plat::Size screen)
{
    if (coordinate.x != 0 || coordinate.y != 0)
        return coordinate;
    const double s = KTAssistiveTouchButton::kSize, w = screen.width, h = screen.height;
    switch (position)
    {
    case 1: return {0, 0};
    case 2: return {(w - s) / 2, 0};
    case 3: return {w - s, 0};
    case 4: return {0, (h - s) / 2};
    case 5: return {w - s, (h - s) / 2};
    case 6: return {0, h - s};
    case 7: return {(w - s) / 2, h - s};
    case 8: return {w - s, h - s};
    default: return {0, (h - s) / 2};
    }
}

KTAssistiveTouch::KTAssistiveTouch(int position, plat::Point coordinate)
{
    const plat::Point origin = startingOrigin(position, coordinate, plat::Screen::mainScreen().bounds().size);
    m_Button = std::make_shared<KTAssistiveTouchButton>(
        plat::Rect(origin.x, origin.y, KTAssistiveTouchButton::kSize, KTAssistiveTouchButton::kSize));
    m_Button->setAssistiveTouchHiden(true);
    if (plat::Application* app = plat::Application::shared())
        if (plat::Window* key = app->keyWindow())
            key->addSubview(m_Button);
    m_Button->setAction([this](plat::Button&) { onKTAssistiveTouchButton(); });
    applicationDidChangeStatusBarOrientation();
    plat::NotificationCenter::defaultCenter().addObserver(this, plat::kStatusBarOrientationDidChangeNotification, nullptr,
        [this](const plat::Notification&) { applicationDidChangeStatusBarOrientation(); });
}

// The player's manager lives as long as the process; only a reset of the
// facade ends one, and its button goes with it.
KTAssistiveTouch::~KTAssistiveTouch()
{
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    m_Button->setAction(nullptr);
    m_Button->clearTimer();
    m_Button->detachFromSuperview();
}

void KTAssistiveTouch::setAssistiveTouchHiden(bool hidden, plat::Window* window)
{
    if (m_Button->superview() == nullptr && window != nullptr)
        window->addSubview(m_Button);
    else if (!hidden && window != nullptr && m_Button->superview() != window)
        window->addSubview(m_Button);
    m_Button->setAssistiveTouchHiden(hidden);
}

void KTAssistiveTouch::onKTAssistiveTouchButton()
{
    if (!m_Button->moving() && m_Handler)
        m_Handler(*this);
}

void KTAssistiveTouch::applicationDidChangeStatusBarOrientation()
{
    double angle = 0;
    switch (KTUtil::statusBarOrientation())
    {
    case 3: angle = std::numbers::pi / 2; break;
    case 4: angle = -std::numbers::pi / 2; break;
    case 2: angle = std::numbers::pi; break;
    default: break;
    }
    if (plat::View* parent = m_Button->superview())
        parent->bringSubviewToFront(m_Button.get());
    plat::View::animate(0.3, [&] {
        m_Button->setTransform(plat::AffineTransform::rotation(angle));
        m_Button->flexCenterWhenDidChangeStatusBarOrientation();
    });
}
