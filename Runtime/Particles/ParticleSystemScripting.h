// What the script calls of a particle system do to the native system. Every
// call but the collision-event ones first waits for the running update
// jobs. Calls that fill or read a script array refuse a null array before
// touching the system (the caller raises the null-reference error).
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Particles/ParticleSystemParticles.h"

class GameObject;
class ParticleSystem;

namespace ParticleSystemScripting
{
// Properties. Setters store the value as given; those marked in the
// comments also stop closed-form playback until the next restart.
float GetStartDelay(ParticleSystem& system);
void SetStartDelay(ParticleSystem& system, float value);
bool GetIsPlaying(ParticleSystem& system);
bool GetIsStopped(ParticleSystem& system);
bool GetIsPaused(ParticleSystem& system);
bool GetLoop(ParticleSystem& system);
void SetLoop(ParticleSystem& system, bool value);
bool GetPlayOnAwake(ParticleSystem& system);
void SetPlayOnAwake(ParticleSystem& system, bool value);
float GetTime(ParticleSystem& system);
void SetTime(ParticleSystem& system, float value);
float GetDuration(ParticleSystem& system);
float GetPlaybackSpeed(ParticleSystem& system);
void SetPlaybackSpeed(ParticleSystem& system, float value);
int GetParticleCount(ParticleSystem& system);
// Last frame's event count; does not wait for the jobs.
int GetSafeCollisionEventSize(ParticleSystem& system);
bool GetEnableEmission(ParticleSystem& system);
void SetEnableEmission(ParticleSystem& system, bool value); // invalidates
float GetEmissionRate(ParticleSystem& system);
void SetEmissionRate(ParticleSystem& system, float value); // invalidates
float GetStartSpeed(ParticleSystem& system);
void SetStartSpeed(ParticleSystem& system, float value); // invalidates
float GetStartSize(ParticleSystem& system);
void SetStartSize(ParticleSystem& system, float value);
float GetStartRotation(ParticleSystem& system);
void SetStartRotation(ParticleSystem& system, float value);
float GetStartLifetime(ParticleSystem& system);
void SetStartLifetime(ParticleSystem& system, float value); // invalidates
float GetGravityModifier(ParticleSystem& system);
void SetGravityModifier(ParticleSystem& system, float value); // invalidates
int GetMaxParticles(ParticleSystem& system);
void SetMaxParticles(ParticleSystem& system, int value);
// 0 local (the particles move with the transform), 1 world.
int GetSimulationSpace(ParticleSystem& system);
void SetSimulationSpace(ParticleSystem& system, int value);
unsigned GetRandomSeed(ParticleSystem& system);
void SetRandomSeed(ParticleSystem& system, unsigned value);
ColorRGBA GetStartColor(ParticleSystem& system);
void SetStartColor(ParticleSystem& system, const ColorRGBA& value);

// Operations.
void Play(ParticleSystem& system);
void Stop(ParticleSystem& system);
void Pause(ParticleSystem& system);
void Clear(ParticleSystem& system);
bool IsAlive(ParticleSystem& system);
void Simulate(ParticleSystem& system, float t, bool restart);
void Emit(ParticleSystem& system, int count);
// The record's lifetime is limited to its start lifetime, written back.
void EmitParticle(ParticleSystem& system, ScriptParticle& record);
// size < 0 or beyond length takes the whole array. False for a null array.
bool SetParticles(ParticleSystem& system, ScriptParticle* records, int length, int size);
// The number copied, or -1 for a null array.
int GetParticles(ParticleSystem& system, ScriptParticle* records, int length);
// The number copied of last frame's events on the GameObject's bodies, or
// -1 for a null array.
int GetCollisionEvents(ParticleSystem& system, GameObject& gameObject, ScriptCollisionEvent* events, int length);
}
