/*
 * Multiplies sizes in the caller's array by a curve value, looked up by age for one module and by
 * speed for the other. Both share ScaleSizes and pass it their own lookup and random constant.
 */
#include "Runtime/Particles/SizeModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/SizeBySpeedModule.h"

#include <algorithm>

namespace
{
// A value that is not above 0 (undefined included) hides the particle.
inline float Scale(float size, float v)
{
    return v > 0.0f ? size * v : 0.0f;
}

template<class SampleAt>
void ScaleSizes(const MinMaxCurve& curve, uint32_t seedConstant, const ParticleSystemParticles& particles,
    float* sizes, size_t from, size_t to, SampleAt sampleAt)
{
    // A constant needs neither the lookup nor a random number.
    if (curve.GetMode() == MinMaxCurve::kConstant)
    {
        for (size_t i = from; i < to; ++i)
            sizes[i] = Scale(sizes[i], curve.scalar);
        return;
    }
    for (size_t i = from; i < to; ++i)
    {
        // Derived from the particle's seed, so the blend stays the same on each update.
        const float r = RandomFromSeed(particles.randomSeed[i] + seedConstant);
        sizes[i] = Scale(sizes[i], curve.Evaluate(sampleAt(i), r));
    }
}
}

void SizeModule::Update(const ParticleSystemParticles& particles, float* sizes, size_t from, size_t to) const
{
    ScaleSizes(curve, kRandomConstant, particles, sizes, from, to, [&](size_t i) { return particles.GetNormalizedAge(i); });
}

void SizeBySpeedModule::Update(const ParticleSystemParticles& particles, float* sizes, size_t from, size_t to) const
{
    // Needs range.x below range.y. For 2 to 6, s = 0.25 and o = -0.5, so speed 4 maps to 0.5.
    const float s = 1.0f / (range.y - range.x);
    const float o = -range.x * s;
    ScaleSizes(curve, kRandomConstant, particles, sizes, from, to, [&](size_t i) {
        const float speed = Magnitude(particles.velocity[i] + particles.animatedVelocity[i]);
        const float x = speed * s + o;
        return x >= 0.0f ? (x <= 1.0f ? x : 1.0f) : 0.0f;
    });
}

void SizeBySpeedModule::CheckConsistency()
{
    // Only NaN differs from itself.
    if (!(range.x == range.x))
        range.x = 0.0f;
    if (!(range.y == range.y))
        range.y = 1.0f;
    // Equal ends 5 and 5 become 4.999 and 5.
    range.x = std::min(range.x, range.y - 0.001f);
}
