// Lets the scene's wind zones push the particles: the zones are collected
// once when a frame's update begins, and every step of that frame uses them.
#pragma once

#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

class ExternalForcesModule : public ParticleSystemModule
{
public:
    ExternalForcesModule() : ParticleSystemModule(false) {}

    // Main thread, before the update jobs.
    void BeginFrame(const ParticleSystemReadOnlyState& ro, ParticleSystemState& state) const;
    void Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, size_t first, size_t end, float dt) const;
    static void EndFrame(ParticleSystemState& state);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(multiplier, "multiplier");
    }

    float multiplier = 1.0f;

    static const char* GetTypeString() { return "ExternalForcesModule"; }
};
