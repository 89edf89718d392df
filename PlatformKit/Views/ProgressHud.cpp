#include "PlatformKit/Views/ProgressHud.h"

#include "PlatformKit/RunLoop/RunLoop.h"

namespace plat
{
namespace
{
struct HudState
{
    bool visible = false;
    bool waiting = false;
    std::string status;
    int shown = 0;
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
} // namespace

void ProgressHud::show(const std::string& status, View*)
{
    CancelHide();
    HudState& hud = Hud();
    hud.visible = true;
    hud.waiting = true;
    hud.status = status;
    ++hud.shown;
}

void ProgressHud::showText(const std::string& text, double seconds)
{
    CancelHide();
    HudState& hud = Hud();
    hud.visible = true;
    hud.waiting = false;
    hud.status = text;
    ++hud.shown;
    if (RunLoop* loop = RunLoop::main())
        hud.hideTimer = loop->post(
            [] {
                Hud().hideTimer = 0;
                dismiss();
            },
            seconds);
}

void ProgressHud::showTextThen(const std::string& text, double seconds, std::function<void()> completion)
{
    CancelHide();
    HudState& hud = Hud();
    hud.visible = true;
    hud.waiting = false;
    hud.status = text;
    ++hud.shown;
    const int shown = hud.shown;
    RunLoop* loop = RunLoop::main();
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
}

bool ProgressHud::visible() { return Hud().visible; }
bool ProgressHud::waiting() { return Hud().waiting; }
const std::string& ProgressHud::status() { return Hud().status; }
int ProgressHud::shownCount() { return Hud().shown; }
} // namespace plat
