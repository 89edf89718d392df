#include "Runtime/Player/BuiltinModules.h"

#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Physics/PhysicsModule.h"

void RegisterBuiltinModules()
{
    if (AreBuiltinModulesRegistered())
        return;
    RegisterNavigationModule();
    RegisterAnimationModule();
    RegisterPhysicsModule();
    RegisterAudioModule();
    MarkBuiltinModulesRegistered();
}
