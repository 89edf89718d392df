// Touch locations and event queries.
#include "PlatformKit/Input/Touch.h"

#include "PlatformKit/Views/View.h"

namespace plat
{
Point Touch::locationInView(const View* view) const
{
    return view ? view->convertPointFromView(m_Location, nullptr) : m_Location;
}

Point Touch::previousLocationInView(const View* view) const
{
    return view ? view->convertPointFromView(m_PreviousLocation, nullptr) : m_PreviousLocation;
}

std::vector<GestureRecognizer*> Touch::gestureRecognizers() const
{
    std::vector<GestureRecognizer*> result;
    for (const View* v = m_View; v != nullptr; v = v->superview())
        for (const auto& recognizer : v->gestureRecognizers())
            result.push_back(recognizer.get());
    return result;
}

TouchSet TouchEvent::touchesForView(const View* view) const
{
    TouchSet result;
    for (Touch* t : m_AllTouches)
        if (t->view() == view)
            result.push_back(t);
    return result;
}
} // namespace plat
