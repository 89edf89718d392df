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

View* Touch::superviewAtBegin(const View* view) const
{
    for (size_t i = 0; i + 1 < m_BeganUnder.size(); ++i)
    {
        if (m_BeganUnder[i].lock().get() != view)
            continue;
        for (size_t j = i + 1; j < m_BeganUnder.size(); ++j)
            if (std::shared_ptr<View> holder = m_BeganUnder[j].lock())
                return holder.get();
        return nullptr;
    }
    return nullptr;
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
