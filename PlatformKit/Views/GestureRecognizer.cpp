// Tap and pinch recognition.
#include "PlatformKit/Views/GestureRecognizer.h"

#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/View.h"

#include <cmath>

namespace plat
{
// The gesture in progress is dropped only when an enabled recognizer becomes disabled; setting the
// same state again leaves a tracked gesture alone.
void GestureRecognizer::setEnabled(bool enabled)
{
    if (!enabled && m_Enabled)
        reset();
    m_Enabled = enabled;
}

void GestureRecognizer::touchesCancelled(const TouchSet&, const TouchEvent&) { reset(); }

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const TouchEvent&)
{
    // A second finger makes it something other than a tap; a touch on a
    // button is the button's.
    m_Failed = m_Touch != nullptr || touches.size() != 1 || dynamic_cast<const Button*>(touches.front()->view()) != nullptr;
    // This comes after the check above, which must still see the earlier touch. reset leaves
    // m_Failed as it is, so each new touch has to compute it afresh.
    m_Touch = touches.front();
    m_Start = m_Touch->locationInWindow();
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches, const TouchEvent&)
{
    // Failure sticks until the next touchesBegan, so drifting out and coming back is no tap. A
    // shift of (6, 8) is exactly 10 points and still passes.
    for (const Touch* t : touches)
        if (t == m_Touch && std::hypot(t->locationInWindow().x - m_Start.x, t->locationInWindow().y - m_Start.y) > 10)
            m_Failed = true;
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const TouchEvent& event)
{
    // The end position counts as a last move, so a touch that jumps away as it lifts fails too.
    touchesMoved(touches, event);
    for (const Touch* t : touches)
    {
        if (t != m_Touch)
            continue;
        const bool recognised = !m_Failed;
        // The touch is forgotten before the action runs, so the action finds the recognizer idle.
        reset();
        if (recognised && m_Action)
            m_Action();
        return;
    }
}

// Zero means that there are not two fingers down. The map orders touches by pointer, which does
// not matter because the distance is the same both ways.
double PinchGestureRecognizer::Distance() const
{
    if (m_Points.size() != 2)
        return 0;
    const Point a = m_Points.begin()->second, b = std::next(m_Points.begin())->second;
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PinchGestureRecognizer::touchesBegan(const TouchSet& touches, const TouchEvent&)
{
    for (const Touch* t : touches)
        if (m_Points.size() < 2)
            m_Points[t] = t->locationInWindow();
    // The start distance is taken once, when the second finger lands; a third finger is not
    // tracked and cannot change it.
    if (m_Points.size() == 2 && m_StartDistance == 0)
        m_StartDistance = Distance();
}

void PinchGestureRecognizer::touchesMoved(const TouchSet& touches, const TouchEvent&)
{
    for (const Touch* t : touches)
    {
        auto it = m_Points.find(t);
        if (it != m_Points.end())
            it->second = t->locationInWindow();
    }
}

void PinchGestureRecognizer::touchesEnded(const TouchSet& touches, const TouchEvent& event)
{
    touchesMoved(touches, event);
    for (const Touch* t : touches)
    {
        if (m_Points.find(t) == m_Points.end())
            continue;
        // Both distances are read before reset clears them. Fingers 100 points apart at the start
        // and 150 at the end give a scale of 1.5; a lone finger leaves the start at 0 and runs
        // nothing.
        const double start = m_StartDistance, end = Distance();
        reset();
        if (start > 0 && end > 0 && m_Action)
            m_Action(end / start);
        return;
    }
}
} // namespace plat
