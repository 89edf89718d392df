// The engine's touch state: 16 slots that follow platform touches through
// their phases, numbered per input frame so the scripts see each touch once
// per frame and never miss one that began and ended between two frames; once
// per frame the phases advance and the touches drive an emulated mouse and
// the GUI's mouse events. Main thread only.
#pragma once

#include "Runtime/Core/Platform/InputRecords.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Input/Touch.h"

namespace plat
{
class View;
}

void InitTouches();
void ResetInputState();
// The view touches are measured in unless their own view is registered.
void SetTouchReferenceView(plat::View* gameView);
// One touch event of the game view: the changed touches and every touch of
// the event.
void ProcessUITouches(const plat::TouchSet& touches, const plat::TouchSet& allTouches);
// Closes the input frame, then emulates the mouse from the touches.
void AdvanceTouchPhases();
int GetTouchCount();
bool GetTouch(int index, TouchRecord& out);
int GetActiveTouchCount();
unsigned GetInputFrameCounter();
// Mode 0: touches on the view are ignored; mode 1: measured in the view.
void SetViewTouchProcessing(const plat::View* view, int mode);
void RemoveViewTouchProcessing(const plat::View* view);
void ConvertTouchPosition(float x, float y, const plat::View& view, float& outX, float& outY);
void EmulateMouseFromTouches();
// One change of the pointing device (window points): the mouse follows it
// from the next input frame; its buttons count at once.
void ProcessMouseInput(const plat::MouseInput& input);
