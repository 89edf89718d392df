// How many particles a system emits per step: a rate per second of system
// time or per unit the emitter moved, plus up to four bursts at fixed times
// of the cycle.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleSystemModule.h"

#include <cstdint>

struct SubEmitterEmissionData;

class EmissionModule : public ParticleSystemModule
{
public:
    enum { kMaxBursts = 4 };
    enum Type { kEmissionTypeTime = 0, kEmissionTypeDistance = 1 };

    EmissionModule() : ParticleSystemModule(true)
    {
        for (int i = 0; i < kMaxBursts; ++i)
        {
            burstTimes[i] = 0.0f;
            burstCounts[i] = 30;
        }
    }

    // Whole particles owed over [t0, t1] (rateCount) and those plus the
    // bursts due (count); timing holds the interval and the carried fraction.
    static void Emit(float timing[2], uint32_t& count, uint32_t& rateCount, const Vector3f& emitterVelocity,
        int type, const MinMaxCurve& rate, const float* burstTimes, const uint16_t* burstCounts, int burstCount,
        float t0, float t1, float dt, float lengthInSec);
    void Emit(float timing[2], uint32_t& count, uint32_t& rateCount, const Vector3f& emitterVelocity, float t0,
        float t1, float dt, float lengthInSec) const
    {
        Emit(timing, count, rateCount, emitterVelocity, type, rate, burstTimes, burstCounts, burstCount, t0, t1, dt,
            lengthInSec);
    }
    static uint32_t AccumulateBursts(const float* burstTimes, const uint16_t* burstCounts, int burstCount,
        float from, float to);
    uint32_t AccumulateBursts(float from, float to) const
    {
        return AccumulateBursts(burstTimes, burstCounts, burstCount, from, to);
    }
    void CheckConsistency();
    // The settings a parent's sub-emitter table copies.
    void FillEmissionData(SubEmitterEmissionData& data) const;
    bool IsDistanceType() const { return type != kEmissionTypeTime; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferEnabled(transfer);
        transfer.Transfer(type, "m_Type");
        transfer.Transfer(rate, "rate");
        transfer.Transfer(burstCounts[0], "cnt0");
        transfer.Transfer(burstCounts[1], "cnt1");
        transfer.Transfer(burstCounts[2], "cnt2");
        transfer.Transfer(burstCounts[3], "cnt3");
        transfer.Transfer(burstTimes[0], "time0");
        transfer.Transfer(burstTimes[1], "time1");
        transfer.Transfer(burstTimes[2], "time2");
        transfer.Transfer(burstTimes[3], "time3");
        transfer.Transfer(burstCount, "m_BurstCount");
        transfer.Align();
    }

    int32_t type = kEmissionTypeTime;
    MinMaxCurve rate;
    float burstTimes[kMaxBursts];
    uint16_t burstCounts[kMaxBursts];
    uint8_t burstCount = 0;

    static const char* GetTypeString() { return "EmissionModule"; }
};
