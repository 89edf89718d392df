/*
 * Applies the rotation curves, by age or by speed. Both Update methods add to rotationalSpeed over
 * first up to but not including end, so their effects sum, while UpdateProcedural adds a finished
 * angle to rotation. The random value comes from the particle's own seed, so it stays the same
 * from frame to frame.
 */
#include "Runtime/Particles/RotationModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/RotationBySpeedModule.h"

#include <algorithm>

float IntegrateMinMaxCurve(const MinMaxCurve& curve, float a, float r)
{
    return curve.EvaluateIntegrated(a, r);
}

void RotationModule::Update(ParticleSystemParticles& particles, size_t first, size_t end) const
{
    if (!particles.usesRotationalSpeed)
        return;
    if (curve.GetMode() == MinMaxCurve::kConstant)
    {
        for (size_t i = first; i < end; ++i)
            particles.rotationalSpeed[i] += curve.scalar;
        return;
    }
    for (size_t i = first; i < end; ++i)
    {
        const float r = RandomFromSeed(particles.randomSeed[i] + kRandomConstant);
        particles.rotationalSpeed[i] += curve.Evaluate(particles.GetNormalizedAge(i), r);
    }
}

void RotationModule::UpdateProcedural(ParticleSystemParticles& particles) const
{
    const size_t count = particles.GetParticleCount();
    for (size_t i = 0; i < count; ++i)
    {
        const float r = RandomFromSeed(particles.randomSeed[i] + kRandomConstant);
        // The integral runs over normalized age, so the start lifetime scales it to seconds: a
        // constant 2 up to age 0.5 gives 1, and a lifetime of 4 makes that 4.
        particles.rotation[i] += particles.startLifetime[i] * IntegrateMinMaxCurve(curve, particles.GetNormalizedAge(i), r);
    }
}

void RotationBySpeedModule::Update(ParticleSystemParticles& particles, size_t first, size_t end) const
{
    if (!particles.usesRotationalSpeed)
        return;
    if (curve.GetMode() == MinMaxCurve::kConstant)
    {
        for (size_t i = first; i < end; ++i)
            particles.rotationalSpeed[i] += curve.scalar;
        return;
    }
    // Maps the range to 0 to 1: for 2 to 6, scale is 0.25 and offset -0.5, so speed 4 gives 0.5.
    // CheckConsistency keeps the divisor from being zero.
    const float scale = 1.0f / (range.y - range.x);
    const float offset = -range.x * scale;
    for (size_t i = first; i < end; ++i)
    {
        const float speed = Magnitude(particles.velocity[i] + particles.animatedVelocity[i]);
        const float v = speed * scale + offset;
        const float s = v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
        const float r = RandomFromSeed(particles.randomSeed[i] + kRandomConstant);
        particles.rotationalSpeed[i] += curve.Evaluate(s, r);
    }
}

void RotationBySpeedModule::CheckConsistency()
{
    // Only NaN differs from itself. Both ends are repaired before the last line, which lifts
    // range.y above range.x: 3 and 1 become 3 and 3.001.
    if (!(range.x == range.x))
        range.x = 0.0f;
    if (!(range.y == range.y))
        range.y = 1.0f;
    range.y = std::max(range.y, range.x + 0.001f);
}
