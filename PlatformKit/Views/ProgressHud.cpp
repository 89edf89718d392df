/*
 * Keeps the state of the one progress box in a single static record, which the show calls fill in
 * and the accessors read back; nothing here draws. Each show call first cancels the pending hide,
 * then overwrites the record and raises the shown count. That count also identifies a box, so a
 * delayed callback can tell whether its own box is still the latest.
 */
#include "PlatformKit/Views/ProgressHud.h"

#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/View.h"

namespace plat
{
namespace
{
struct HudState
{
    bool visible = false;
    bool waiting = false;
    std::string status;
    std::weak_ptr<View> host;
    // Only ever grows; dismiss leaves it alone, along with the status and the host.
    int shown = 0;
    std::string drawn;
    // The pending timer of showText, 0 when there is none. The timer of showTextThen is not kept
    // here, so CancelHide cannot stop its completion.
    TimerId hideTimer = 0;
};

HudState& Hud()
{
    static HudState state;
    return state;
}

void CancelHide()
{
    HudState& hud = Hud();
    if (hud.hideTimer && RunLoop::main())
        RunLoop::main()->cancelTimer(hud.hideTimer);
    hud.hideTimer = 0;
}

std::weak_ptr<View> HostOf(View* view)
{
    return view ? view->weak_from_this() : std::weak_ptr<View>();
}
} // namespace

void ProgressHud::show(const std::string& status, View* onView)
{
    CancelHide();
    HudState& hud = Hud();
    hud.host = HostOf(onView);
    hud.visible = true;
    hud.waiting = true;
    hud.status = status;
    ++hud.shown;
}

void ProgressHud::showText(const std::string& text, double seconds, View* onView)
{
    CancelHide();
    HudState& hud = Hud();
    hud.host = HostOf(onView);
    hud.visible = true;
    hud.waiting = false;
    hud.status = text;
    ++hud.shown;
    // Without a main run loop no timer is set, and the text stays until dismiss or another box.
    if (RunLoop* loop = RunLoop::main())
        hud.hideTimer = loop->post(
            [] {
                // Cleared first, so that the CancelHide inside dismiss does not cancel the timer
                // that is just firing.
                Hud().hideTimer = 0;
                dismiss();
            },
            seconds);
}

void ProgressHud::showTextThen(const std::string& text, double seconds, std::function<void()> completion)
{
    CancelHide();
    HudState& hud = Hud();
    hud.host.reset();
    hud.visible = true;
    hud.waiting = false;
    hud.status = text;
    ++hud.shown;
    // If this is box 5 and another appears during the wait, the count is 6 when the timer fires:
    // the newer box stays, but the completion still runs.
    const int shown = hud.shown;
    RunLoop* loop = RunLoop::main();
    // With no loop to wait on, the box goes at once and the completion runs before this call
    // returns.
    if (!loop)
    {
        dismiss();
        if (completion)
            completion();
        return;
    }
    loop->post(
        [shown, completion = std::move(completion)] {
            // Only this box goes; a later one stays up for its own time.
            if (Hud().shown == shown)
                dismiss();
            if (completion)
                completion();
        },
        seconds);
}

void ProgressHud::dismiss()
{
    CancelHide();
    HudState& hud = Hud();
    hud.visible = false;
    hud.waiting = false;
    hud.drawn.clear();
}

bool ProgressHud::visible() { return Hud().visible; }
bool ProgressHud::waiting() { return Hud().waiting; }
const std::string& ProgressHud::status() { return Hud().status; }
std::shared_ptr<View> ProgressHud::hostView() { return Hud().host.lock(); }
int ProgressHud::shownCount() { return Hud().shown; }
const std::string& ProgressHud::shownText() { return Hud().drawn; }
void ProgressHud::noteShownText(const std::string& text) { Hud().drawn = text; }
} // namespace plat
