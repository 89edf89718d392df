// Spins particles by an angular velocity chosen by their current speed:
// range.x maps to the curve's start, range.y to its end.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class RotationBySpeedModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0xDEC4AEA1 };

    RotationBySpeedModule() : ParticleSystemModule(false) {}

    void Update(ParticleSystemParticles& particles, size_t first, size_t end) const;
    void CheckConsistency();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(curve, "curve");
        transfer.Transfer(range, "range");
    }

    MinMaxCurve curve;
    Vector2f range {0.0f, 1.0f};

    static const char* GetTypeString() { return "RotationBySpeedModule"; }
};
