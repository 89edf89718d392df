/*
 * Simulates particle systems and keeps the list of those now running. For a frame, BeginUpdateAll
 * prepares each listed system with PreUpdate and hands Update to jobs; SyncJobs then waits and
 * runs PostUpdate, and EndUpdateAll sends collision messages and drops finished systems. Update
 * cuts its time into steps, each moving the living particles before new ones start. Births in
 * sub-emitters are queued while jobs run and made in PostUpdate, since a job may change only its
 * own system. Simulate takes the same path at once on the calling thread, and for a culled system
 * can rebuild particles from recorded births instead of stepping them.
 */
#include "Runtime/Particles/ParticleSystem.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ParticleSystem, &ParticleSystem::InitializeClass, nullptr, &ParticleSystem::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ParticleSystem)

namespace ParticleSystemDetail
{
// Each system in the list holds its own slot in m_ListIndex, or -1 when it is out. The order
// carries no meaning, because removal moves the last entry into the gap.
std::vector<ParticleSystem*>* g_LiveSystems = nullptr;
// True from the hand-out in BeginUpdateAll until SyncJobs, which owes every listed system a
// PostUpdate in that time.
bool g_JobsInFlight = false;
// The group of systems that cast rays, waited for before BeginUpdateAll returns. -1 means no
// group.
int g_GroupA = -1;
// The group of all other systems, which may still run after BeginUpdateAll returns and is waited
// for in SyncJobs.
int g_GroupB = -1;
std::atomic<uint32_t> g_SeedCounter {0};

std::vector<ParticleSystem*>& LiveSystems()
{
    // Made on first use, so a system can be listed even if InitializeClass has not run yet.
    if (g_LiveSystems == nullptr)
    {
        g_LiveSystems = new std::vector<ParticleSystem*>();
        g_LiveSystems->reserve(32);
    }
    return *g_LiveSystems;
}

// A fraction of a step small enough that the modules only set their
// per-particle state.
constexpr float kTinyStep = 1.0f / 8388607.0f;
// Serves as the endless length of a looping child and as the start of an inverted box that the
// first point replaces.
constexpr float kLargestFloat = std::numeric_limits<float>::max();
}
using namespace ParticleSystemDetail;

uint32_t NextAutomaticParticleSeed()
{
    // The counter is raised before it is read, so the first seed handed out is 1. Being atomic, it
    // gives two threads different seeds.
    return ++g_SeedCounter;
}

uint32_t PeekAutomaticParticleSeed()
{
    return g_SeedCounter.load();
}

void ParticleSystem::InitializeClass()
{
    LiveSystems();
}

void ParticleSystem::CleanupClass()
{
    // Jobs hold plain pointers to listed systems, so they must end before the list goes away.
    SyncJobs();
    // Systems destroyed after this leave no list behind.
    if (g_LiveSystems != nullptr)
        for (ParticleSystem* system : *g_LiveSystems)
            system->m_ListIndex = -1;
    delete g_LiveSystems;
    g_LiveSystems = nullptr;
}

// The modules made here belong to the system and are deleted in the destructor. The initial, shape
// and emission modules are plain members and need neither.
ParticleSystem::ParticleSystem(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_SizeModule(new SizeModule())
    , m_RotationModule(new RotationModule())
    , m_ColorModule(new ColorModule())
    , m_UVModule(new UVModule())
    , m_VelocityModule(new VelocityModule())
    , m_ForceModule(new ForceModule())
    , m_ExternalForcesModule(new ExternalForcesModule())
    , m_ClampVelocityModule(new ClampVelocityModule())
    , m_SizeBySpeedModule(new SizeBySpeedModule())
    , m_RotationBySpeedModule(new RotationBySpeedModule())
    , m_ColorBySpeedModule(new ColorBySpeedModule())
    , m_CollisionModule(new CollisionModule())
    , m_SubModule(new SubModule())
{
}

ParticleSystem::~ParticleSystem()
{
    // A listed system may be in the hands of a job, so the wait must come before its modules are
    // freed. Leaving the list also keeps later updates from reaching a dead pointer.
    if (m_ListIndex >= 0)
    {
        SyncJobs();
        RemoveFromList(this);
    }
    delete m_SizeModule;
    delete m_RotationModule;
    delete m_ColorModule;
    delete m_UVModule;
    delete m_VelocityModule;
    delete m_ForceModule;
    delete m_ExternalForcesModule;
    delete m_ClampVelocityModule;
    delete m_SizeBySpeedModule;
    delete m_RotationBySpeedModule;
    delete m_ColorBySpeedModule;
    delete m_CollisionModule;
    delete m_SubModule;
}

bool ParticleSystem::HasActiveGameObject() const
{
    GameObject* go = GetGameObjectPtr();
    return go != nullptr && go->IsActive();
}

// Copies the transform into the state, so the simulation does not read the Transform while it
// runs. The matrices carry no scale; that is kept apart in emitterScale. Without a transform the
// earlier values stay.
void ParticleSystem::TakeTransform()
{
    GameObject* go = GetGameObjectPtr();
    Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
    if (transform == nullptr)
        return;
    m_State.localToWorld = transform->GetLocalToWorldMatrixNoScale();
    m_State.worldToLocal = transform->GetWorldToLocalMatrixNoScale();
    m_State.emitterScale = transform->GetWorldScaleLossy();
}

void ParticleSystem::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_InitialModule.AwakeFromLoad(m_ReadOnlyState);
    m_ShapeModule.AwakeFromLoad(m_ReadOnlyState);
    // The default mode, or an object that is not active, refreshes only the modules. The state of
    // play is left as it was.
    if (mode == kAwakeDefault || !HasActiveGameObject())
        return;
    TakeTransform();
    m_State.maxSize = 0.0f;
    m_State.invalidateProcedural = false;
    if (IsInPlayMode() && m_ReadOnlyState.playOnAwake && static_cast<int>(mode) != 16)
        Play(true);
    // Also lists a system that was already playing or still holds particles when it woke, whether
    // or not it plays on awake.
    if (GetParticleCount() > 0 || m_State.playing)
        AddToList(this);
}

void ParticleSystem::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    // A job may still be writing the particles that Clear is about to drop.
    SyncJobs();
    m_State.needRestart = true;
    // Must be set before Clear, which ends play only when emission has stopped.
    m_State.stopEmitting = true;
    Clear(false);
    RemoveFromList(this);
}

// ---------------------------------------------------------------------------
// States of play

void ParticleSystem::Play(bool prewarm)
{
    // Play only sets state and lists the system; the steps themselves come with the next update.
    // The exception is a prewarm, which simulates right here.
    if (!HasActiveGameObject())
        return;
    // A sub-emitter gets its particles from its parent, so it is only marked as playing and
    // listed. stopEmitting is not touched, which keeps its own emission off.
    if (m_State.isSubEmitter)
    {
        if (!m_State.playing)
        {
            m_State.playing = true;
            m_State.needRestart = true;
            AddToList(this);
        }
        return;
    }
    m_State.stopEmitting = false;
    m_State.playing = true;
    // needRestart tells a fresh start from a resume. Stop sets it, so the clock goes back to 0;
    // Pause clears it, so play goes on from the time it had reached.
    if (m_State.needRestart)
    {
        if (m_ReadOnlyState.prewarm)
        {
            // Simulate calls Play(false) while it restarts, so the flag keeps a prewarm from
            // starting another one without end.
            if (prewarm)
                PrewarmOnPlay();
        }
        else
        {
            m_State.delayT = m_ReadOnlyState.startDelay;
        }
        // A prewarm goes through Simulate, which leaves the system paused and off the list with
        // its clock moved on. Playing is therefore set again and the clock put to 0, while the
        // prewarmed particles stay.
        m_State.playing = true;
        m_State.t = 0.0f;
        m_State.numLoops = 0;
        m_State.invalidateProcedural = false;
        m_State.accumulatedDt = 0.0f;
        m_State.emitTiming[0] = m_State.emitTiming[1] = 0.0f;
    }
    // A hidden system that can be rebuilt later is not stepped at all. Cull notes the time, and
    // BecameVisible makes up for it.
    if (m_State.culled && IsCullable())
        Cull();
    else
        AddToList(this);
}

void ParticleSystem::PrewarmOnPlay()
{
    // A system that does not loop has no earlier round to take particles from. For a looping one,
    // time 0 with a restart yields the particles that earlier rounds would have left alive.
    if (m_ReadOnlyState.looping)
        Simulate(0.0f, true);
}

// Stops births only. Living particles go on until they die, and EndUpdateAll then ends play and
// takes the system off the list.
void ParticleSystem::Stop()
{
    m_State.needRestart = true;
    m_State.stopEmitting = true;
}

// Keeps the particles and the clock. needRestart is cleared so that the next Play resumes instead
// of starting over.
void ParticleSystem::Pause()
{
    m_State.playing = false;
    m_State.needRestart = false;
    RemoveFromList(this);
}

void ParticleSystem::Clear(bool updateBounds)
{
    m_Particles.SetParticleCount(0);
    m_SecondaryParticles.SetParticleCount(0);
    // The recorded births must go with the particles, or GenerateProceduralParticles would bring
    // them back.
    m_State.emitReplay.clear();
    // With no particles and no births to come there is nothing left to play. A system that still
    // emits stays in play, which Cull relies on.
    if (m_State.stopEmitting)
    {
        m_State.playing = false;
        RemoveFromList(this);
    }
    if (updateBounds)
    {
        // PostUpdate hands the emptied bounds to the renderer; without it the old box would remain
        // there until the next update.
        UpdateBounds(m_Particles, m_State);
        PostUpdate();
    }
}

bool ParticleSystem::IsAlive() const
{
    // A paused system counts as alive even with no particles, because Pause clears needRestart.
    return m_State.playing || !m_State.needRestart || GetParticleCount() > 0;
}

void ParticleSystem::StartManualPlaying()
{
    if (!HasActiveGameObject())
        return;
    m_State.playing = true;
    // Used when the particles come from a script or a parent. The system's own emission stays off,
    // and EndUpdateAll ends play once the last particle has died.
    m_State.stopEmitting = true;
    AddToList(this);
}

void ParticleSystem::Simulate(float t, bool restart)
{
    // Without a restart, the given time is added to the present state and the system is left
    // paused, ready for another call or for Play.
    if (!restart)
    {
        // Update does no stepping unless the system is playing, so the flag is raised just for
        // this call.
        m_State.playing = true;
        UpdateModulesAndSimulate(t, true, false);
        m_State.playing = false;
        m_State.needRestart = false;
        RemoveFromList(this);
        return;
    }
    m_InitialModule.ResetSeed(m_ReadOnlyState);
    m_ShapeModule.ResetSeed(m_ReadOnlyState);
    m_State.needRestart = true;
    // Set so that Clear also ends play and takes the system off the list; Play(false) then starts
    // it from time 0.
    m_State.stopEmitting = true;
    Clear(true);
    Play(false);
    // The start delay is paid out of the requested time first. With a delay of 2, t = 5 leaves 3
    // seconds to simulate, while t = 1.5 leaves a delay of 0.5 and nothing to simulate.
    if (m_State.delayT > 0.0f)
    {
        const float delay = m_State.delayT;
        m_State.delayT = std::max(0.0f, delay - t);
        t = m_State.delayT > 0.0f ? 0.0f : t - delay;
    }
    float length = 0.0f;
    if (ComputePrewarmStartParameters(t, length))
    {
        // Only the last stretch of the time is simulated, from the clock and emission timing that
        // ComputePrewarmStartParameters has just set in the state.
        UpdateModulesAndSimulate(length, true, IsCullable());
        m_State.playing = false;
        m_State.needRestart = false;
        RemoveFromList(this);
    }
    else
    {
        // Either no particle can be left at this time or the start could not be worked out, so the
        // system is emptied and marked for a new start.
        m_State.needRestart = true;
        m_State.stopEmitting = true;
        Clear(true);
    }
}

// Finds the shortest run that still gives the right particles at time t. Whatever was born longer
// ago than the longest lifetime is dead by then, so the run starts that long before t. With a
// fixed step of 0.25, a lifetime of 5, a duration of 10 and t = 32.125 without prewarm, rest is
// 0.125, length 5.125 and start 27, which puts the loop clock at 7.
bool ParticleSystem::ComputePrewarmStartParameters(float t, float& length)
{
    TimeManager* time = GetTimeManagerPtr();
    const float fixedDt = time != nullptr && time->GetFixedDeltaTime() > 0.0f ? time->GetFixedDeltaTime() : 0.02f;
    const float maxLifetime = m_InitialModule.startLifetime.FindMinMax().second;
    const float lengthInSec = m_ReadOnlyState.lengthInSec;
    // The last birth comes no later than the duration and lives at most maxLifetime, so past their
    // sum nothing is left to show.
    if (!m_ReadOnlyState.looping && lengthInSec + maxLifetime < t)
        return false;
    float window = maxLifetime;
    // A child's particles can outlive the parent particle that caused them, so the window grows to
    // cover the longest chain of sub-emitters.
    if (m_SubModule->enabled)
        window = std::max(window, GetMaxSubEmitterLifetime(maxLifetime));
    const float rest = std::fmod(t, fixedDt);
    length = window + rest;
    float start = t - window - rest;
    float span, sign;
    if (m_ReadOnlyState.prewarm)
    {
        span = std::fabs(start);
        sign = start < 0.0f ? -1.0f : 1.0f;
        // A prewarmed system has already run before time 0, so a negative start moves up by whole
        // loops. With a duration of 5, a start of -12 gains 3 loops and becomes 3.
        if (start < 0.0f)
            start += std::ceil(-start / lengthInSec) * lengthInSec;
        // Rounding can leave the sum just below 0, and this lifts it by another loop.
        while (start < 0.0f)
            start += lengthInSec;
    }
    else
    {
        // Without a prewarm nothing exists before time 0, so the start stops at 0 and the run is
        // no longer than t.
        span = start = std::max(0.0f, start);
        sign = 1.0f;
        length = std::min(t, length);
    }
    m_State.t = std::fmod(start, lengthInSec);
    // A large float swallows a small step: at 1048576 neighbouring floats lie 0.125 apart, so
    // adding 0.02 changes nothing. The loop below would then stand still.
    if (!(start + fixedDt > start) || !((start + span) + fixedDt > start + span))
    {
        ErrorStringObject("Precision issue while prewarming particle system - 'Duration' or 'Start Lifetime' is likely a too large value.",
            GetInstanceID());
        return false;
    }
    float timing[2] = {0.0f, 0.0f};
    const Vector3f still(0, 0, 0);
    int steps = 0;
    // Runs the emission alone, without making particles, to learn which fraction of a birth is
    // pending at the start. The counts are thrown away; only timing is carried from step to step.
    for (float cur = start; cur + 0.0001f < start + span; cur += fixedDt)
    {
        if (++steps > kParticleSystemMaxStepsPerUpdate)
            break;
        uint32_t continuous;
        CalculateEmission(timing, continuous, still, std::fmod(cur, lengthInSec), std::fmod(cur + fixedDt, lengthInSec), fixedDt);
    }
    const float f = timing[1];
    // For a start before time 0 the fraction is mirrored, because the span was walked forward
    // instead of back. A fraction of 0.3 then becomes 0.7, plus the small offset.
    m_State.emitTiming[1] = (sign > 0.0f ? f : 1.0f - f) + 0.0001f;
    return true;
}

// ---------------------------------------------------------------------------
// Culling

bool ParticleSystem::CanBeProcedural() const
{
    // Tells whether a particle's state follows from its birth and age alone, so that it can be
    // computed without stepping. Modules whose effect depends on the path taken rule this out. So
    // does world space, because a rebuild knows only the present transform and not the one at each
    // birth.
    const int lifetimeMode = m_InitialModule.startLifetime.GetMode();
    return m_ReadOnlyState.moveWithTransform &&
        (lifetimeMode == MinMaxCurve::kConstant || lifetimeMode == MinMaxCurve::kCurve) &&
        !m_EmissionModule.IsDistanceType() && !m_ExternalForcesModule->enabled && !m_ClampVelocityModule->enabled &&
        !m_RotationBySpeedModule->enabled && !m_CollisionModule->enabled && !m_SubModule->enabled &&
        (!m_RotationModule->enabled || m_RotationModule->curve.IsValidForGenericCurves()) &&
        (!m_VelocityModule->enabled || m_VelocityModule->CurvesAreValidForGenericCurves()) &&
        (!m_ForceModule->enabled || (m_ForceModule->CurvesAreValidForGenericCurves() && !m_ForceModule->randomizePerFrame));
}

bool ParticleSystem::IsCullable() const
{
    // Stands for more than culling: it also selects the analytic box in UpdateBounds and lets
    // Simulate rebuild particles instead of stepping them.
    return !m_State.stretchedRenderer && m_State.supportsProcedural && !m_State.invalidateProcedural;
}

void ParticleSystem::TakeRendererSettings()
{
    // Copies what the simulation needs from the renderer, so that a job does not look up
    // components. Without a renderer the values are false and 0.
    const GameObject* gameObject = GetGameObjectPtr();
    ParticleSystemRenderer* renderer =
        gameObject != nullptr ? const_cast<GameObject*>(gameObject)->QueryComponent<ParticleSystemRenderer>() : nullptr;
    m_State.stretchedRenderer = renderer != nullptr && renderer->GetRenderMode() == kParticleRenderStretch;
    m_State.rendererVelocityScale = renderer != nullptr ? renderer->GetVelocityScale() : 0.0f;
    m_State.rendererLengthScale = renderer != nullptr ? renderer->GetLengthScale() : 0.0f;
}

void ParticleSystem::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    GameObject* gameObject = GetGameObjectPtr();
    // A renderer that is already there is kept as it is, together with its materials.
    if (gameObject == nullptr || gameObject->QueryComponent<ParticleSystemRenderer>() != nullptr)
        return;
    std::string error;
    Component* added = AddComponentChecked(*gameObject, ParticleSystemRenderer::kClassID, nullptr, &error);
    if (added == nullptr)
    {
        LogStringObject(error.c_str(), GetInstanceID());
        return;
    }
    ParticleSystemRenderer* renderer = static_cast<ParticleSystemRenderer*>(added);
    // Leaves one material slot with an empty reference, ready to be filled.
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(), 0);
}

void ParticleSystem::Cull()
{
    if (!IsInPlayMode())
        return;
    m_State.culled = true;
    // The particles can be dropped because BecameVisible works them out again. Clear leaves
    // playing set while the system still emits, and BecameVisible checks that flag.
    Clear(false);
    TimeManager* time = GetTimeManagerPtr();
    m_State.cullTime = time != nullptr ? time->GetCurTime() : 0.0;
    RemoveFromList(this);
}

void ParticleSystem::BecameInvisible()
{
    // IsCullable depends on the renderer's mode, which may have changed since the last update.
    TakeRendererSettings();
    if (!m_State.culled && IsCullable())
        Cull();
}

void ParticleSystem::BecameVisible()
{
    if (!m_State.culled)
        return;
    // Must be cleared before Play below, which would otherwise cull the system again.
    m_State.culled = false;
    if (!m_State.stopEmitting && m_State.playing && IsInPlayMode() && IsCullable())
    {
        TimeManager* time = GetTimeManagerPtr();
        const double now = time != nullptr ? time->GetCurTime() : m_State.cullTime;
        // The time hidden plus the age of the system when it was culled. Culled at t = 2 after 3
        // loops of 5 seconds and hidden for 10, it is brought to 10 + 2 + 15 = 27 seconds.
        const double span = (now - m_State.cullTime) +
            (double(m_State.t) + double(m_State.numLoops) * double(m_ReadOnlyState.lengthInSec));
        Simulate(static_cast<float>(span), true);
        // Simulate leaves the system paused and off the list; this puts it back in play.
        Play(true);
    }
}

// ---------------------------------------------------------------------------
// Bounds and render values

void ParticleSystem::UpdateBounds(const ParticleSystemParticles& particles, ParticleSystemState& state) const
{
    // Writes the box into the given state, in the space of the particles. No particles give a box
    // of zero size at the origin.
    const size_t n = particles.GetParticleCount();
    if (n == 0)
    {
        state.minMaxAABBMin = state.minMaxAABBMax = Vector3f(0, 0, 0);
        return;
    }
    const float inf = std::numeric_limits<float>::infinity();
    Vector3f lo(inf, inf, inf), hi(-inf, -inf, -inf);
    auto take = [&](const Vector3f& p) {
        lo = Vector3f(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = Vector3f(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    };
    // A system that can be culled gets a box for all that its particles could reach in a whole
    // lifetime, not just for where they are now. It therefore still holds while the system is
    // hidden and not stepped.
    if (IsCullable())
    {
        const float L = m_InitialModule.startLifetime.FindMinMax().second;
        const std::pair<float, float> speed = m_InitialModule.startSpeed.FindMinMax();
        take(Vector3f(0, 0, 0));
        // Start speed acts along the local z axis, so the slowest and the fastest particle at the
        // end of life mark the reach. A negative speed extends the box backwards.
        take(Vector3f(0, 0, L * speed.first));
        take(Vector3f(0, 0, L * speed.second));
        if (m_ShapeModule.enabled)
            m_ShapeModule.CalculateProceduralBounds(lo, hi, state.emitterScale, L * speed.first, L * speed.second);
        const Vector3f g = m_InitialModule.GetGravity(m_ReadOnlyState, state);
        // The distance fallen in a lifetime, half of g times L squared: gravity of -9.81 over 2
        // seconds gives -19.62. The box grows only on the side of the fall, since young particles
        // are still near the start.
        const Vector3f fall = g * (0.5f * L * L);
        hi += Vector3f(std::max(0.0f, fall.x), std::max(0.0f, fall.y), std::max(0.0f, fall.z));
        lo += Vector3f(std::min(0.0f, fall.x), std::min(0.0f, fall.y), std::min(0.0f, fall.z));
        if (m_VelocityModule->enabled)
        {
            Vector3f boxMin, boxMax;
            m_VelocityModule->CalculateProceduralBounds(boxMin, boxMax, state.localToWorld, L);
            // The module's box holds the extra displacement it can cause, so its ends are added to
            // the ends of the box so far.
            lo += boxMin;
            hi += boxMax;
        }
        if (m_ForceModule->enabled)
        {
            Vector3f boxMin, boxMax;
            m_ForceModule->CalculateProceduralBounds(boxMin, boxMax, state.localToWorld, L);
            lo += boxMin;
            hi += boxMax;
        }
    }
    else
    {
        for (size_t i = 0; i < n; ++i)
            take(particles.position[i]);
        if (state.stretchedRenderer)
        {
            // Stretched particles reach back to their tails.
            for (size_t i = 0; i < n; ++i)
            {
                const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
                const float v2 = SqrMagnitude(v);
                // Leaves out particles at rest, which have no direction to stretch along and would
                // divide by a speed near 0.
                if (!(v2 > 0.00001f))
                    continue;
                const float speed = std::sqrt(v2);
                // Size over speed makes the length part independent of speed: with a length scale
                // of 2, a size of 0.5 and a speed of 4, v times 0.25 reaches back 1 unit. The
                // velocity scale adds a part that grows with speed.
                take(particles.position[i] -
                    v * (state.rendererVelocityScale + state.rendererLengthScale * particles.size[i] / speed));
            }
        }
    }
    // The box so far encloses centres only, so it needs a margin for the largest quad the size
    // modules can give.
    float largest = m_InitialModule.startSize.FindMinMax().second;
    if (m_SizeModule->enabled)
        largest *= m_SizeModule->curve.FindMinMax().second;
    if (m_SizeBySpeedModule->enabled)
        largest *= m_SizeBySpeedModule->curve.FindMinMax().second;
    // Half the diagonal of a unit square is about 0.707, so 0.71 times the size covers a quad
    // turned to any angle. maxSize can only widen the margin.
    const float margin = std::max(0.71f * largest, state.maxSize);
    state.minMaxAABBMin = lo - Vector3f(margin, margin, margin);
    state.minMaxAABBMax = hi + Vector3f(margin, margin, margin);
}

void ParticleSystem::GetNumTiles(int& x, int& y) const
{
    // Without the module the whole texture counts as a single tile.
    if (m_UVModule->enabled)
        m_UVModule->GetNumTiles(x, y);
    else
        x = y = 1;
}

void ParticleSystem::EnsureAxisOfRotation()
{
    // Both buffers need the arrays, because MergeSecondaryParticles copies by what the main buffer
    // uses.
    if (!m_Particles.usesAxisOfRotation)
        m_Particles.SetUsesAxisOfRotation();
    if (!m_SecondaryParticles.usesAxisOfRotation)
        m_SecondaryParticles.SetUsesAxisOfRotation();
}

void ParticleSystem::UpdateModulesNonIncremental(
    const ParticleSystemParticles& particles, ParticleRenderValues& values, size_t from, size_t to)
{
    // Neither the value arrays nor the particles may be read past their end, whichever is shorter.
    to = std::min(to, std::min(values.count, particles.GetParticleCount()));
    for (size_t i = from; i < to; ++i)
    {
        // Colours and sizes over life are worked out on copies. The particles keep their start
        // values, so calling this again does not apply a curve twice.
        values.colors[i] = particles.color[i];
        values.sizes[i] = particles.size[i];
    }
    if (m_ColorModule->enabled)
        m_ColorModule->Update(particles, values.colors, from, to);
    if (m_ColorBySpeedModule->enabled)
        m_ColorBySpeedModule->Update(particles, values.colors, from, to);
    if (m_SizeModule->enabled)
        m_SizeModule->Update(particles, values.sizes, from, to);
    if (m_SizeBySpeedModule->enabled)
        m_SizeBySpeedModule->Update(particles, values.sizes, from, to);
    if (values.sheetPositions == nullptr)
        return;
    std::vector<float>& sheet = *values.sheetPositions;
    if (m_UVModule->enabled)
    {
        // The array only grows, and new entries start at 0.
        if (sheet.size() < values.count)
            sheet.resize(values.count, 0.0f);
        m_UVModule->Update(particles, sheet.data(), from, to);
    }
    else
    {
        // Resets what an earlier run with the module on may have left behind, without making the
        // array longer.
        for (size_t i = from; i < to && i < sheet.size(); ++i)
            sheet[i] = 0.0f;
    }
}

// ---------------------------------------------------------------------------
// The simulation step

void ParticleSystem::UpdateModulesAndSimulate(float dt, bool fixedStep, bool procedural)
{
    // No jobs run on this path, so births in sub-emitters are made at once instead of being
    // queued.
    m_State.deferSubEmitterEvents = false;
    PreUpdate(dt, fixedStep);
    Update(m_Particles, dt, fixedStep, procedural, m_State.rayBudget);
    PostUpdate();
}

void ParticleSystem::PreUpdate(float dt, bool fixedStep)
{
    // Has to be read before TakeTransform overwrites it; the velocity below is the difference of
    // the two positions.
    const Vector3f previous = m_State.localToWorld.GetPosition();
    TakeTransform();
    TakeRendererSettings();
    if (m_State.playing && dt > 0.0001f)
    {
        // Moving 0.5 units in 0.02 seconds gives a velocity of 25. Particles that move with the
        // transform get 0, since the emitter stands still in their space.
        m_State.emitterVelocity = m_ReadOnlyState.moveWithTransform
            ? Vector3f(0, 0, 0)
            : (m_State.localToWorld.GetPosition() - previous) / dt;
    }
    TimeManager* time = GetTimeManagerPtr();
    m_FixedDeltaTime = time != nullptr ? time->GetFixedDeltaTime() : 0.02f;
    MergeSecondaryParticles();
    // The arrays for rotational speed must exist in both buffers before a module writes to them
    // during the step.
    if (m_RotationModule->enabled || m_RotationBySpeedModule->enabled)
    {
        if (!m_Particles.usesRotationalSpeed)
            m_Particles.SetUsesRotationalSpeed();
        if (!m_SecondaryParticles.usesRotationalSpeed)
            m_SecondaryParticles.SetUsesRotationalSpeed();
    }
    if (m_SubModule->enabled)
    {
        const int births = m_SubModule->GetSubEmittersCount(kSubEmitterBirth);
        // One accumulator per birth sub-emitter, in which each particle keeps its own emission
        // fraction for that child.
        m_Particles.SetNumEmitAccumulators(births);
        m_SecondaryParticles.SetNumEmitAccumulators(births);
    }
    // Gravity is read here, once, so no job reads the physics settings
    // while later scripts change them.
    m_State.gravity = m_InitialModule.ComputeGravity(m_ReadOnlyState, m_State);
    if (m_CollisionModule->enabled)
        m_CollisionModule->CachePlanes(m_ReadOnlyState, m_State);
    if (m_ExternalForcesModule->enabled)
        m_ExternalForcesModule->BeginFrame(m_ReadOnlyState, m_State);
    const int n = SetupSubEmitters();
    // The queue starts empty, and reserve gives it its full capacity here. TriggerSubEmitter drops
    // whatever goes beyond that, so a job does not reallocate it.
    m_State.subEmitterEvents.clear();
    m_State.subEmitterEventCapacity = 0;
    if (m_State.deferSubEmitterEvents && n > 0)
    {
        // The product is formed in 64 bits so that it cannot overflow before it is cut. With 3
        // children and an estimate of 500 the result is 1500, cut to 1024.
        const long long estimate = static_cast<long long>(n) * EstimateSubEmitterEvents(dt, fixedStep);
        m_State.subEmitterEventCapacity = static_cast<size_t>(std::clamp<long long>(estimate, 0, 1024));
        m_State.subEmitterEvents.reserve(m_State.subEmitterEventCapacity);
    }
}

float ParticleSystem::ComputeStepSize(bool fixedStep, float dt) const
{
    if (fixedStep)
        return m_FixedDeltaTime;
    // Long frames are split into equal steps of at most 0.03. A dt of 0.1 gives ceil(3.33) = 4
    // steps of 0.025, so nothing is left over.
    if (dt > 0.03f)
        return dt / std::ceil(dt / 0.03f);
    return dt;
}

uint32_t ParticleSystem::CalculateEmission(
    float timing[2], uint32_t& numContinuous, const Vector3f& velocity, float t0, float t1, float dt) const
{
    // Set before the check, so that callers get a defined value when emission is off.
    numContinuous = 0;
    if (!m_EmissionModule.enabled)
        return 0;
    uint32_t count = 0;
    // timing goes in and out: it carries the fraction of a birth from one call to the next, so a
    // low rate still emits in the end.
    m_EmissionModule.Emit(timing, count, numContinuous, velocity, t0, t1, dt, m_ReadOnlyState.lengthInSec);
    return count;
}

void ParticleSystem::Update(ParticleSystemParticles& particles, float dt, bool fixedStep, bool procedural, int rayBudget)
{
    m_State.rayBudget = rayBudget;
    // A negative speed is treated as 0, because the simulation cannot run backwards.
    const float scaled = std::max(0.0f, m_ReadOnlyState.speed) * dt;
    const float step = ComputeStepSize(fixedStep, scaled);
    // Written as a negation so that NaN also ends here. The particles and their bounds stay as
    // they were.
    if (!(step >= 0.00001f))
        return;
    if (m_State.playing)
    {
        m_State.accumulatedDt += scaled;
        // Emission by distance is worked out once for the whole update, from the emitter's
        // velocity, and not again in each step. The end time wraps round for a looping system and
        // stops at the duration otherwise.
        if (m_EmissionModule.IsDistanceType())
        {
            float t1 = m_State.t + m_State.accumulatedDt;
            t1 = m_ReadOnlyState.looping ? std::fmod(t1, m_ReadOnlyState.lengthInSec) : std::min(t1, m_ReadOnlyState.lengthInSec);
            uint32_t continuous;
            const uint32_t count = CalculateEmission(m_State.emitTiming, continuous, m_State.emitterVelocity, m_State.t, t1, scaled);
            EmitParticles(particles, t1, scaled, continuous, count, 0);
        }
        UpdateWithFixedStepping(particles, step, procedural);
        // Must follow the stepping, which has recorded the new births and aged the old ones.
        if (procedural)
            GenerateProceduralParticles(particles);
    }
    UpdateBounds(particles, m_State);
}

void ParticleSystem::UpdateTime(float step)
{
    m_State.t += step;
    // A queued event grows older with each step that follows it, so that EmitSubParticles can
    // later bring the new particles up to the same moment.
    for (SubEmitterEmitEvent& event : m_State.subEmitterEvents)
        event.age += step;
    if (m_ReadOnlyState.looping)
    {
        if (m_State.t > m_ReadOnlyState.lengthInSec)
        {
            // Subtracting keeps the part beyond the end: with a duration of 5, a clock of 5.01
            // goes on at 0.01 instead of losing it.
            m_State.t -= m_ReadOnlyState.lengthInSec;
            m_State.numLoops += 1;
        }
    }
    else
    {
        m_State.t = std::min(m_State.t, m_ReadOnlyState.lengthInSec);
    }
}

void ParticleSystem::UpdateWithFixedStepping(ParticleSystemParticles& particles, float step, bool procedural)
{
    if (m_State.delayT > 0.0f)
    {
        // Both lines need the value from before the change. With 0.1 gathered and a delay of 0.25,
        // no time is left to simulate and 0.15 of the delay remains.
        const float accumulated = m_State.accumulatedDt;
        m_State.accumulatedDt = std::max(0.0f, accumulated - m_State.delayT);
        m_State.delayT = std::max(0.0f, m_State.delayT - accumulated);
    }
    if (m_State.accumulatedDt < step)
        return;
    // One less than the number of whole steps, so that n - i tells how many steps follow step i.
    // With 1 second gathered and a step of 0.25, n is 3 and the steps see 3, 2, 1 and 0.
    const int n = SaturatingFloatToInt(m_State.accumulatedDt / step) - 1;
    for (int i = 0; m_State.accumulatedDt >= step; ++i)
    {
        if (i >= kParticleSystemMaxStepsPerUpdate)
        {
            // The rest of the time is dropped; the main thread logs it.
            m_State.accumulatedDt = 0.0f;
            m_StepsCapped = true;
            break;
        }
        const float t0 = m_State.t;
        UpdateTime(step);
        const float t1 = m_State.t;
        if (!m_ReadOnlyState.looping && t1 >= m_ReadOnlyState.lengthInSec)
        {
            // Set before the emission check below, so the step that reaches the end of a system
            // without looping emits nothing more.
            m_State.needRestart = true;
            m_State.stopEmitting = true;
        }
        if (procedural)
        {
            // Nothing is moved here; the recorded births only grow older, and the particles are
            // rebuilt from them after the last step.
            for (ParticleSystemEmitReplay& replay : m_State.emitReplay)
                replay.aliveTime += step;
        }
        else
        {
            // Living particles move before new ones are made. StartParticles ages the new ones
            // itself, and they would otherwise be moved twice in the same step.
            SimulateParticles(particles, 0, step);
        }
        if (!m_EmissionModule.IsDistanceType() && !m_State.stopEmitting)
        {
            uint32_t continuous;
            const uint32_t count = CalculateEmission(m_State.emitTiming, continuous, m_State.emitterVelocity, t0, t1, step);
            if (procedural)
                AddEmitReplay(t1, step, continuous, count);
            else
                EmitParticles(particles, t1, step, continuous, count, n - i);
        }
        // What is left below one step stays in accumulatedDt for the next update.
        m_State.accumulatedDt -= step;
        MergeSecondaryParticles();
        // The next step finds its wind zones by the new bounds.
        if (!procedural && m_State.accumulatedDt >= step && m_ExternalForcesModule->enabled)
            UpdateBounds(particles, m_State);
    }
}

void ParticleSystem::UpdateVelocityModules(ParticleSystemParticles& particles, size_t first, size_t end, float dt)
{
    // Each module works on what the earlier ones left in the particles. Clamping comes after the
    // velocity and the forces, and rotation by speed comes last.
    m_InitialModule.Update(m_ReadOnlyState, m_State, particles, first, end, dt);
    if (m_RotationModule->enabled)
        m_RotationModule->Update(particles, first, end);
    if (m_VelocityModule->enabled)
        m_VelocityModule->Update(m_ReadOnlyState, m_State, particles, first, end);
    if (m_ForceModule->enabled)
        m_ForceModule->Update(m_ReadOnlyState, m_State, particles, first, end, dt);
    if (m_ExternalForcesModule->enabled)
        m_ExternalForcesModule->Update(m_ReadOnlyState, m_State, particles, first, end, dt);
    if (m_ClampVelocityModule->enabled)
        m_ClampVelocityModule->Update(m_ReadOnlyState, m_State, particles, first, end);
    if (m_RotationBySpeedModule->enabled)
        m_RotationBySpeedModule->Update(particles, first, end);
}

void ParticleSystem::SimulateParticles(ParticleSystemParticles& particles, size_t from, float dt)
{
    UpdateVelocityModules(particles, from, particles.GetParticleCount(), dt);
    Integrate(particles, from, dt);
    // The count is read again because Integrate may have removed particles.
    if (m_SubModule->enabled)
        m_SubModule->Update(*this, particles, from, particles.GetParticleCount(), dt);
    if (m_CollisionModule->enabled)
        m_CollisionModule->Update(*this, particles, from, dt);
}

void ParticleSystem::Integrate(ParticleSystemParticles& particles, size_t from, float dt)
{
    size_t count = particles.GetParticleCount();
    for (size_t i = from; i < count;)
    {
        particles.lifetime[i] -= dt;
        // A dead particle is replaced by the last one, which has not been aged yet. The index
        // therefore stays, and the loop takes the moved particle next. A lifetime of exactly 0
        // still lives.
        if (particles.lifetime[i] < 0.0f)
            KillParticle(particles, i, count);
        else
            ++i;
    }
    particles.SetParticleCount(count);
    for (size_t i = from; i < count; ++i)
        particles.position[i] += (particles.velocity[i] + particles.animatedVelocity[i]) * dt;
    if (particles.usesRotationalSpeed)
    {
        for (size_t i = from; i < count; ++i)
            particles.rotation[i] += particles.rotationalSpeed[i] * dt;
    }
}

void ParticleSystem::KillParticle(ParticleSystemParticles& particles, size_t i, size_t& count)
{
    // Must come before the copy, which overwrites the position and velocity that the sub-emitters
    // start from.
    FireDeathSubEmitters(particles, i);
    particles.CopyParticle(i, count - 1);
    --count;
}

void ParticleSystem::FireDeathSubEmitters(ParticleSystemParticles& particles, size_t i)
{
    const std::vector<SubEmitterEmissionData>& table = m_State.subEmitters[kSubEmitterDeath];
    for (size_t k = 0; k < table.size(); ++k)
    {
        // Each death looks at the child's emission from its beginning, over a span from 0 to
        // 0.0001, with no fraction carried over. The resulting timing in out is not kept.
        const float timing[2] = {0.0f, 0.0f};
        float out[2];
        TriggerSubEmitter(timing, out, table[k], particles, kSubEmitterDeath, int(k), i, 0.0f, 0.0001f, 1.0f);
    }
}

void ParticleSystem::EmitParticles(
    ParticleSystemParticles& particles, float t, float dt, uint32_t numContinuous, uint32_t count, int stepsRemaining)
{
    if (count == 0)
        return;
    const size_t old = particles.GetParticleCount();
    const size_t limit = static_cast<size_t>(m_InitialModule.GetMaxNumParticles());
    // Births beyond the maximum are dropped. With a limit of 1000 and 990 particles present, a
    // count of 50 starts only 10.
    const size_t grown = std::min(limit, old + count);
    // Only noted here, because this may run in a job; PostUpdate writes the message.
    if (m_InitialModule.maxNumParticles > kParticleSystemParticleLimit && grown == limit)
        m_ParticlesCapped = true;
    if (grown <= old)
        return;
    // Makes room first, so that StartParticles can fill the slots from old to grown.
    particles.SetParticleCount(grown);
    const Matrix4x4f matrix = m_ReadOnlyState.moveWithTransform ? Matrix4x4f().SetIdentity() : m_State.localToWorld;
    StartParticles(m_State.emitTiming, m_State.emitterVelocity, matrix, particles, old, dt, t, numContinuous, stepsRemaining);
}

void ParticleSystem::StartParticles(float timing[2], const Vector3f& v, const Matrix4x4f& matrix,
    ParticleSystemParticles& particles, size_t from, float dt, float t, uint32_t numContinuous, int stepsRemaining)
{
    // The order builds the velocity up: the modules set a direction, and the loop below multiplies
    // it by the start speed and adds the inherited part.
    m_InitialModule.Start(m_ReadOnlyState, m_State, particles, matrix, from, t);
    if (m_ShapeModule.enabled)
        m_ShapeModule.Start(m_ReadOnlyState, m_State, particles, matrix, from);
    size_t count = particles.GetParticleCount();
    const float tn = t / m_ReadOnlyState.lengthInSec;
    for (size_t i = from; i < count; ++i)
    {
        // The constant added to the seed gives the speed a random draw apart from one made with
        // the bare seed, and the same seed gives the same speed again in
        // GenerateProceduralParticles.
        const float speed = m_InitialModule.startSpeed.Evaluate(tn, RandomFromSeed(particles.randomSeed[i] + 0x96AA4DE3u));
        particles.velocity[i] = particles.velocity[i] * speed + v * m_InitialModule.inheritVelocity;
    }
    size_t k = 0;
    for (size_t i = from; i < count; ++k)
    {
        float frac = 0.0f;
        // Spreads continuous births over the step, while bursts keep a fraction of 0. With a gap
        // of 0.25 and an offset of 0.5 the first three get 0.125, 0.375 and 0.625. k counts on
        // even when a particle dies at once, so the spacing holds.
        if (k < numContinuous)
            frac = std::clamp((float(k) + timing[1]) * timing[0], 0.0f, 1.0f);
        const float age = frac * dt;
        // Lets the modules set values such as the animated velocity before they are used below,
        // while forces add next to nothing.
        UpdateVelocityModules(particles, i, i + 1, kTinyStep);
        // Puts the birth back to where the emitter was at that moment. With a velocity of 10, a
        // fraction of 0.5, one step remaining and dt = 0.02, the particle starts 0.3 behind.
        particles.position[i] -= v * ((frac + float(stepsRemaining)) * dt);
        particles.lifetime[i] -= age;
        if (particles.lifetime[i] < 0.0f)
        {
            // A life shorter than the time since birth ends within the same step. Its death still
            // reaches the sub-emitters, and the slot is looked at again with the particle moved
            // into it.
            KillParticle(particles, i, count);
            continue;
        }
        particles.position[i] += (particles.velocity[i] + particles.animatedVelocity[i]) * age;
        if (particles.usesRotationalSpeed)
            particles.rotation[i] += particles.rotationalSpeed[i] * age;
        if (m_SubModule->enabled)
            m_SubModule->Update(*this, particles, i, i + 1, kTinyStep);
        ++i;
    }
    particles.SetParticleCount(count);
}

void ParticleSystem::EmitFromScript(int count)
{
    if (count <= 0)
        return;
    StartManualPlaying();
    // The transform is taken fresh for this burst and then put back. PreUpdate measures the
    // emitter's velocity from the stored position, and a newer one would make the next step see
    // too short a move.
    const Matrix4x4f savedLocalToWorld = m_State.localToWorld;
    const Matrix4x4f savedWorldToLocal = m_State.worldToLocal;
    const Vector3f savedScale = m_State.emitterScale;
    TakeTransform();
    // With dt = 0 the particles are born at this instant, with no age and no shift along the path.
    EmitParticles(m_Particles, m_State.t, 0.0f, 0, static_cast<uint32_t>(std::min(count, kParticleSystemParticleLimit)), 0);
    m_State.localToWorld = savedLocalToWorld;
    m_State.worldToLocal = savedWorldToLocal;
    m_State.emitterScale = savedScale;
}

void ParticleSystem::MergeSecondaryParticles()
{
    const size_t extra = m_SecondaryParticles.GetParticleCount();
    if (extra == 0)
        return;
    const size_t old = m_Particles.GetParticleCount();
    m_Particles.SetParticleCount(old + extra);
    // old is the first slot after the particles already there. The two flags say which optional
    // arrays to copy, as the main buffer uses them.
    m_Particles.CopyFromBuffer(m_SecondaryParticles, old, m_Particles.usesAxisOfRotation, m_Particles.numEmitAccumulators > 0);
    m_SecondaryParticles.SetParticleCount(0);
}

void ParticleSystem::AddEmitReplay(float t, float step, uint32_t numContinuous, uint32_t count)
{
    uint64_t recorded = 0;
    for (const ParticleSystemEmitReplay& replay : m_State.emitReplay)
        recorded += replay.particlesToEmit;
    const uint64_t limit = static_cast<uint64_t>(m_InitialModule.GetMaxNumParticles());
    // Counts only what still fits under the maximum. With a limit of 100, 80 recorded and 50 new,
    // min(100, 130) - 80 gives 20. The sums are 64-bit so that they cannot wrap.
    const uint64_t take = std::min<uint64_t>(limit, recorded + count) - std::min(limit, recorded);
    if (take == 0)
        return;
    ParticleSystemEmitReplay replay;
    replay.t = t;
    replay.aliveTime = 0.0f;
    replay.emissionOffset = m_State.emitTiming[1];
    // The gap between births in seconds, from the gap as a fraction of the step: 0.25 of a step of
    // 0.02 is 0.005.
    replay.emissionGap = step * m_State.emitTiming[0];
    replay.particlesToEmit = static_cast<uint32_t>(take);
    replay.numContinuous = numContinuous;
    replay.reserved = 0;
    m_State.emitReplay.push_back(replay);
}

void ParticleSystem::GenerateProceduralParticles(ParticleSystemParticles& particles)
{
    // The particles are not carried over but built again from the recorded births on each call.
    particles.SetParticleCount(0);
    const Vector3f g = m_InitialModule.GetGravity(m_ReadOnlyState, m_State);
    for (size_t b = 0; b < m_State.emitReplay.size();)
    {
        const ParticleSystemEmitReplay& replay = m_State.emitReplay[b];
        const size_t from = particles.GetParticleCount();
        m_InitialModule.GenerateProcedural(m_ReadOnlyState, m_State, particles, replay);
        const size_t to = particles.GetParticleCount();
        if (m_ShapeModule.enabled && to > from)
        {
            const Matrix4x4f matrix = m_ReadOnlyState.moveWithTransform ? Matrix4x4f().SetIdentity() : m_State.localToWorld;
            m_ShapeModule.Start(m_ReadOnlyState, m_State, particles, matrix, from);
        }
        if (to == from)
        {
            // A record that no longer yields a particle is replaced by the last one, so b stays
            // and that one is looked at next. This keeps the records from piling up.
            m_State.emitReplay[b] = m_State.emitReplay.back();
            m_State.emitReplay.pop_back();
            continue;
        }
        const float tn = replay.t / m_ReadOnlyState.lengthInSec;
        // The particles that survive keep their index within the batch for
        // the age of continuous births.
        for (size_t i = from; i < to; ++i)
        {
            const float speed = m_InitialModule.startSpeed.Evaluate(tn, RandomFromSeed(particles.randomSeed[i] + 0x96AA4DE3u));
            particles.velocity[i] = particles.velocity[i] * speed;
            const float age = particles.startLifetime[i] - particles.lifetime[i];
            // The closed form of the motion, v * age + g * age² / 2. At a speed of 3 upwards, an
            // age of 2 and gravity of -9.81 it gives 6 - 19.62 = -13.62. The velocity must be
            // updated after this, or gravity would count twice in the position.
            particles.position[i] += particles.velocity[i] * age + g * (0.5f * age * age);
            particles.velocity[i] += g * age;
        }
        ++b;
    }
    // These modules add their own closed form to all particles at once, after the basic motion is
    // in place.
    if (m_RotationModule->enabled)
        m_RotationModule->UpdateProcedural(particles);
    if (m_VelocityModule->enabled)
        m_VelocityModule->UpdateProcedural(m_ReadOnlyState, m_State, particles);
    if (m_ForceModule->enabled)
        m_ForceModule->UpdateProcedural(m_ReadOnlyState, m_State, particles);
}

void ParticleSystem::PostUpdate()
{
    // Comes before the queue is cleared, or the births raised during the jobs would be lost.
    FlushDeferredSubEmitterEvents();
    for (std::vector<SubEmitterEmissionData>& table : m_State.subEmitters)
        table.clear();
    m_State.subEmitterEvents.clear();
    m_State.subEmitterEventCapacity = 0;
    CollisionModule::FreePlanes(m_State);
    ExternalForcesModule::EndFrame(m_State);
    MergeSecondaryParticles();
    if (GameObject* gameObject = GetGameObjectPtr())
    {
        if (ParticleSystemRenderer* renderer = gameObject->QueryComponent<ParticleSystemRenderer>())
        {
            // Starts inverted, so that the first bounds added replace it instead of being joined
            // with the origin.
            Vector3f lo(kLargestFloat, kLargestFloat, kLargestFloat), hi(-kLargestFloat, -kLargestFloat, -kLargestFloat);
            renderer->CombineBounds(*this, lo, hi, true);
            renderer->SetLocalAABB(AABB::FromMinMax(lo, hi));
        }
    }
    // The flags are raised where a job may be running; here the message can be written, once per
    // update that hit the limit.
    if (m_StepsCapped)
    {
        m_StepsCapped = false;
        char text[200];
        std::snprintf(text, sizeof(text),
            "A particle system took more than %d simulation steps in one update; the rest of its time was skipped.",
            kParticleSystemMaxStepsPerUpdate);
        LogStringObject(text, GetInstanceID());
    }
    if (m_ParticlesCapped)
    {
        m_ParticlesCapped = false;
        char text[200];
        std::snprintf(text, sizeof(text), "A particle system holds at most %d particles; its maximum was lowered to that.",
            kParticleSystemParticleLimit);
        LogStringObject(text, GetInstanceID());
    }
}

// ---------------------------------------------------------------------------
// Sub-emitters

int ParticleSystem::SetupSubEmitters()
{
    for (std::vector<SubEmitterEmissionData>& table : m_State.subEmitters)
        table.clear();
    if (!m_SubModule->enabled)
        return 0;
    int total = 0;
    for (int kind = 0; kind < kSubEmitterKindCount; ++kind)
    {
        // Filled anew for each kind, with at most two children in each. A child's place in this
        // array becomes the index stored in its events.
        ParticleSystem* systems[2] = {nullptr, nullptr};
        const int n = kind == 0 ? m_SubModule->GetSubEmitterPtrsBirth(systems)
            : kind == 1        ? m_SubModule->GetSubEmitterPtrsCollision(systems)
                               : m_SubModule->GetSubEmitterPtrsVorrin(systems);
        for (int i = 0; i < n; ++i)
        {
            ParticleSystem* child = systems[i];
            SubEmitterEmissionData data;
            child->m_EmissionModule.FillEmissionData(data);
            // A child whose emission is off keeps its place in the table, so the indices still
            // match, but its rate and bursts yield nothing.
            if (!child->m_EmissionModule.enabled)
            {
                data.rate.scalar = 0.0f;
                data.rate.minMaxState = MinMaxCurve::kConstant;
                data.burstCount = 0;
            }
            data.startLifetimeScalar = child->m_InitialModule.startLifetime.scalar;
            data.startDelay = child->m_ReadOnlyState.startDelay;
            // A looping child has no end, so its emission is not cut off at its duration.
            data.lengthInSec = child->m_ReadOnlyState.looping ? kLargestFloat : child->m_ReadOnlyState.lengthInSec;
            data.child = child;
            // From now on the child emits only through its parent. It also no longer counts as
            // cullable, since births caused by another system cannot be rebuilt from its own
            // records.
            child->m_State.stopEmitting = true;
            child->m_State.invalidateProcedural = true;
            child->m_State.isSubEmitter = true;
            m_State.subEmitters[kind].push_back(data);
            ++total;
        }
    }
    return total;
}

void ParticleSystem::TriggerSubEmitter(const float timing[2], float timingOut[2], const SubEmitterEmissionData& data,
    ParticleSystemParticles& particles, int kind, int index, size_t i, float t0, float dt, float length)
{
    Vector3f position = particles.position[i];
    Vector3f velocity = particles.velocity[i] + particles.animatedVelocity[i];
    // Events hold world space, because parent and child may simulate in different spaces.
    if (m_ReadOnlyState.moveWithTransform)
    {
        position = m_State.localToWorld.MultiplyPoint3(position);
        velocity = m_State.localToWorld.MultiplyVector3(velocity);
    }
    float pair[2] = {timing[0], timing[1]};
    uint32_t continuous = 0;
    uint32_t count = 0;
    EmissionModule::Emit(pair, count, continuous, velocity, data.type, data.rate, data.burstTimes, data.burstCounts,
        data.burstCount, t0, std::min(t0 + dt, length), dt, length);
    // Written even when no particle is born, so that the caller can keep the fraction that has
    // built up.
    timingOut[0] = pair[0];
    timingOut[1] = pair[1];
    if (count == 0)
        return;
    SubEmitterEmitEvent event;
    event.timing[0] = pair[0];
    event.timing[1] = pair[1];
    event.position = position;
    event.velocity = velocity;
    event.kind = kind;
    event.index = index;
    event.count = static_cast<int>(std::min<uint32_t>(count, kParticleSystemParticleLimit));
    event.numContinuous = static_cast<int>(std::min<uint32_t>(continuous, kParticleSystemParticleLimit));
    event.deltaTime = dt;
    event.t = t0;
    event.age = 0.0f;
    // In a job the child may itself be running in another one, so the birth is only noted here and
    // made in PostUpdate.
    if (m_State.deferSubEmitterEvents)
    {
        // Sized before the jobs run; a full queue drops the event.
        if (m_State.subEmitterEvents.size() < m_State.subEmitterEventCapacity)
            m_State.subEmitterEvents.push_back(event);
        return;
    }
    if (data.child != nullptr)
        EmitSubParticles(*data.child, event, true);
}

void ParticleSystem::EmitSubParticles(ParticleSystem& child, const SubEmitterEmitEvent& event, bool toSecondary)
{
    if (event.count < 1)
        return;
    Vector3f v = event.velocity;
    const float speed = Magnitude(v);
    const Vector3f dir = speed > 0.00001f ? v / speed : Vector3f(0, 0, 0);
    // The up vector leans away from the direction: flying along z it is (0, 1, 0), and along y it
    // is (0, 0, 1). The two are thus not parallel, which a look rotation needs. If no rotation can
    // be made, as for a particle at rest, the identity stays.
    const float c = std::fabs(dir.z);
    Matrix3x3f rotation;
    Matrix4x4f matrix;
    matrix.SetIdentity();
    if (LookRotationToMatrix(dir, Vector3f(0, c, 1.0f - c), rotation))
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                matrix.Get(row, column) = rotation.Get(row, column);
    }
    matrix.SetPosition(event.position);
    // The event is in world space, so both the matrix and the inherited velocity are brought into
    // the child's space.
    if (child.m_ReadOnlyState.moveWithTransform)
    {
        Matrix4x4f local;
        MultiplyMatrices4x4(&child.m_State.worldToLocal, &matrix, &local);
        matrix = local;
        v = child.m_State.worldToLocal.MultiplyVector3(v);
    }
    const float t = child.m_ReadOnlyState.looping ? std::fmod(event.t, child.m_ReadOnlyState.lengthInSec) : event.t;
    ParticleSystemParticles& buffer = toSecondary ? child.m_SecondaryParticles : child.m_Particles;
    const size_t old = buffer.GetParticleCount();
    const size_t grown = std::min(static_cast<size_t>(child.m_InitialModule.GetMaxNumParticles()), old + size_t(event.count));
    const size_t from = std::min(grown, old);
    buffer.SetParticleCount(grown);
    float timing[2] = {event.timing[0], event.timing[1]};
    child.StartParticles(timing, v, matrix, buffer, from, event.deltaTime, t, uint32_t(event.numContinuous), 0);
    // The first particles in an empty buffer put the child in play, or it would not be stepped at
    // all.
    if (old == 0)
        child.StartManualPlaying();
    TimeManager* time = GetTimeManagerPtr();
    const float fixed = time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
    if (fixed > 0.0001f)
    {
        int steps = 0;
        // Brings the new particles up to the time that has passed since the event. An age of 0.07
        // with a fixed step of 0.02 gives 3 steps, and the remaining 0.01 is dropped. Starting at
        // from leaves older particles alone.
        for (float age = event.age; age >= fixed && steps < kParticleSystemMaxStepsPerUpdate; age -= fixed, ++steps)
            child.SimulateParticles(buffer, from, fixed);
    }
}

void ParticleSystem::FlushDeferredSubEmitterEvents()
{
    if (m_State.subEmitterEvents.empty())
        return;
    ParticleSystem* systems[3][2] = {};
    int counts[3] = {};
    counts[0] = m_SubModule->GetSubEmitterPtrsBirth(systems[0]);
    counts[1] = m_SubModule->GetSubEmitterPtrsCollision(systems[1]);
    counts[2] = m_SubModule->GetSubEmitterPtrsVorrin(systems[2]);
    std::vector<SubEmitterEmitEvent> events;
    // Takes the events out first, so that new ones raised while emitting do not change the vector
    // being walked.
    events.swap(m_State.subEmitterEvents);
    for (const SubEmitterEmitEvent& event : events)
    {
        // The children are fetched again here, so an event whose child is no longer there is
        // skipped.
        if (event.kind < 0 || event.kind > 2 || event.index < 0 || event.index >= counts[event.kind])
            continue;
        if (ParticleSystem* system = systems[event.kind][event.index])
            EmitSubParticles(*system, event, false);
    }
}

// Estimates how many events a child could receive in this update, counting every particle in every
// step as one. With 10 particles, no births and 4 steps it gives 40 + 10 + 5 = 55. The result is
// held to 1 << 20.
int ParticleSystem::EstimateSubEmitterEvents(float dt, bool fixedStep) const
{
    const float step = ComputeStepSize(fixedStep, dt);
    long long n = static_cast<long long>(GetParticleCount());
    if (!(step > 0.0f) || step > dt)
        return static_cast<int>(std::min<long long>(n + 5, 1 << 20));
    // A copy, so that trying out the emission does not move the real timing on.
    float timing[2] = {m_State.emitTiming[0], m_State.emitTiming[1]};
    long long sum = 0;
    float start = m_State.t;
    float left = dt;
    int steps = 0;
    do
    {
        float t1 = start + step;
        float emissionStep = step;
        if (m_ReadOnlyState.looping)
            t1 = std::fmod(t1, m_ReadOnlyState.lengthInSec);
        else if (t1 > m_ReadOnlyState.lengthInSec)
        {
            // The last step ends at the duration, so only the part of it that remains can emit.
            t1 = m_ReadOnlyState.lengthInSec;
            emissionStep = t1 - start;
        }
        uint32_t continuous;
        n += CalculateEmission(timing, continuous, m_State.emitterVelocity, start, t1, emissionStep);
        sum += n;
        start = t1;
        left -= step;
        if (++steps >= kParticleSystemMaxStepsPerUpdate || sum > (1 << 20))
            break;
    } while (left >= step);
    return static_cast<int>(std::min<long long>(sum + n + 5, 1 << 20));
}

float ParticleSystem::GetMaxSubEmitterLifetime(float lifetime) const
{
    // The chain holds the systems on the path from here down, beginning with this one.
    std::vector<const ParticleSystem*> chain {this};
    return GetMaxSubEmitterLifetime(lifetime, chain);
}

float ParticleSystem::GetMaxSubEmitterLifetime(float lifetime, std::vector<const ParticleSystem*>& chain) const
{
    ParticleSystem* systems[6] = {};
    const int n = m_SubModule->GetSubEmitterPtrs(systems);
    float result = 0.0f;
    for (int i = 0; i < n; ++i)
    {
        const ParticleSystem* child = systems[i];
        // A system already on the chain would lead round a cycle.
        if (std::find(chain.begin(), chain.end(), child) != chain.end())
            continue;
        // Lifetimes add up along the chain, because a child may be born as its parent dies. A
        // parent of 2 seconds, a child of 1 and a grandchild of 3 give 6.
        const float b = lifetime + child->m_InitialModule.startLifetime.FindMinMax().second;
        chain.push_back(child);
        const float c = child->GetMaxSubEmitterLifetime(b, chain);
        // Taken off again so that only the present path blocks a system. A child reached by two
        // different paths is counted on both.
        chain.pop_back();
        result = std::max(result, std::max(b, c));
    }
    return result;
}

// ---------------------------------------------------------------------------
// The per-frame update of all systems

const std::vector<ParticleSystem*>& ParticleSystem::GetLiveSystems()
{
    return LiveSystems();
}

void ParticleSystem::AddToList(ParticleSystem* system)
{
    // A second call for the same system does nothing, so callers need not check first.
    if (system->m_ListIndex >= 0)
        return;
    std::vector<ParticleSystem*>& list = LiveSystems();
    system->m_ListIndex = static_cast<int>(list.size());
    list.push_back(system);
}

void ParticleSystem::RemoveFromList(ParticleSystem* system)
{
    if (system->m_ListIndex < 0)
        return;
    std::vector<ParticleSystem*>& list = LiveSystems();
    const int index = system->m_ListIndex;
    ParticleSystem* last = list.back();
    // Fills the gap with the last entry in constant time: removing A from A, B, C leaves C, B. The
    // index is set to -1 at the very end, which also holds when the system is itself the last
    // entry.
    list[index] = last;
    last->m_ListIndex = index;
    list.pop_back();
    system->m_ListIndex = -1;
}

int ParticleSystem::UpdateJob(void* userData)
{
    ParticleSystem& system = *static_cast<ParticleSystem*>(userData);
    // Frames run with variable steps and with every particle simulated; fixed steps and rebuilding
    // belong to Simulate.
    system.Update(system.m_Particles, system.m_JobDeltaTime, false, false, system.m_RayBudget);
    return 0;
}

void ParticleSystem::BeginUpdateAll()
{
    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    // A frame with almost no time, or a paused clock, starts no jobs at all.
    if (!(dt >= 0.0001f))
        return;
    std::vector<ParticleSystem*>& list = LiveSystems();
    for (size_t i = 0; i < list.size();)
    {
        ParticleSystem* system = list[i];
        if (system->HasActiveGameObject())
        {
            // Must be set before PreUpdate, which sizes the event queue only when events are
            // deferred.
            system->m_State.deferSubEmitterEvents = true;
            system->PreUpdate(dt, false);
            ++i;
        }
        else
        {
            // The last entry takes this slot, so i is not moved on.
            RemoveFromList(system);
        }
    }
    g_JobsInFlight = true;
    // Comes after PreUpdate, because the budget follows the particle counts, and a merge there may
    // have raised them.
    DistributeRaycastBudget();
    int raycasting = 0;
    for (ParticleSystem* system : list)
    {
        if (system->m_RayBudget > 0)
            ++raycasting;
    }
    JobScheduler* scheduler = GetJobScheduler();
    const int others = static_cast<int>(list.size()) - raycasting;
    // Each group is opened with the exact number of jobs it is to receive, so the count must use
    // the same test as the loop that submits them.
    g_GroupA = scheduler != nullptr && raycasting > 0 ? scheduler->BeginGroup(raycasting) : -1;
    g_GroupB = scheduler != nullptr && others > 0 ? scheduler->BeginGroup(others) : -1;
    for (ParticleSystem* system : list)
    {
        system->m_JobDeltaTime = dt;
        const int group = system->m_RayBudget >= 1 ? g_GroupA : g_GroupB;
        // Without a scheduler, or when a job is refused, the update runs right here, so no system
        // misses its frame.
        if (group < 0 || !scheduler->SubmitJob(group, &UpdateJob, system, nullptr))
            UpdateJob(system);
    }
    // Systems that cast rays finish before control returns to code that may move or destroy
    // colliders. The others go on until SyncJobs.
    if (g_GroupA >= 0)
        scheduler->WaitForGroup(g_GroupA);
    g_GroupA = -1;
}

void ParticleSystem::DistributeRaycastBudget()
{
    std::vector<ParticleSystem*>& list = LiveSystems();
    int limited = 0;
    for (ParticleSystem* system : list)
    {
        const CollisionModule& collision = *system->m_CollisionModule;
        const int q = collision.GetQuality();
        if (q != system->m_LastCollisionQuality)
        {
            // Low quality casts rays in one frame out of five: the countdown goes 4, 3, 2, 1, and
            // at 0 rays are cast and it starts again from 4. Other qualities stay at 0 and cast in
            // each frame.
            system->m_CollisionSkipFrames = system->m_CollisionSkipCountdown = q == CollisionModule::kQualityLow ? 4 : 0;
            system->m_LastCollisionQuality = q;
        }
        system->m_RayBudget = 0;
        const bool world = system->HasActiveGameObject() && collision.enabled && collision.IsWorldType() &&
            system->m_CollisionSkipCountdown == 0;
        if (!world)
            continue;
        // The best quality gets a ray for each particle and does not draw on the shared budget.
        if (q <= 0)
            system->m_RayBudget = static_cast<int>(std::min<size_t>(system->GetParticleCount(), INT32_MAX));
        else
            ++limited;
    }
    if (limited > 0)
    {
        QualitySettings* quality = GetQualitySettingsIfExists();
        int total = quality != nullptr && quality->GetLevelCount() > 0 ? quality->GetCurrent().particleRaycastBudget : 0;
        // First each limited system gets an equal share, and then what the small ones leave over
        // goes to those that want more. With a budget of 100, one system of 10 particles and one
        // of 90, the share is 50; the first uses 10, and the second gets 50 and then the remaining
        // 40.
        const int share = std::max(0, total / limited);
        auto isLimited = [](const ParticleSystem& system) {
            const CollisionModule& collision = *system.m_CollisionModule;
            return system.HasActiveGameObject() && collision.enabled && collision.IsWorldType() &&
                system.m_CollisionSkipCountdown == 0 && collision.GetQuality() >= 1;
        };
        for (ParticleSystem* system : list)
        {
            if (!isLimited(*system))
                continue;
            const int count = static_cast<int>(std::min<size_t>(system->GetParticleCount(), INT32_MAX));
            system->m_RayBudget = std::min(share, count);
            total = std::max(0, total - system->m_RayBudget);
        }
        for (ParticleSystem* system : list)
        {
            if (!isLimited(*system))
                continue;
            const int count = static_cast<int>(std::min<size_t>(system->GetParticleCount(), INT32_MAX));
            // Goes by list order, so when the share rounds down to 0 the first systems take the
            // whole budget.
            const int extra = std::min(count - system->m_RayBudget, total);
            system->m_RayBudget += extra;
            total -= extra;
        }
    }
    for (ParticleSystem* system : list)
    {
        // Counted after the budgets are set, so that a system at 0 has had its turn before the
        // wait begins again.
        if (system->m_CollisionSkipCountdown != 0)
            system->m_CollisionSkipCountdown -= 1;
        else
            system->m_CollisionSkipCountdown = system->m_CollisionSkipFrames;
    }
}

void ParticleSystem::SyncJobs()
{
    // Called wherever particles or systems are about to change; with no update open it costs
    // nothing.
    if (!g_JobsInFlight)
        return;
    if (g_GroupB >= 0)
    {
        if (JobScheduler* scheduler = GetJobScheduler())
            scheduler->WaitForGroup(g_GroupB);
        g_GroupB = -1;
    }
    // Cleared before the PostUpdate calls, so that a nested call returns at once instead of
    // running them twice.
    g_JobsInFlight = false;
    std::vector<ParticleSystem*>& list = LiveSystems();
    // Goes by index because deferred births can add a child to the list, which may move its
    // storage. Such a child gets its PostUpdate here as well.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->PostUpdate();
}

void ParticleSystem::EndUpdateAll()
{
    SyncJobs();
    std::vector<ParticleSystem*>& list = LiveSystems();
    // Scripts told of collisions may destroy systems, colliders or whole
    // GameObjects: the walk goes over the systems' instance IDs and finds
    // each object again before every use.
    std::vector<int> ids;
    for (ParticleSystem* system : list)
    {
        if (system->m_CollisionModule->collisionMessages)
            ids.push_back(system->GetInstanceID());
    }
    for (const int id : ids)
    {
        ParticleSystem* system = dynamic_cast<ParticleSystem*>(InstanceIDToObjectLocked(id));
        // An earlier message may have destroyed, stopped or deactivated this system.
        if (system == nullptr || system->m_ListIndex < 0 || !system->HasActiveGameObject())
            continue;
        system->m_Particles.SwapCollisionEventBuffers();
        // A copy: a script may switch the system's events off or add more.
        const ParticleArray<ParticleCollisionEvent>& safe = system->m_Particles.GetSafeCollisionEvents();
        std::vector<int> bodies;
        for (size_t e = 0; e < safe.size(); ++e)
            bodies.push_back(safe[e].bodyInstanceID);
        int last = 0;
        for (const int body : bodies)
        {
            // Only neighbouring events with the same body are joined: bodies 7, 7, 9, 7 send
            // messages for 7, 9 and 7.
            if (body == last)
                continue;
            Component* component = dynamic_cast<Component*>(InstanceIDToObjectThreadSafe(body));
            GameObject* other = component != nullptr ? component->GetGameObjectPtr() : nullptr;
            if (other == nullptr)
                continue;
            last = body;
            // The ID is taken before the first message, since the other object may be gone after
            // it.
            const int otherID = other->GetInstanceID();
            MessageData toSelf;
            toSelf.SetObject(other, ClassID::GameObject);
            system->SendMessageAny(kOnParticleCollision, toSelf);
            // The script may have destroyed this very system, and then its remaining events have
            // no sender.
            if (InstanceIDToObjectLocked(id) != system || system->GetGameObjectPtr() == nullptr)
                break;
            other = dynamic_cast<GameObject*>(InstanceIDToObjectLocked(otherID));
            if (other == nullptr)
                continue;
            MessageData toOther;
            toOther.SetObject(system->GetGameObjectPtr(), ClassID::GameObject);
            other->SendMessageAny(kOnParticleCollision, toOther);
            if (InstanceIDToObjectLocked(id) != system)
                break;
        }
    }
    for (size_t i = 0; i < list.size();)
    {
        ParticleSystem* system = list[i];
        // The end of a stopped or manually fed system: no particles are left and none will be
        // emitted. It leaves the list here, and the slot is looked at again because another system
        // has moved into it.
        if (system->GetParticleCount() == 0 && system->m_State.playing && system->m_State.stopEmitting)
        {
            system->m_State.playing = false;
            RemoveFromList(system);
        }
        else
        {
            ++i;
        }
    }
}
