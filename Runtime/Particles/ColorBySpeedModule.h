// Tints each particle at draw time by a colour chosen by its speed: range.x
// maps to the gradient's start, range.y to its end.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstddef>

class ParticleSystemParticles;

class ColorBySpeedModule : public ParticleSystemModule
{
public:
    enum : uint32_t { kRandomConstant = 0x40EB95E4 };

    ColorBySpeedModule() : ParticleSystemModule(false) {}

    void Update(const ParticleSystemParticles& particles, ColorRGBA32* outColors, size_t first, size_t end);
    void CheckConsistency();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(gradient, "gradient");
        transfer.Transfer(range, "range");
    }

    MinMaxGradient gradient;
    Vector2f range {0.0f, 1.0f};

    static const char* GetTypeString() { return "ColorBySpeedModule"; }
};
