/*
 * Emit turns a step of system time, or the distance moved in it, into a whole number of particles
 * and keeps the remainder in timing[1] for the next call, so the caller must hand back the same
 * timing array each step. In time mode it then adds the bursts whose times fall inside the step.
 * CheckConsistency cleans the settings that feed this.
 */
#include "Runtime/Particles/EmissionModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>
#include <cmath>

uint32_t EmissionModule::AccumulateBursts(const float* burstTimes, const uint16_t* burstCounts, int burstCount,
    float from, float to)
{
    uint32_t sum = 0;
    const int n = std::clamp(burstCount, 0, int(kMaxBursts));
    for (int i = 0; i < n; ++i)
    {
        // Half-open, so a burst exactly on a step boundary fires in the later step and not in
        // both.
        if (from <= burstTimes[i] && burstTimes[i] < to)
            sum += burstCounts[i];
    }
    return sum;
}

void EmissionModule::Emit(float timing[2], uint32_t& count, uint32_t& rateCount, const Vector3f& emitterVelocity,
    int type, const MinMaxCurve& rate, const float* burstTimes, const uint16_t* burstCounts, int burstCount,
    float t0, float t1, float dt, float lengthInSec)
{
    float owed;
    const float a = std::max(t0, 0.0f);
    const float b = std::max(t1, 0.0f);
    const bool timeMode = type == kEmissionTypeTime;
    if (timeMode)
    {
        // An end before the start means the cycle wrapped. With length 5, a 4.9, b 0.1 and a
        // steady rate of 10, the two pieces owe 1 each, 2 in all.
        if (b >= a)
            owed = (b - a) * std::max(rate.Evaluate(b / lengthInSec, 1.0f), 0.0f);
        else
            owed = b * std::max(rate.Evaluate(b / lengthInSec, 1.0f), 0.0f) +
                (lengthInSec - a) * std::max(rate.Evaluate(1.0f, 1.0f), 0.0f);
    }
    else
    {
        owed = Magnitude(emitterVelocity) * dt * std::max(rate.Evaluate(t1 / lengthInSec, 1.0f), 0.0f);
    }
    // NaN would otherwise enter the carried fraction and persist through later steps.
    if (!(owed == owed))
        owed = 0.0f;
    timing[0] = owed >= 1e-4f ? 1.0f / owed : 1.0f;
    // Counts saturate at the per-system limit: no step owes more than a
    // system may hold.
    const float total = std::min(owed + timing[1], float(kParticleSystemParticleLimit));
    rateCount = SaturatingFloatToCount(total, kParticleSystemParticleLimit);
    // Owing 2.3 with 0.4 carried totals 2.7: 2 particles now and 0.7 kept.
    timing[1] = total - float(rateCount);
    count = rateCount;
    if (timeMode)
    {
        if (b >= a)
            count += AccumulateBursts(burstTimes, burstCounts, burstCount, a, b);
        else
        {
            count += AccumulateBursts(burstTimes, burstCounts, burstCount, 0.0f, b);
            // The small excess lets a burst set exactly at the cycle's end fire before the wrap.
            count += AccumulateBursts(burstTimes, burstCounts, burstCount, a, lengthInSec + 1e-4f);
        }
    }
}

void EmissionModule::CheckConsistency()
{
    rate.scalar = std::max(0.0f, rate.scalar == rate.scalar ? rate.scalar : 0.0f);
    rate.isOptimized = rate.BuildCurves();
    // Four bursts are all the settings hold: a larger stored count would
    // reach past them.
    burstCount = std::min<uint8_t>(burstCount, kMaxBursts);
    for (int i = 0; i < burstCount; ++i)
        burstTimes[i] = std::max(0.0f, burstTimes[i] == burstTimes[i] ? burstTimes[i] : 0.0f);
}

void EmissionModule::FillEmissionData(SubEmitterEmissionData& data) const
{
    data.type = type;
    data.rate = rate;
    for (int i = 0; i < kMaxBursts; ++i)
    {
        data.burstTimes[i] = burstTimes[i];
        data.burstCounts[i] = burstCounts[i];
    }
    // Clamped here as well, so the copy stays within its four slots even if CheckConsistency has
    // not run.
    data.burstCount = std::min<uint8_t>(burstCount, kMaxBursts);
}
