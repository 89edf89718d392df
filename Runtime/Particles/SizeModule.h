// Scales each particle's drawn size by a curve over its normalised age; the
// stored start size is left as it is.
#pragma once

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class SizeModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0x8D2C8431 };

    SizeModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemParticles& particles, float* sizes, size_t from, size_t to) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(curve, "curve");
    }

    MinMaxCurve curve;

    static const char* GetTypeString() { return "SizeModule"; }
};
