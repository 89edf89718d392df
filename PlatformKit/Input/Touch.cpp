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

TouchSet TouchEvent::touchesForView(const View* view) const
{
    TouchSet result;
    for (Touch* t : m_AllTouches)
        if (t->view() == view)
            result.push_back(t);
    return result;
}
} // namespace plat
