/*
 * Carries script calls into the native particle system: property reads and writes, playback
 * commands, and copies of particles and collision events to and from script arrays. Most calls go
 * through SyncJobs first, either directly or inside Settings and State, because the update jobs
 * work on the same data. Changes that closed-form playback cannot follow also raise
 * invalidateProcedural in the run-time state. Records coming from script pass through LimitRecord,
 * which may change the caller's data, before they reach the particle arrays.
 */
#include "Runtime/Particles/ParticleSystemScripting.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Particles/ParticleSystem.h"

#include <algorithm>

namespace ParticleSystemScripting
{
namespace
{
// The wait sits inside the accessor, so the one-line properties below can read or write through
// the returned reference without syncing themselves.
ParticleSystemReadOnlyState& Settings(ParticleSystem& system)
{
    ParticleSystem::SyncJobs();
    return system.GetReadOnlyState();
}

ParticleSystemState& State(ParticleSystem& system)
{
    ParticleSystem::SyncJobs();
    return system.GetState();
}

// Does not sync, so a caller must have done so before raising the flag.
void Invalidate(ParticleSystem& system)
{
    system.GetState().invalidateProcedural = true;
}

uint8_t ColorByte(float c)
{
    // NaN fails the first comparison and becomes 0, which matters because converting NaN to an
    // integer is undefined. Adding 0.5 rounds to nearest: 0.5 gives 128.0 and so 128, while 1.0
    // gives 255.5 and is cut to 255.
    const float clamped = c >= 0.0f ? (c <= 1.0f ? c : 1.0f) : 0.0f;
    return static_cast<uint8_t>(static_cast<int>(clamped * 255.0f + 0.5f));
}

// The records' lifetimes limited to their start lifetimes, and the largest
// size kept for the bounds.
void LimitRecord(ParticleSystem& system, ScriptParticle& record)
{
    // Changes the caller's record in place: a lifetime of 8 with a start lifetime of 5 becomes 5,
    // so the life left never exceeds the whole.
    record.lifetime = std::min(record.lifetime, record.startLifetime);
    // The maximum only grows here; a smaller record leaves it as it was.
    system.GetState().maxSize = std::max(system.GetState().maxSize, record.size);
}

// Gives the main and the secondary particles the same optional data, rotation axes and two emit
// accumulators, so the two stores stay alike. Both directions of the record copy run this first.
void CarryAxesAndAccumulators(ParticleSystem& system)
{
    ParticleSystemParticles& particles = system.GetParticles();
    if (!particles.usesAxisOfRotation)
        particles.SetUsesAxisOfRotation();
    particles.SetNumEmitAccumulators(2);
    system.GetSecondaryParticles().SetNumEmitAccumulators(2);
    if (!system.GetSecondaryParticles().usesAxisOfRotation)
        system.GetSecondaryParticles().SetUsesAxisOfRotation();
}
}

float GetStartDelay(ParticleSystem& s) { return Settings(s).startDelay; }
void SetStartDelay(ParticleSystem& s, float v) { Settings(s).startDelay = v; }
bool GetIsPlaying(ParticleSystem& s) { return State(s).playing; }
// State stands on the left of the &&, so the jobs are synced before needRestart is read through
// the plain accessor. needRestart is what separates stopped from paused, and as it starts out
// true, a system that has never played counts as stopped.
bool GetIsStopped(ParticleSystem& s) { return State(s).playing == false && s.GetState().needRestart; }
bool GetIsPaused(ParticleSystem& s) { return State(s).playing == false && !s.GetState().needRestart; }
bool GetLoop(ParticleSystem& s) { return Settings(s).looping; }
void SetLoop(ParticleSystem& s, bool v) { Settings(s).looping = v; }
bool GetPlayOnAwake(ParticleSystem& s) { return Settings(s).playOnAwake; }
void SetPlayOnAwake(ParticleSystem& s, bool v) { Settings(s).playOnAwake = v; }
float GetTime(ParticleSystem& s) { return State(s).t; }
void SetTime(ParticleSystem& s, float v) { State(s).t = v; }
float GetDuration(ParticleSystem& s) { return Settings(s).lengthInSec; }
float GetPlaybackSpeed(ParticleSystem& s) { return Settings(s).speed; }
void SetPlaybackSpeed(ParticleSystem& s, float v) { Settings(s).speed = v; }
int GetParticleCount(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    return static_cast<int>(s.GetParticleCount());
}
int GetSafeCollisionEventSize(ParticleSystem& s) { return static_cast<int>(s.GetParticles().GetSafeCollisionEventCount()); }
bool GetEnableEmission(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    return s.GetEmissionModule().enabled;
}
void SetEnableEmission(ParticleSystem& s, bool v)
{
    ParticleSystem::SyncJobs();
    s.GetEmissionModule().enabled = v;
    Invalidate(s);
}
float GetEmissionRate(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    // Only the scalar is returned; no curve is evaluated.
    return s.GetEmissionModule().rate.scalar;
}
void SetEmissionRate(ParticleSystem& s, float v)
{
    ParticleSystem::SyncJobs();
    s.GetEmissionModule().rate.SetScalar(v);
    Invalidate(s);
}

// Makes a getter and a setter for one curve of the initial module, so StartSpeed yields
// GetStartSpeed and SetStartSpeed. The last argument decides whether the setter ends closed-form
// playback.
#define NUVRA_START_CURVE_PROPERTY(Name, field, invalidates) \
    float Get##Name(ParticleSystem& s)                       \
    {                                                        \
        ParticleSystem::SyncJobs();                          \
        return s.GetInitialModule().field.scalar;            \
    }                                                        \
    void Set##Name(ParticleSystem& s, float v)               \
    {                                                        \
        ParticleSystem::SyncJobs();                          \
        s.GetInitialModule().field.SetScalar(v);             \
        if (invalidates)                                     \
            Invalidate(s);                                   \
    }
// Speed and lifetime invalidate; size and rotation leave closed-form playback in use.
NUVRA_START_CURVE_PROPERTY(StartSpeed, startSpeed, true)
NUVRA_START_CURVE_PROPERTY(StartSize, startSize, false)
NUVRA_START_CURVE_PROPERTY(StartRotation, startRotation, false)
NUVRA_START_CURVE_PROPERTY(StartLifetime, startLifetime, true)
#undef NUVRA_START_CURVE_PROPERTY

float GetGravityModifier(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    return s.GetInitialModule().gravityModifier;
}
void SetGravityModifier(ParticleSystem& s, float v)
{
    ParticleSystem::SyncJobs();
    s.GetInitialModule().gravityModifier = v;
    Invalidate(s);
}
int GetMaxParticles(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    return s.GetInitialModule().maxNumParticles;
}
void SetMaxParticles(ParticleSystem& s, int v)
{
    ParticleSystem::SyncJobs();
    // Stores the limit only; particles already alive are not removed here.
    s.GetInitialModule().maxNumParticles = v;
}
int GetSimulationSpace(ParticleSystem& s) { return Settings(s).moveWithTransform ? 0 : 1; }
// Any value but 0 means world space, so a 2 written here reads back as 1.
void SetSimulationSpace(ParticleSystem& s, int v) { Settings(s).moveWithTransform = v == 0; }
unsigned GetRandomSeed(ParticleSystem& s) { return Settings(s).randomSeed; }
void SetRandomSeed(ParticleSystem& s, unsigned v) { Settings(s).randomSeed = v; }

ColorRGBA GetStartColor(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    const ColorRGBA32 c = s.GetInitialModule().startColor.maxColor;
    // The colour is held in bytes, so a written 0.5 comes back as 128 / 255, about 0.502.
    return ColorRGBA(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

void SetStartColor(ParticleSystem& s, const ColorRGBA& v)
{
    ParticleSystem::SyncJobs();
    // Only maxColor is written, and components outside 0 to 1 are clamped by ColorByte.
    s.GetInitialModule().startColor.maxColor = ColorRGBA32(ColorByte(v.r), ColorByte(v.g), ColorByte(v.b), ColorByte(v.a));
}

void Play(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    s.Play(true);
}
void Stop(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    s.Stop();
}
void Pause(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    s.Pause();
}
void Clear(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    s.Clear(true);
}
bool IsAlive(ParticleSystem& s)
{
    ParticleSystem::SyncJobs();
    return s.IsAlive();
}
void Simulate(ParticleSystem& s, float t, bool restart)
{
    ParticleSystem::SyncJobs();
    s.Simulate(t, restart);
}
void Emit(ParticleSystem& s, int count)
{
    ParticleSystem::SyncJobs();
    s.EmitFromScript(count);
}

void EmitParticle(ParticleSystem& s, ScriptParticle& record)
{
    ParticleSystem::SyncJobs();
    // Raised before the lifetime test, so even a record that is then refused ends closed-form
    // playback.
    s.GetState().invalidateProcedural = true;
    LimitRecord(s, record);
    // Tested after the limit, so a start lifetime of zero also refuses the record. Nothing is
    // added and manual playing does not begin.
    if (record.lifetime <= 0.0f)
        return;
    s.StartManualPlaying();
    s.GetParticles().AddParticle(record);
    // A system that is not playing gets its bounds refreshed here so that they take in the new
    // particle.
    if (!s.GetState().playing)
        s.UpdateBounds(s.GetParticles(), s.GetState());
}

bool SetParticles(ParticleSystem& s, ScriptParticle* records, int length, int size)
{
    if (records == nullptr)
        return false;
    ParticleSystem::SyncJobs();
    // With a length of 10, a size of 4 takes 4 records, while -1 or 12 takes all 10. The max turns
    // a negative length into 0.
    const int n = size < 0 || size > length ? std::max(length, 0) : size;
    s.GetState().invalidateProcedural = true;
    for (int i = 0; i < n; ++i)
        LimitRecord(s, records[i]);
    // Must precede the copy, so that the axis and accumulator data exist when the records are
    // written.
    CarryAxesAndAccumulators(s);
    ParticleSystemParticles& particles = s.GetParticles();
    // Sized before the copy so that there is room for all n records.
    particles.SetParticleCount(static_cast<size_t>(n));
    particles.SetFromRecords(records, static_cast<size_t>(n));
    size_t count = particles.GetParticleCount();
    // After a kill the index stays put, because the slot must be tested again; the loop ends
    // because KillParticle lowers count. A lifetime of exactly zero survives here, whereas
    // EmitParticle refuses it.
    for (size_t i = 0; i < count;)
    {
        if (particles.lifetime[i] < 0.0f)
            s.KillParticle(particles, i, count);
        else
            ++i;
    }
    // The kills were tracked in the local count, so it is handed back to shrink the storage.
    particles.SetParticleCount(count);
    if (!s.GetState().playing)
        s.UpdateBounds(particles, s.GetState());
    return true;
}

int GetParticles(ParticleSystem& s, ScriptParticle* records, int length)
{
    if (records == nullptr)
        return -1;
    ParticleSystem::SyncJobs();
    // A negative length is raised to 0 before the cast; as a size_t it would become huge and let
    // every particle through. With 50 particles and room for 20, 20 are copied.
    const size_t n = std::min(s.GetParticleCount(), static_cast<size_t>(std::max(length, 0)));
    // Reading can therefore change the system too, by switching on its axes and accumulators.
    CarryAxesAndAccumulators(s);
    s.GetParticles().CopyToRecords(records, n);
    return static_cast<int>(n);
}

int GetCollisionEvents(ParticleSystem& s, GameObject& gameObject, ScriptCollisionEvent* events, int length)
{
    if (events == nullptr)
        return -1;
    const ParticleArray<ParticleCollisionEvent>& safe = s.GetParticles().GetSafeCollisionEvents();
    // An ID that no longer resolves, or resolves to something other than a Component, gives null
    // and matches no GameObject.
    auto belongs = [&](int bodyID) {
        Component* body = dynamic_cast<Component*>(InstanceIDToObjectThreadSafe(bodyID));
        return body != nullptr && body->GetGameObjectInstanceID() == gameObject.GetInstanceID();
    };
    size_t e = 0;
    // Skips to the first event on the wanted GameObject.
    while (e < safe.size() && !belongs(safe[e].bodyInstanceID))
        ++e;
    int copied = 0;
    // Copies one unbroken run and stops at the first event of another GameObject, so it relies on
    // events being grouped by owner. The capacity is tested before each write, so a length of 0
    // copies nothing.
    for (; e < safe.size() && copied < length && belongs(safe[e].bodyInstanceID); ++e, ++copied)
    {
        events[copied].intersection = safe[e].intersection;
        events[copied].normal = safe[e].normal;
        events[copied].velocity = safe[e].velocity;
        events[copied].colliderInstanceID = safe[e].colliderInstanceID;
    }
    return copied;
}
}
