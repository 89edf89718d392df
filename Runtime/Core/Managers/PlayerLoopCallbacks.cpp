// Storage of the module hook table.
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"

PlayerLoopCallbacks& GetPlayerLoopCallbacks()
{
    static PlayerLoopCallbacks s_Callbacks;
    return s_Callbacks;
}
