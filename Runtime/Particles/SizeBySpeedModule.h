// Scales each particle's drawn size by a curve over its speed: range.x maps
// to the curve's start, range.y to its end.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class SizeBySpeedModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0xF3857F6F };

    SizeBySpeedModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemParticles& particles, float* sizes, size_t from, size_t to) const;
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

    static const char* GetTypeString() { return "SizeBySpeedModule"; }
};
