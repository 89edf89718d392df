// A colour particle setting: a colour, a gradient, or a random pick between
// two colours or two gradients. The fixed-point tables the colour modules
// sample are prepared once per call by InitializeOptimized.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Gradient.h"

#include <cstdint>
#include <cstring>

// Blends two colours as 32-bit words, two channels at a time, by b/256.
inline ColorRGBA32 Lerp32(ColorRGBA32 from, ColorRGBA32 to, uint32_t b)
{
    uint32_t f, t;
    std::memcpy(&f, &from, 4);
    std::memcpy(&t, &to, 4);
    const uint32_t rbFrom = f & 0x00FF00FFu;
    const uint32_t rbTo = t & 0x00FF00FFu;
    const uint32_t rb = (rbFrom + (((rbTo - rbFrom) * b) >> 8)) & 0x00FF00FFu;
    const uint32_t gaFrom = f & 0xFF00FF00u;
    const uint32_t gaTo = t & 0xFF00FF00u;
    const uint32_t ga = (gaFrom + ((gaTo >> 8) - (gaFrom >> 8)) * b) & 0xFF00FF00u;
    const uint32_t word = rb | ga;
    ColorRGBA32 out;
    std::memcpy(&out, &word, 4);
    return out;
}

// Each channel (c * (m + 1)) >> 8.
inline ColorRGBA32 TintColor(ColorRGBA32 c, ColorRGBA32 m)
{
    return ColorRGBA32(uint8_t((c.r * (m.r + 1)) >> 8), uint8_t((c.g * (m.g + 1)) >> 8),
        uint8_t((c.b * (m.b + 1)) >> 8), uint8_t((c.a * (m.a + 1)) >> 8));
}

// Samples a prepared table at x in 0..1 by the fixed-point rule.
ColorRGBA32 SampleGradientTable(const GradientEvaluationTable& table, float x);

// The stored gradient form ("GradientNEW").
struct StoredGradient
{
    static const char* GetTypeString() { return "GradientNEW"; }
    Gradient* gradient;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { gradient->Transfer(transfer); }
};

class MinMaxGradient
{
public:
    enum Mode : int16_t
    {
        kColor = 0,
        kGradient = 1,
        kRandomBetweenColors = 2,
        kRandomBetweenGradients = 3,
    };

    ColorRGBA32 Evaluate(float x, uint32_t randomByte) const;
    void InitializeOptimized();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    Gradient maxGradient;
    Gradient minGradient;
    ColorRGBA32 minColor {255, 255, 255, 255};
    ColorRGBA32 maxColor {255, 255, 255, 255};
    int16_t minMaxState = kColor;

    // Filled by InitializeOptimized.
    GradientEvaluationTable maxTable;
    GradientEvaluationTable minTable;

    static const char* GetTypeString() { return "MinMaxGradient"; }
};

template<class TransferFunction>
void MinMaxGradient::Transfer(TransferFunction& transfer)
{
    StoredGradient storedMax{&maxGradient};
    StoredGradient storedMin{&minGradient};
    StoredColor32 storedMinColor;
    StoredColor32 storedMaxColor;
    std::memcpy(&storedMinColor.rgba, &minColor, 4);
    std::memcpy(&storedMaxColor.rgba, &maxColor, 4);
    transfer.Transfer(storedMax, "maxGradient");
    transfer.Transfer(storedMin, "minGradient");
    transfer.Transfer(storedMinColor, "minColor");
    transfer.Transfer(storedMaxColor, "maxColor");
    transfer.Transfer(minMaxState, "minMaxState");
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
    {
        std::memcpy(&minColor, &storedMinColor.rgba, 4);
        std::memcpy(&maxColor, &storedMaxColor.rgba, 4);
        if (minMaxState < kColor || minMaxState > kRandomBetweenGradients)
            minMaxState = kColor;
    }
}
