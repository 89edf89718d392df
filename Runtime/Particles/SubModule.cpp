/*
 * Gathers the referenced sub-emitters and triggers the birth ones for living particles. The
 * queries build on GetKind, while Update reads the emission table in the system's state.
 */
#include "Runtime/Particles/SubModule.h"

#include "Runtime/Particles/ParticleSystem.h"

int SubModule::GetKind(int kind, ParticleSystem* out[2]) const
{
    out[0] = out[1] = nullptr;
    if (kind < 0 || kind > 2)
        return 0;
    int n = 0;
    for (int slot = 0; slot < kSlotsPerKind; ++slot)
    {
        // Found systems are packed: if only the second slot resolves, it lands in out[0].
        if (ParticleSystem* system = subEmitters[kind][slot])
            out[n++] = system;
    }
    return n;
}

int SubModule::GetSubEmitterPtrs(ParticleSystem* out[6]) const
{
    int n = 0;
    for (int kind = 0; kind < 3; ++kind)
    {
        ParticleSystem* systems[2];
        const int count = GetKind(kind, systems);
        for (int i = 0; i < count; ++i)
            out[n++] = systems[i];
    }
    for (int i = n; i < 6; ++i)
        out[i] = nullptr;
    return n;
}

int SubModule::GetSubEmittersCount(int kind) const
{
    ParticleSystem* systems[2];
    return GetKind(kind, systems);
}

void SubModule::Update(ParticleSystem& system, ParticleSystemParticles& particles, size_t from, size_t to, float dt) const
{
    const std::vector<SubEmitterEmissionData>& table = system.GetState().subEmitters[kSubEmitterBirth];
    // Entry k owns accumulator k, so the loop ends with the shorter of the two.
    for (size_t k = 0; k < table.size() && int(k) < particles.numEmitAccumulators; ++k)
    {
        const SubEmitterEmissionData& data = table[k];
        for (size_t i = from; i < to; ++i)
        {
            const float age = particles.startLifetime[i] - particles.lifetime[i];
            // Age when the step began, or 0 for a particle born during it: age 0.02 with dt 0.05
            // gives 0.
            const float t = age - dt > 0.0f ? age - dt : 0.0f;
            const float u = t - data.startDelay;
            if (!(u >= 0.0f && u < data.lengthInSec))
                continue;
            const float timing[2] = {0.0f, particles.emitAccumulator[k][i]};
            float out[2];
            system.TriggerSubEmitter(timing, out, data, particles, kSubEmitterBirth, int(k), i, u, dt, data.lengthInSec);
            // Carries the particle's emission remainder into its next step.
            particles.emitAccumulator[k][i] = out[1];
        }
    }
}
