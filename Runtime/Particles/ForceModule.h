// Adds an acceleration given per axis by three curves over each particle's
// normalised age, in the system's local space or in world space; also its
// closed form and bounds for fast-forwarding.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Random.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

class ForceModule : public ParticleSystemModule
{
public:
    // Added to a particle's seed in both update paths. The two must use the same value, or the
    // jump would pick other curve blends than the steps do.
    enum : uint32_t { kRandomConstant = 0x12460F3B };

    ForceModule() : ParticleSystemModule(false) {}

    // Not const because randomizePerFrame advances the generator; UpdateProcedural takes its
    // factors from the seeds alone.
    void Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, size_t first, size_t end, float dt);
    void UpdateProcedural(
        const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state, ParticleSystemParticles& particles) const;
    void CalculateProceduralBounds(Vector3f& min, Vector3f& max, const Matrix4x4f& matrix, float t) const;
    // Asks whether each axis can be cut into the limited number of segments of the generic
    // polynomial form, which the integrals use when a curve has no optimized form.
    bool CurvesAreValidForGenericCurves() const
    {
        return x.IsValidForGenericCurves() && y.IsValidForGenericCurves() && z.IsValidForGenericCurves();
    }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(inWorldSpace, "inWorldSpace");
        transfer.Transfer(randomizePerFrame, "randomizePerFrame");
        transfer.Align();
    }

    MinMaxCurve x;
    MinMaxCurve y;
    MinMaxCurve z;
    bool inWorldSpace = false;
    bool randomizePerFrame = false;
    // Not part of the transferred data. Its sequence is shared by the particles of this module, so
    // stepping them in another order gives them other forces.
    Rand random {0};

    static const char* GetTypeString() { return "ForceModule"; }
};
