/*
 * Both colour modules share one loop here: each passes a function that turns a particle index into
 * a gradient position, and the loop samples the gradient there and tints the colour already in
 * outColors. The entries from first to end must therefore hold a colour before either Update runs,
 * and running both stacks their tints.
 */
#include "Runtime/Particles/ColorModule.h"

#include "Runtime/Particles/ColorBySpeedModule.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"

#include <algorithm>

template<class SampleAt>
void TintByGradient(MinMaxGradient& gradient, const ParticleSystemParticles& particles, uint32_t seedConstant,
    ColorRGBA32* outColors, size_t first, size_t end, SampleAt sampleAt)
{
    gradient.InitializeOptimized();
    for (size_t i = first; i < end; ++i)
    {
        const float x = sampleAt(i);
        ColorRGBA32 color;
        switch (gradient.minMaxState)
        {
        case MinMaxGradient::kGradient:
            color = SampleGradientTable(gradient.maxTable, x);
            break;
        case MinMaxGradient::kRandomBetweenGradients:
        {
            // The byte comes from the particle's own seed, so a particle keeps the same blend
            // between the two gradients from call to call.
            const uint32_t b = RandomColorByte(RandomWordFromSeed(particles.randomSeed[i] + seedConstant));
            color = Lerp32(SampleGradientTable(gradient.minTable, x), SampleGradientTable(gradient.maxTable, x), b);
            break;
        }
        default:
            color = gradient.Evaluate(x, RandomColorByte(RandomWordFromSeed(particles.randomSeed[i] + seedConstant)));
            break;
        }
        outColors[i] = TintColor(outColors[i], color);
    }
}

void ColorModule::Update(const ParticleSystemParticles& particles, ColorRGBA32* outColors, size_t first, size_t end)
{
    TintByGradient(gradient, particles, kRandomConstant, outColors, first, end, [&](size_t i) { return particles.GetNormalizedAge(i); });
}

void ColorBySpeedModule::Update(
    const ParticleSystemParticles& particles, ColorRGBA32* outColors, size_t first, size_t end)
{
    // A range of (2, 6) gives scale 0.25 and offset -0.5: speed 4 samples at 0.5, while speed 10
    // reaches 2.0 and is clamped to 1.
    const float scale = 1.0f / (range.y - range.x);
    const float offset = -range.x * scale;
    TintByGradient(gradient, particles, kRandomConstant, outColors, first, end, [&](size_t i) {
        const float speed = Magnitude(particles.velocity[i] + particles.animatedVelocity[i]);
        return std::clamp(speed * scale + offset, 0.0f, 1.0f);
    });
}

void ColorBySpeedModule::CheckConsistency()
{
    if (!(range.x == range.x))
        range.x = 0.0f;
    if (!(range.y == range.y))
        range.y = 1.0f;
    // Equal or reversed ends move the start, not the end: (5, 5) becomes (4.999, 5). Update
    // divides by this difference.
    range.x = std::min(range.x, range.y - 0.001f);
}
