// Spins particles by an angular velocity (radians per second) that follows
// a curve over each particle's normalised age; also the closed form that
// fast-forwarding uses.
#pragma once

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class RotationModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0x6AED452E };

    RotationModule() : ParticleSystemModule(false) {}

    void Update(ParticleSystemParticles& particles, size_t first, size_t end) const;
    void UpdateProcedural(ParticleSystemParticles& particles) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(curve, "curve");
    }

    MinMaxCurve curve;

    static const char* GetTypeString() { return "RotationModule"; }
};

// The first integral from 0 to a of a setting's value, blended between its
// two curves by r.
float IntegrateMinMaxCurve(const MinMaxCurve& curve, float a, float r);
