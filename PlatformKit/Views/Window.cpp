// Windows: root view controller, key window and touch delivery.
#include "PlatformKit/Views/Window.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Views/GestureRecognizer.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/ViewController.h"

#include <algorithm>

namespace plat
{
namespace WindowDetail
{
// Upper limit on the finished touches a window keeps in m_Retired. Once it is passed the oldest
// are destroyed first, so a 65th entry frees the first.
constexpr size_t kRetiredTouches = 64;

// Views and recognizers take the same four calls.
template <class Receiver>
void SendPhase(Receiver& receiver, TouchPhase phase, const TouchSet& set, const TouchEvent& event)
{
    // Stationary shares the moved call. Because deliver() goes through the phases separately, a
    // receiver with one moved and one stationary touch gets touchesMoved twice for one event, each
    // time with a different set.
    switch (phase)
    {
    case TouchPhase::Began: receiver.touchesBegan(set, event); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: receiver.touchesMoved(set, event); break;
    case TouchPhase::Ended: receiver.touchesEnded(set, event); break;
    case TouchPhase::Cancelled: receiver.touchesCancelled(set, event); break;
    }
}
} // namespace WindowDetail

namespace WindowDetail
{
std::vector<Window*>& Live()
{
    // A function-local static is built on first use, so a window made during static initialisation
    // still finds a valid list.
    static std::vector<Window*> windows;
    return windows;
}
} // namespace WindowDetail

Window::Window(Rect frame, Screen* screen) : View(frame), m_Screen(screen ? screen : &Screen::mainScreen())
{
    WindowDetail::Live().push_back(this);
}

const std::vector<Window*>& Window::windows() { return WindowDetail::Live(); }

std::vector<Window*> Window::windowsInStackingOrder()
{
    std::vector<Window*> out = WindowDetail::Live();
    // The sort must be stable: equal levels keep their creation order. Windows made as A, B, C
    // with levels 0, 1, 0 come out as A, C, B. It works on a copy, so the live list stays in
    // creation order.
    std::stable_sort(out.begin(), out.end(), [](Window* a, Window* b) { return a->m_Level < b->m_Level; });
    return out;
}

Window::~Window()
{
    auto& live = WindowDetail::Live();
    // The window leaves the list before the application hears of it, so code run from
    // windowWillClose no longer finds it in windows().
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (Application* app = Application::shared())
        app->windowWillClose(this);
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller)
{
    if (m_RootController == controller)
        return;
    // The old view is taken out only while it still sits directly in this window; one that has
    // since moved to another parent is left there.
    if (m_RootController && m_RootController->view() && m_RootController->view()->superview() == this)
        m_RootController->view()->removeFromSuperview();
    m_RootController = std::move(controller);
    // view() returns only what is already there and never runs loadView, so a controller whose
    // view is not loaded becomes the root without adding a subview.
    if (m_RootController && m_RootController->view())
    {
        std::shared_ptr<View> view = m_RootController->view();
        if (view->superview() != this)
            addSubview(view);
    }
}

void Window::makeKeyAndVisible()
{
    setHidden(false);
    if (Application* app = Application::shared())
        app->setKeyWindow(this);
}

bool Window::isKeyWindow() const
{
    Application* app = Application::shared();
    return app && app->keyWindow() == this;
}

void Window::resignKeyWindow()
{
    Application* app = Application::shared();
    if (app && app->keyWindow() == this)
        app->setKeyWindow(nullptr);
}

void Window::sendTouches(const std::vector<TouchInput>& changes)
{
    // One event holds one change per touch: a second change of the same
    // touch (began and ended between two frames) starts the next event, so
    // no phase is lost.
    for (size_t i = 1; i < changes.size(); ++i)
    {
        // Looks for the first change that repeats an earlier identifier. With touches 5, 6, 5 it
        // stops at i = 2 and sends {5, 6}, then {5}. The first part has no repeats and so goes out
        // whole; the second may be split again.
        for (size_t j = 0; j < i; ++j)
        {
            if (changes[j].identifier == changes[i].identifier)
            {
                sendTouches(std::vector<TouchInput>(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(i)));
                sendTouches(std::vector<TouchInput>(changes.begin() + static_cast<std::ptrdiff_t>(i), changes.end()));
                return;
            }
        }
    }
    std::vector<Touch*> changed;
    for (const TouchInput& in : changes)
    {
        auto it = m_Touches.find(in.identifier);
        if (in.phase == TouchPhase::Began)
        {
            if (it != m_Touches.end())
            {
                // A begin for a number still down: its old touch ends as
                // cancelled in a separate event first.
                TouchInput cancel = in;
                cancel.phase = TouchPhase::Cancelled;
                cancel.location = it->second->m_Location;
                // This nested call removes the old entry from m_Touches, so `it` must not be used
                // after it. The new touch is stored by identifier instead.
                sendTouches({cancel});
            }
            View* hit = hitTest(in.location);
            if (!hit)
            {
                Log(LogLevel::Info, "touch %lld at %g,%g: no view under it", static_cast<long long>(in.identifier),
                    in.location.x, in.location.y);
                continue;
            }
            bool refused = false;
            // Touches begun earlier in the same batch are already in m_Touches and count here. If
            // two fingers land together on a view without multi-touch, the first is tracked and
            // the second refused. Exclusivity works both ways: either the touched view or the
            // newly hit one can block the new touch.
            for (auto& [id, t] : m_Touches)
            {
                if (t->m_View == hit && !hit->multipleTouchEnabled())
                    refused = true;
                if (t->m_View != hit && (t->m_View->exclusiveTouch() || hit->exclusiveTouch()))
                    refused = true;
            }
            if (refused)
            {
                Log(LogLevel::Info, "touch %lld at %g,%g: refused, another touch holds its view",
                    static_cast<long long>(in.identifier), in.location.x, in.location.y);
                continue;
            }
            auto touch = std::make_unique<Touch>();
            touch->m_Identifier = in.identifier;
            touch->m_Phase = TouchPhase::Began;
            touch->m_Timestamp = in.timestamp;
            touch->m_TapCount = in.tapCount;
            touch->m_Location = touch->m_PreviousLocation = in.location;
            touch->m_View = hit;
            // The hold keeps a shared view alive while its touch is tracked, even if it leaves the
            // tree. The window is left out because it owns the touch, and a strong reference back
            // would form a cycle.
            if (hit != this)
                touch->m_ViewHold = hit->weak_from_this().lock();
            // Records the chain from the hit view up to the root as it stands at the begin. The
            // references are weak, so the touch does not prolong the life of the ancestors.
            for (View* v = hit; v != nullptr; v = v->superview())
                touch->m_BeganUnder.push_back(v->weak_from_this());
            touch->m_Window = this;
            changed.push_back(touch.get());
            m_Touches[in.identifier] = std::move(touch);
            continue;
        }
        // Later moves and the end of a touch that was refused or hit nothing also stop here, since
        // it was never stored.
        if (it == m_Touches.end())
            continue;
        Touch* t = it->second.get();
        // The old location must be saved before it is overwritten: a touch going from 10,10 to
        // 14,10 reports 10,10 as previous.
        t->m_PreviousLocation = t->m_Location;
        t->m_Location = in.location;
        t->m_Timestamp = in.timestamp;
        t->m_TapCount = in.tapCount;
        t->m_Phase = in.phase;
        changed.push_back(t);
    }
    if (changed.empty())
        return;

    TouchEvent event;
    event.m_Timestamp = changes.back().timestamp;
    // Lists unchanged touches too, as well as those ending in this event, because finished ones
    // are removed only after delivery.
    for (auto& [id, t] : m_Touches)
        event.m_AllTouches.push_back(t.get());
    deliver(changed, event);

    for (auto it = m_Touches.begin(); it != m_Touches.end();)
    {
        TouchPhase p = it->second->m_Phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Cancelled)
        {
            // Releasing the hold here keeps a retired touch from prolonging the life of its view.
            it->second->m_ViewHold.reset();
            m_Retired.push_back(std::move(it->second));
            it = m_Touches.erase(it);
        }
        else
            ++it;
    }
    while (m_Retired.size() > WindowDetail::kRetiredTouches)
        m_Retired.pop_front();
}

void Window::cancelAllTouches(double timestamp)
{
    std::vector<TouchInput> changes;
    // The changes are collected first because sendTouches erases from m_Touches. Map keys are
    // unique, so they go out as one event, each touch at its last location.
    for (auto& [id, t] : m_Touches)
        changes.push_back(TouchInput{id, TouchPhase::Cancelled, t->m_Location, timestamp, t->m_TapCount});
    if (!changes.empty())
        sendTouches(changes);
}

void Window::forgetTouch(int64_t identifier)
{
    auto it = m_Touches.find(identifier);
    if (it == m_Touches.end())
        return;
    it->second->m_ViewHold.reset();
    // The touch is retired instead of destroyed, so pointers to it stay valid for a while. Its
    // phase is left as it was.
    m_Retired.push_back(std::move(it->second));
    m_Touches.erase(it);
    while (m_Retired.size() > WindowDetail::kRetiredTouches)
        m_Retired.pop_front();
}

void Window::deliver(const std::vector<Touch*>& changed, const TouchEvent& event)
{
    // Recognizers see the changes before the views, one call per recognizer
    // and phase; one that a call disables sees nothing more.
    std::vector<GestureRecognizer*> recognizers;
    for (Touch* t : changed)
        for (GestureRecognizer* r : t->gestureRecognizers())
            if (std::find(recognizers.begin(), recognizers.end(), r) == recognizers.end())
                recognizers.push_back(r);
    for (GestureRecognizer* r : recognizers)
    {
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Cancelled})
        {
            TouchSet set;
            for (Touch* t : changed)
            {
                // The touch is asked again for each phase, so a recognizer it no longer lists
                // after an earlier call is skipped.
                const std::vector<GestureRecognizer*> seen = t->gestureRecognizers();
                if (t->m_Phase == phase && std::find(seen.begin(), seen.end(), r) != seen.end())
                    set.push_back(t);
            }
            // The set is tested first, so a recognizer that none of the touches lists any more is
            // not dereferenced.
            if (!set.empty() && r->enabled())
                WindowDetail::SendPhase(*r, phase, set, event);
        }
    }
    // One call per view and phase, views in the order their first touch
    // changed, phases in the platform's order.
    std::vector<View*> views;
    for (Touch* t : changed)
        if (std::find(views.begin(), views.end(), t->m_View) == views.end())
            views.push_back(t->m_View);
    for (View* view : views)
    {
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Cancelled})
        {
            TouchSet set;
            for (Touch* t : changed)
                if (t->m_View == view && t->m_Phase == phase)
                    set.push_back(t);
            if (!set.empty())
                WindowDetail::SendPhase(*view, phase, set, event);
        }
    }
}
} // namespace plat
