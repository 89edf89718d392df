// Adds a velocity given per axis by three curves over each particle's
// normalised age to its animated velocity in every step, in the system's
// local space or in world space; also its closed-form displacement and
// bounds for fast-forwarding.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;
struct ParticleSystemReadOnlyState;
struct ParticleSystemState;

// When a module's vectors are given in another space than the simulation's:
// out is localToWorld (simulation in world, module local) or its inverse
// (simulation local, module in world) and the result true; else identity.
bool GetTransformationMatrix(Matrix4x4f& out, bool simulationInWorld, bool moduleInWorld, const Matrix4x4f& localToWorld);

class VelocityModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0xE0FBD834 };

    VelocityModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state,
        ParticleSystemParticles& particles, size_t from, size_t to) const;
    void UpdateProcedural(
        const ParticleSystemReadOnlyState& ro, const ParticleSystemState& state, ParticleSystemParticles& particles) const;
    // Displacements over time seconds of life, as a box (min, max).
    void CalculateProceduralBounds(Vector3f& min, Vector3f& max, const Matrix4x4f& matrix, float time) const;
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
        transfer.Align();
    }

    MinMaxCurve x;
    MinMaxCurve y;
    MinMaxCurve z;
    bool inWorldSpace = false;

    static const char* GetTypeString() { return "VelocityModule"; }
};
