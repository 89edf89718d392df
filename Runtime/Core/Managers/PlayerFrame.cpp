#include "Runtime/Core/Managers/PlayerFrame.h"

PlayerFrameStats& GetPlayerFrameStats()
{
    static PlayerFrameStats s_Stats;
    return s_Stats;
}

bool IsInPlayMode()
{
    return true;
}
