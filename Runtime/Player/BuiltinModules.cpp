/*
 * Runs the register functions of the built-in modules one after another, between a check that
 * skips the work when it is already done and a mark that records it.
 */
#include "Runtime/Player/BuiltinModules.h"

#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Misc/MiscModule.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/Rendering/ClothRenderingModule.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Terrain/TerrainModule.h"
#include "Runtime/UI/CanvasModule.h"
#include "Runtime/Video/VideoModule.h"

void RegisterBuiltinModules()
{
    // Makes repeat calls harmless: after the first full pass, none of the register functions below
    // runs again from here.
    if (AreBuiltinModulesRegistered())
        return;
    RegisterNavigationModule();
    RegisterAnimationModule();
    RegisterPhysicsModule();
    RegisterClothRenderingModule();
    RegisterTerrainModule();
    RegisterPhysics2DModule();
    RegisterAudioModule();
    RegisterVideoModule();
    RegisterCanvasModule();
    RegisterParticlesModule();
    RegisterMiscModule();
    // Set last, after the whole list has run; a registration added below this line would still run
    // just once.
    MarkBuiltinModulesRegistered();
}
