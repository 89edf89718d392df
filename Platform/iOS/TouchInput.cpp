// Touch slots, phase advance and mouse emulation: see TouchInput.h.
#include "Platform/iOS/TouchInput.h"

#include "Platform/iOS/SensorState.h"

#include "Platform/iOS/PlayerEngine.h"
#include "PlatformKit/Views/View.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace TouchInputDetail
{
struct TouchSlot
{
    TouchRecord record;
    const plat::Touch* uiTouch = nullptr; // followed, not owned; null = free
    unsigned frame = 0;
    float timestamp = 0;
    int pendingPhase = 0;
};

struct TouchState
{
    TouchSlot slots[kMaxTouchSlots];
    unsigned counter = 1;
    plat::View* gameView = nullptr;
    std::set<const plat::View*> ignoredViews;
    std::set<const plat::View*> ownCoordinateViews;
    int previousActiveCount = 0;
    float lastMeanX = 0, lastMeanY = 0;
    bool previousPressed[2] = {false, false};
    // The pointing device, once it has been used: where it is (screen
    // pixels), where the last input frame saw it, its buttons, and the
    // wheel turned since that frame.
    bool mouseUsed = false;
    float mouseX = 0, mouseY = 0, frameMouseX = 0, frameMouseY = 0;
    bool mouseButtons[3] = {false, false, false};
    float pendingScrollX = 0, pendingScrollY = 0;
};

TouchState& State()
{
    static TouchState state;
    return state;
}

bool IsFinished(int phase)
{
    return phase == 3 || phase == 4;
}

void ResetSlots()
{
    TouchState& state = State();
    for (int i = 0; i < kMaxTouchSlots; ++i)
    {
        TouchSlot& slot = state.slots[i];
        slot = TouchSlot();
        slot.record.fingerId = i;
        slot.record.phase = 4;
    }
}

// Mouse events of the GUI: position in GUI space (origin top left).
ShellInputEvent MakeMouseEvent(int type, int button, int activeCount)
{
    PlayerEngine& engine = GetPlayerEngine();
    float x, y, dx, dy;
    engine.GetMouse(x, y, dx, dy);
    int width = 0, height = 0;
    engine.GetScreenSize(width, height);
    ShellInputEvent event;
    event.type = type;
    event.button = button;
    event.mouseX = x;
    event.mouseY = static_cast<float>(height) - y;
    event.deltaX = dx;
    event.deltaY = dy;
    event.pressure = 1.0f;
    int clicks = 1;
    TouchRecord touch;
    for (int i = 0; i < activeCount; ++i)
    {
        if (GetTouch(i, touch))
            clicks = std::max(clicks, touch.tapCount);
    }
    event.clickCount = clicks;
    return event;
}
} // namespace TouchInputDetail

void InitTouches()
{
    TouchInputDetail::ResetSlots();
    TouchInputDetail::State().counter = 1;
    ClearAccelerationEvents();
}

void ResetInputState()
{
    TouchInputDetail::ResetSlots();
    // The engine's keys are cleared with the rest of its input; the mouse's
    // buttons start up again.
    for (bool& held : TouchInputDetail::State().mouseButtons)
        held = false;
    TouchInputDetail::State().pendingScrollX = TouchInputDetail::State().pendingScrollY = 0;
    ClearAccelerationEvents();
    StopDeviceOrientationNotifications();
}

void SetTouchReferenceView(plat::View* gameView)
{
    TouchInputDetail::State().gameView = gameView;
}

void ConvertTouchPosition(float x, float y, const plat::View& view, float& outX, float& outY)
{
    int screenW = 0, screenH = 0;
    GetPlayerEngine().GetScreenSize(screenW, screenH);
    plat::Rect bounds = view.bounds();
    double w = bounds.size.width, h = bounds.size.height;
    // A view without area has no position to map to; keep the origin.
    outX = w > 0 ? static_cast<float>(x / w * screenW) : 0.0f;
    outY = h > 0 ? static_cast<float>((1.0 - y / h) * screenH) : 0.0f;
}

void ProcessUITouches(const plat::TouchSet& touches, const plat::TouchSet& allTouches)
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    const unsigned F = state.counter;

    for (TouchSlot& slot : state.slots)
    {
        if (slot.frame < F && slot.uiTouch && IsFinished(slot.record.phase))
            slot.uiTouch = nullptr;
    }

    for (const plat::Touch* touch : touches)
    {
        if (touch == nullptr || state.ignoredViews.count(touch->view()))
            continue;
        TouchSlot* slot = nullptr;
        for (TouchSlot& candidate : state.slots)
        {
            if (candidate.uiTouch == touch && !IsFinished(candidate.pendingPhase) &&
                !(candidate.frame >= F && IsFinished(candidate.record.phase)))
            {
                slot = &candidate;
                break;
            }
        }
        if (slot == nullptr)
        {
            for (TouchSlot& candidate : state.slots)
            {
                if (candidate.uiTouch == nullptr)
                {
                    slot = &candidate;
                    slot->uiTouch = touch;
                    break;
                }
            }
        }
        if (slot == nullptr)
            continue; // a seventeenth touch is dropped

        TouchRecord& record = slot->record;
        const int p = static_cast<int>(touch->phase());
        if (p == 0)
        {
            slot->timestamp = static_cast<float>(touch->timestamp());
            record.deltaPositionX = record.deltaPositionY = 0;
            record.deltaTime = 0;
            record.tapCount = 0;
            record.phase = 0;
            slot->pendingPhase = 0;
        }
        else if (slot->frame < F)
        {
            record.deltaPositionX = record.deltaPositionY = 0;
            record.deltaTime = 0;
            record.tapCount = 0;
            record.phase = p;
            slot->pendingPhase = 0;
        }
        else if (IsFinished(p))
        {
            if (record.phase == 0)
                slot->pendingPhase = p;
            else
                record.phase = p;
        }
        else if (p == 1 && record.phase == 2)
            record.phase = 1;

        const plat::View* reference = state.gameView;
        if (touch->view() && state.ownCoordinateViews.count(touch->view()))
            reference = touch->view();
        if (reference)
        {
            plat::Point raw = touch->locationInView(reference);
            plat::Point previous = touch->previousLocationInView(reference);
            record.rawPositionX = static_cast<float>(raw.x);
            record.rawPositionY = static_cast<float>(raw.y);
            float px, py;
            ConvertTouchPosition(record.rawPositionX, record.rawPositionY, *reference, record.positionX, record.positionY);
            ConvertTouchPosition(static_cast<float>(previous.x), static_cast<float>(previous.y), *reference, px, py);
            record.deltaPositionX += record.positionX - px;
            record.deltaPositionY += record.positionY - py;
        }
        record.tapCount = touch->tapCount();
        const float stamp = static_cast<float>(touch->timestamp());
        record.deltaTime = std::max(0.0f, record.deltaTime + std::max(0.0f, stamp - slot->timestamp));
        slot->timestamp = std::max(0.0f, stamp);
        slot->frame = F;
    }

    for (TouchSlot& slot : state.slots)
    {
        if (slot.uiTouch && !IsFinished(slot.record.phase) && !IsFinished(slot.pendingPhase) &&
            std::find(allTouches.begin(), allTouches.end(), slot.uiTouch) == allTouches.end())
        {
            slot.record.phase = 4;
            ReportLogMessage("Stale touch detected!", 0, "", 311, kLogModeError);
        }
    }
}

void AdvanceTouchPhases()
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    const unsigned F = state.counter;
    for (TouchSlot& slot : state.slots)
    {
        if (slot.frame < F && slot.uiTouch && !IsFinished(slot.record.phase) && IsFinished(slot.pendingPhase))
        {
            slot.record.phase = slot.pendingPhase;
            slot.pendingPhase = 0;
            slot.record.deltaPositionX = slot.record.deltaPositionY = 0;
            slot.frame = F;
        }
    }
    for (TouchSlot& slot : state.slots)
    {
        if (slot.frame < F && slot.uiTouch && !IsFinished(slot.record.phase))
        {
            slot.record.phase = 2;
            slot.record.deltaPositionX = slot.record.deltaPositionY = 0;
            slot.frame = F;
        }
    }
    // Samples that came during the frame belong to it.
    FileAccelerationSamples();
    state.counter = F + 1;
    EmulateMouseFromTouches();
}

int GetTouchCount()
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    int count = 0;
    for (const TouchSlot& slot : state.slots)
        count += slot.uiTouch && slot.frame == state.counter - 1;
    return count;
}

bool GetTouch(int index, TouchRecord& out)
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    if (index < 0)
        return false;
    for (const TouchSlot& slot : state.slots)
    {
        if (slot.uiTouch && slot.frame == state.counter - 1 && index-- == 0)
        {
            out = slot.record;
            return true;
        }
    }
    return false;
}

int GetActiveTouchCount()
{
    int count = 0;
    for (const auto& slot : TouchInputDetail::State().slots)
        count += slot.uiTouch && !TouchInputDetail::IsFinished(slot.record.phase);
    return count;
}

unsigned GetInputFrameCounter()
{
    return TouchInputDetail::State().counter;
}

void SetViewTouchProcessing(const plat::View* view, int mode)
{
    auto& state = TouchInputDetail::State();
    RemoveViewTouchProcessing(view);
    if (mode == 0)
        state.ignoredViews.insert(view);
    else if (mode == 1)
        state.ownCoordinateViews.insert(view);
}

void RemoveViewTouchProcessing(const plat::View* view)
{
    auto& state = TouchInputDetail::State();
    state.ignoredViews.erase(view);
    state.ownCoordinateViews.erase(view);
}

void EmulateMouseFromTouches()
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    PlayerEngine& engine = GetPlayerEngine();
    const int active = GetActiveTouchCount();
    bool pressed[3];
    const bool simulate = engine.GetSimulateMouseWithTouches();
    for (int i = 0; i < 3; ++i)
    {
        pressed[i] = active > i;
        if (simulate)
        {
            if (i < active)
                engine.SetKeyState(323 + i, true);
            else if (i < state.previousActiveCount)
                engine.SetKeyState(323 + i, false);
        }
    }
    state.previousActiveCount = active;

    const int visible = GetTouchCount();
    if (visible == 0 && state.mouseUsed)
    {
        // The pointing device moves the mouse only while no finger does.
        engine.SetMouse(state.mouseX, state.mouseY, state.mouseX - state.frameMouseX, state.mouseY - state.frameMouseY,
                        state.pendingScrollX, state.pendingScrollY);
        state.frameMouseX = state.mouseX;
        state.frameMouseY = state.mouseY;
        state.pendingScrollX = state.pendingScrollY = 0;
    }
    else if (visible > 0)
    {
        float sumX = 0, sumY = 0;
        TouchRecord touch;
        for (int i = 0; i < visible; ++i)
        {
            if (GetTouch(i, touch))
            {
                sumX += touch.positionX;
                sumY += touch.positionY;
            }
        }
        const float meanX = sumX / visible, meanY = sumY / visible;
        engine.SetMouse(meanX, meanY, meanX - state.lastMeanX, meanY - state.lastMeanY, 0, 0);
        state.lastMeanX = meanX;
        state.lastMeanY = meanY;
    }

    float mx, my, dx, dy;
    engine.GetMouse(mx, my, dx, dy);
    if (dx * dx + dy * dy > 1e-6f)
    {
        ShellInputEvent move = MakeMouseEvent(2, 0, active);
        if ((pressed[0] && state.previousPressed[0]) || state.mouseButtons[0])
            move.type = 3;
        if (pressed[1] && state.previousPressed[1])
        {
            move.type = 3;
            move.button = 1;
        }
        engine.QueueGUIEvent(move);
    }
    for (int button = 0; button < 2; ++button)
    {
        if (pressed[button] == state.previousPressed[button])
            continue;
        engine.QueueGUIEvent(MakeMouseEvent(pressed[button] ? 0 : 1, button, active));
        if (!pressed[button])
        {
            ShellInputEvent away;
            away.type = 1;
            away.mouseX = away.mouseY = FLT_MAX;
            engine.QueueGUIEvent(away);
        }
        state.previousPressed[button] = pressed[button];
    }
}

void ProcessMouseInput(const plat::MouseInput& input)
{
    using namespace TouchInputDetail;
    TouchState& state = State();
    PlayerEngine& engine = GetPlayerEngine();
    if (!state.mouseUsed)
    {
        float x, y, dx, dy;
        engine.GetMouse(x, y, dx, dy);
        state.mouseX = state.frameMouseX = x;
        state.mouseY = state.frameMouseY = y;
        state.mouseUsed = true;
    }
    if (state.gameView != nullptr)
        ConvertTouchPosition(static_cast<float>(input.location.x), static_cast<float>(input.location.y), *state.gameView,
                             state.mouseX, state.mouseY);
    using Phase = plat::MouseInput::Phase;
    if (input.phase == Phase::Scroll)
    {
        state.pendingScrollX += static_cast<float>(input.scrollX);
        state.pendingScrollY += static_cast<float>(input.scrollY);
        return;
    }
    if (input.phase == Phase::Move || input.button < 0 || input.button > 2)
        return;
    const bool down = input.phase == Phase::Down;
    if (state.mouseButtons[input.button] == down)
        return;
    state.mouseButtons[input.button] = down;
    // The button's state counts in the frame it changed, so a press and a
    // release before one frame are both seen. The GUI's event carries the
    // position of the press.
    float x, y, dx, dy;
    engine.GetMouse(x, y, dx, dy);
    engine.SetMouse(state.mouseX, state.mouseY, dx, dy, 0, 0);
    engine.SetKeyState(323 + input.button, down);
    engine.QueueGUIEvent(MakeMouseEvent(down ? 0 : 1, input.button, 0));
}
