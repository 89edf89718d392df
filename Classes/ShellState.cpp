// The shell's flags: see ShellState.h.
#include "Classes/ShellState.h"

#include "PlatformKit/App/Device.h"

// Holds the single ShellState, created on first use; its version flags stay false until
// ComputeOSVersionFlags fills them.
ShellState& GetShellState()
{
    static ShellState state;
    return state;
}

void ComputeOSVersionFlags()
{
    // The order must match ShellOSVersion, whose values index the flags.
    static const char* const kVersions[8] = {"4.2", "4.3", "5.0", "6.0", "7.0", "8.0", "8.1", "8.2"};
    for (int i = 0; i < 8; ++i)
        GetShellState().osVersion[i] = plat::Device::current().systemVersionAtLeast(kVersions[i]);
}
