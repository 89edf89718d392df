// The floating assistive button over the game: dragged anywhere, it slides
// to the nearest screen edge when released and keeps clear of the status
// bar; three seconds after the last touch it fades to half; a tap (not a
// drag) calls the manager's handler. Its geometry is in the window's portrait
// coordinates; it turns with the status bar.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Timer.h"
#include "PlatformKit/Views/Controls.h"

#include <functional>
#include <memory>

namespace plat
{
class Window;
}

class KTAssistiveTouchButton : public plat::Button
{
public:
    static constexpr double kSize = 60;
    static constexpr double kHalf = 30;

    explicit KTAssistiveTouchButton(plat::Rect frame);
    ~KTAssistiveTouchButton() override;

    // The only way to hide the button; the first show starts the fade timer.
    void setAssistiveTouchHiden(bool hidden);
    bool moving() const { return m_Moving; }
    void setMoving(bool moving) { m_Moving = moving; }
    int direction() const { return m_Direction; }
    bool fadePending() const { return m_ShowTimer != nullptr; }

    void scheduledTimer();
    void clearTimer();
    void showAlpha() { setAlpha(0.5); }
    void hideAlpha();

    // Geometry, in the holding window's coordinates.
    plat::Point underStatusBarPoint(plat::Point p) const;
    static plat::Point pointNearZone(plat::Point p, int zone, plat::Rect rect, const KTAssistiveTouchButton& clearance);
    static int zoneFromRect(plat::Point p, plat::Rect rect);
    static int velocityByPoint(plat::Point a, plat::Point b);
    void flexCenterWhenDidChangeStatusBarOrientation();

    // Other code cannot take the button away: hiding it shows it, removing
    // it leaves it in place. Only setAssistiveTouchHiden hides it.
    void setHidden(bool) override { plat::Button::setHidden(false); }
    void removeFromSuperview() override {}

    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event) override;

private:
    friend class KTAssistiveTouch;
    plat::Point m_BeginPoint, m_SelfBeginCenter;
    int m_Direction = 0;
    bool m_Moving = false;
    bool m_DidShown = false;
    std::shared_ptr<plat::Timer> m_ShowTimer;
};

class KTAssistiveTouch
{
public:
    using Handler = std::function<void(KTAssistiveTouch&)>;

    // The starting place: a position code 1-8 (else the middle of the left
    // edge), or the coordinate when it is not (0, 0).
    KTAssistiveTouch(int position, plat::Point coordinate);
    ~KTAssistiveTouch();

    void setAssistiveTouchHiden(bool hidden, plat::Window* window);
    void setTouchHandle(Handler handler) { m_Handler = std::move(handler); }
    KTAssistiveTouchButton& assistiveButton() const { return *m_Button; }
    void onKTAssistiveTouchButton();
    void applicationDidChangeStatusBarOrientation();

    static plat::Point startingOrigin(int position, plat::Point coordinate, plat::Size screen);

private:
    std::shared_ptr<KTAssistiveTouchButton> m_Button;
    Handler m_Handler;
};
