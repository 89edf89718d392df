// Limits the particles' speed, per axis or as a whole, removing a share of
// the excess in every step.
#pragma once

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

class ClampVelocityModule : public ParticleSystemModule
{
public:
    // Added to a particle's random seed before Update draws the three numbers for its curves;
    // another value would give particles different limits.
    enum : uint32_t { kRandomConstant = 0x13371337 };

    ClampVelocityModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, size_t first, size_t end) const;
    void CheckConsistency();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        // All four curves are transferred whichever mode is on, so switching separateAxis loses no
        // settings.
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(magnitude, "magnitude");
        transfer.Transfer(separateAxis, "separateAxis");
        transfer.Transfer(inWorldSpace, "inWorldSpace");
        // The two bools before it leave the position unaligned for the float that follows.
        transfer.Align();
        transfer.Transfer(dampen, "dampen");
    }

    MinMaxCurve x;
    MinMaxCurve y;
    MinMaxCurve z;
    // The limit for the whole speed, read only while separateAxis is off; x, y and z apply
    // otherwise.
    MinMaxCurve magnitude;
    bool inWorldSpace = false;
    bool separateAxis = false;
    // Share of the excess removed per update: 1 cuts straight to the limit, 0 changes nothing.
    float dampen = 1.0f;

    static const char* GetTypeString() { return "ClampVelocityModule"; }
};
