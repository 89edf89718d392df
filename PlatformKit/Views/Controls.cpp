#include "PlatformKit/Views/Controls.h"

#include "PlatformKit/Input/Touch.h"

namespace plat
{
Button::Button(Rect frame) : ColoredView(frame) {}

void Button::setTitle(ControlState state, std::string title) { m_Titles[static_cast<int>(state)] = std::move(title); }

const std::string& Button::title(ControlState state) const
{
    const std::string& own = m_Titles[static_cast<int>(state)];
    return own.empty() ? m_Titles[0] : own;
}

void Button::setImageName(ControlState state, std::string name) { m_Images[static_cast<int>(state)] = std::move(name); }

const std::string& Button::imageName(ControlState state) const
{
    const std::string& own = m_Images[static_cast<int>(state)];
    return own.empty() ? m_Images[0] : own;
}

void Button::sendAction()
{
    if (m_Enabled && m_Action)
        m_Action(*this);
}

View* Button::hitTest(Point p)
{
    // A disabled button swallows touches without acting, as a control does.
    return View::hitTest(p) ? this : nullptr;
}

void Button::touchesBegan(const TouchSet&, const TouchEvent&) { m_Highlighted = m_Enabled; }

void Button::touchesEnded(const TouchSet& touches, const TouchEvent&)
{
    bool inside = false;
    for (Touch* touch : touches)
        inside = inside || pointInside(touch->locationInView(this));
    const bool wasHighlighted = m_Highlighted;
    m_Highlighted = false;
    if (wasHighlighted && inside)
        sendAction();
}

void Button::touchesCancelled(const TouchSet&, const TouchEvent&) { m_Highlighted = false; }

void WebView::loadURL(std::string url)
{
    m_Url = std::move(url);
    ++m_Loads;
}
} // namespace plat
