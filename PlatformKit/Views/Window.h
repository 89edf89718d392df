// A window: the root of a view tree on one screen. It owns the touches it is
// tracking and delivers raw input to views: a new touch goes to the view the
// hit test finds at its location, later changes to the same view.
#pragma once

#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Views/View.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace plat
{
class Screen;
class ViewController;

// Posted on the default centre with the new key window as object.
inline constexpr const char* kWindowDidBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";

class Window : public View
{
public:
    explicit Window(Rect frame = Rect(), Screen* screen = nullptr);
    ~Window() override;

    // Every live window, in the order they were made.
    static const std::vector<Window*>& windows();
    // Windows stack by level (normal 0), then by the order they were made.
    static std::vector<Window*> windowsInStackingOrder();
    double windowLevel() const { return m_Level; }
    void setWindowLevel(double level) { m_Level = level; }

    Screen* screen() const { return m_Screen; }
    void setScreen(Screen* screen) { m_Screen = screen; }

    // The root controller's view becomes the window's first subview.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    ViewController* rootViewController() const { return m_RootController.get(); }

    // Registers the window with the application as its key window and shows
    // it; the application posts kWindowDidBecomeKeyNotification.
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    // Gives up key status (nothing when the window is not key).
    void resignKeyWindow();

    // Delivers the changes as one event, or as several in order when a touch
    // changes more than once (each event holds one change per touch). A
    // began touch whose number is already tracked is
    // cancelled first; a change for an unknown number is ignored. A touch
    // that hits no view, hits a view that refuses more touches (not
    // multi-touch and already touched) or meets an exclusive-touch view is
    // not tracked.
    void sendTouches(const std::vector<TouchInput>& changes);
    // Cancels every tracked touch (a resign, a lost window).
    void cancelAllTouches(double timestamp);
    // Stops tracking a touch without telling any view, so the next event's
    // all-touches set no longer lists it (a touch the platform lost).
    void forgetTouch(int64_t identifier);

    size_t trackedTouchCount() const { return m_Touches.size(); }

private:
    void deliver(const std::vector<Touch*>& changed, const TouchEvent& event);

    Screen* m_Screen;
    double m_Level = 0;
    std::shared_ptr<ViewController> m_RootController;
    std::map<int64_t, std::unique_ptr<Touch>> m_Touches;
    // Ended touches are kept a while so their addresses are not reused by the
    // next touches: the engine's slots recognise touches by address.
    std::deque<std::unique_ptr<Touch>> m_Retired;
};
} // namespace plat
