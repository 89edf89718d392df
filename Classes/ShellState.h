// The shell's process-wide start-up and life-cycle flags and the OS-version
// flags, read across the application delegate, the game view and the frame
// clock. Main thread only.
#pragma once

#include "Platform/iOS/PlayerShellDelegate.h"

struct ShellState
{
    bool started = false;          // the game view replaced the splash screen
    bool inactive = false;         // between resign-active and become-active
    bool presentSuppressed = false;// a frame runs whose present must not show
    bool gfxInited = false;        // the graphics side is up
    bool autorotationApplied = false;
    // "4.2", "4.3", "5.0", "6.0", "7.0", "8.0", "8.1", "8.2": the OS is that
    // version or later.
    bool osVersion[8] = {};
};

ShellState& GetShellState();
// Computes the OS-version flags from the device's system version.
void ComputeOSVersionFlags();
inline bool IsOSVersionAtLeast(ShellOSVersion version) { return GetShellState().osVersion[version]; }
