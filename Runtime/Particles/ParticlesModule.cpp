/*
 * Connects the particle code to the engine through callbacks. RegisterParticlesModule only enters
 * a callback in the module table and hands over the frame hooks; the classes are recorded when
 * that callback runs and forwards to RegisterParticleClasses.
 */
#include "Runtime/Particles/ParticlesModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/MeshParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/WorldParticleCollider.h"

void RecordClassCallbacks_ParticleSystem();

namespace ParticlesModuleDetail
{
bool g_Registered = false;

// The unused pointer parameter is there to fit the module table's callback type.
void RecordParticlesModuleClasses(void*)
{
    RegisterParticleClasses();
}
}

void RegisterParticleClasses()
{
    RecordClassCallbacks_ParticleSystem();
    RecordClassCallbacks_ParticleSystemRenderer();
    RecordClassCallbacks_ParticleEmitter();
    RecordClassCallbacks_EllipsoidParticleEmitter();
    RecordClassCallbacks_MeshParticleEmitter();
    RecordClassCallbacks_ParticleAnimator();
    RecordClassCallbacks_WorldParticleCollider();
    RecordClassCallbacks_ParticleRenderer();
}

void RegisterParticlesModule()
{
    // Repeat calls return here, so the module is entered once. The flag is a plain bool with no
    // locking.
    if (ParticlesModuleDetail::g_Registered)
        return;
    ParticlesModuleDetail::g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&ParticlesModuleDetail::RecordParticlesModuleClasses, nullptr});
    // All the hooks are filled in before the set is handed over, so the frame never receives a
    // half-filled one.
    ParticleFrameHooks hooks;
    hooks.beginUpdateAll = &ParticleSystem::BeginUpdateAll;
    hooks.endUpdateAll = &ParticleSystem::EndUpdateAll;
    hooks.syncJobs = &ParticleSystem::SyncJobs;
    hooks.renderMultiple = &ParticleSystemRenderer::RenderMultiple;
    hooks.updateLegacyAll = &ParticleEmitter::UpdateAll;
    hooks.meshFilterMeshChanged = &AssignMeshToParticleEmitter;
    SetParticleFrameHooks(hooks);
}
