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

void Button::setBackgroundImage(ControlState state, std::string name, int leftCap, int topCap)
{
    const int i = static_cast<int>(state);
    m_Backgrounds[i] = std::move(name);
    m_BackgroundCaps[i][0] = leftCap;
    m_BackgroundCaps[i][1] = topCap;
}

const std::string& Button::backgroundImageName(ControlState state) const
{
    const std::string& own = m_Backgrounds[static_cast<int>(state)];
    return own.empty() ? m_Backgrounds[0] : own;
}

void Button::setTitleColor(ControlState state, Color color)
{
    const int i = static_cast<int>(state);
    m_TitleColors[i] = color;
    m_TitleColorSet[i] = true;
}

Color Button::titleColor(ControlState state) const
{
    const int i = static_cast<int>(state);
    return m_TitleColorSet[i] ? m_TitleColors[i] : m_TitleColors[0];
}

double MeasureTextWidth(const std::string& text, double fontSize)
{
    double width = 0;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Three- and four-byte characters are the CJK and other wide ones.
        width += length >= 3 ? fontSize : fontSize / 2;
        i += length;
    }
    return width;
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
