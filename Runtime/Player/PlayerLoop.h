// One frame of the engine: time, asynchronous work fed into the main thread,
// the fixed steps, the scripts' and modules' updates in a fixed order,
// rendering, present and the end-of-frame housekeeping. The shell calls
// PlayerLoop once per display-link tick while the player is not paused.
#pragma once

#include "Runtime/Core/Managers/PlayerFrame.h"

// Most fixed steps one frame runs. Sound settings need a few dozen at most;
// the bound keeps settings that would ask for millions (a tiny fixed step
// with a large time advance) from stalling the frame. The steps beyond it
// are dropped.
constexpr int kMaxFixedStepsPerFrame = 1000;

// Runs one frame. True after a full frame and also when refused as re-entrant;
// false when the frame was skipped because the graphics device is lost.
bool PlayerLoop(bool batchMode, bool performRendering);

// Renders all cameras; presents at once when asked.
void PlayerRender(bool presentNow);

// Presents the last rendered frame.
void PresentPendingFrame();

// After rendering: presents now when the device presents at loop end, or when
// this is the first frame; otherwise the next loop presents it.
void PresentAfterRender(bool presentsAtLoopEnd);

void UpdateCursorInsideWindow();

// The player frame counter, incremented once per frame (read by the dynamic
// font cache).
int GetPlayerFrameCount();

