// Tints each particle at draw time by a colour over its normalised age.
#pragma once

#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class ColorModule : public ParticleSystemModule
{
public:
    // Added to each particle's seed before hashing. It differs from ColorBySpeedModule's constant,
    // so the two modules draw separate random blends for one particle.
    enum : uint32_t { kRandomConstant = 0x591BC05C };

    ColorModule() : ParticleSystemModule(false) {}

    // Indexes outColors by particle, so the array needs at least end entries, already filled.
    void Update(const ParticleSystemParticles& particles, ColorRGBA32* outColors, size_t first, size_t end);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(gradient, "gradient");
    }

    MinMaxGradient gradient;

    static const char* GetTypeString() { return "ColorModule"; }
};
