// The activity indicator's state.
#include "PlatformKit/Views/ActivityIndicatorView.h"

#include "PlatformKit/Foundation/Log.h"

namespace plat
{
// Style 0 gets a 37-point square; any other value, even an unlisted one, gets 20.
ActivityIndicatorView::ActivityIndicatorView(int style) : View(Rect(0, 0, style == 0 ? 37 : 20, style == 0 ? 37 : 20)), m_Style(style)
{
    setUserInteractionEnabled(false);
}

void ActivityIndicatorView::startAnimating()
{
    // A repeated start stops here, so the log gains a line only when the state really changes.
    if (m_Animating)
        return;
    m_Animating = true;
    Log(LogLevel::Info, "activity indicator shown (style %d)", m_Style);
}

void ActivityIndicatorView::stopAnimating()
{
    if (!m_Animating)
        return;
    m_Animating = false;
    Log(LogLevel::Info, "activity indicator hidden");
}
} // namespace plat
