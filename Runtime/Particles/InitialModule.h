// What a particle is at birth (lifetime, speed, colour, size, rotation), the
// gravity every live particle falls with, and the cap on live particles.
// Its generator drives the start values and the particles' seeds.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Random.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstdint>

struct ParticleSystemReadOnlyState;
struct ParticleSystemState;
struct ParticleSystemEmitReplay;
class ParticleSystemParticles;


class InitialModule : public ParticleSystemModule
{
public:
    InitialModule() : ParticleSystemModule(true) {}

    void Start(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex, float t);
    void Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, size_t first, size_t end, float dt) const;
    // The gravity of this update (taken before it, on the main thread).
    Vector3f GetGravity(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state) const;
    // The physics gravity times the modifier, in the simulation's space.
    Vector3f ComputeGravity(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state) const;
    void GenerateProcedural(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, const ParticleSystemEmitReplay& record);
    void AwakeFromLoad(const ParticleSystemReadOnlyState& ro) { ResetSeed(ro); }
    void ResetSeed(const ParticleSystemReadOnlyState& ro);
    void CheckConsistency();
    // The stored maximum, within 0 and the per-system limit.
    int GetMaxNumParticles() const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        enabled = true;
        TransferEnabled(transfer);
        transfer.Transfer(startLifetime, "startLifetime");
        transfer.Transfer(startSpeed, "startSpeed");
        transfer.Transfer(startColor, "startColor");
        transfer.Transfer(startSize, "startSize");
        transfer.Transfer(startRotation, "startRotation");
        transfer.Transfer(gravityModifier, "gravityModifier");
        transfer.Transfer(inheritVelocity, "inheritVelocity");
        transfer.Transfer(maxNumParticles, "maxNumParticles");
    }

    MinMaxCurve startLifetime;
    MinMaxCurve startSpeed;
    MinMaxGradient startColor;
    MinMaxCurve startSize;
    MinMaxCurve startRotation;
    float gravityModifier = 0.0f;
    float inheritVelocity = 0.0f;
    int32_t maxNumParticles = 1000;
    Rand random {0};

    static const char* GetTypeString() { return "InitialModule"; }
};
