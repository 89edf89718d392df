// A numeric particle setting: a constant, a curve over normalised time, or
// a random pick between two curves or two constants, all scaled by one
// multiplier. Curves of up to three keys spanning 0..1 also get a
// two-segment polynomial form (scalar folded in) that hot loops evaluate;
// the general form of up to eight segments serves bounds and closed-form
// simulation.
#pragma once

#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <utility>
#include <vector>

// A curve's stored form: its keys ("Keyframe": time, value, inSlope,
// outSlope) and its two wrap modes.
struct StoredParticleKeyframe
{
    static const char* GetTypeString() { return "Keyframe"; }
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
        transfer.Transfer(inSlope, "inSlope");
        transfer.Transfer(outSlope, "outSlope");
    }
};

struct StoredParticleCurve
{
    static const char* GetTypeString() { return "AnimationCurve"; }
    std::vector<StoredParticleKeyframe> m_Curve;
    int m_PreInfinity = kInternalWrapModeClamp;
    int m_PostInfinity = kInternalWrapModeClamp;

    StoredParticleCurve() = default;
    explicit StoredParticleCurve(const AnimationCurve& curve);
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Curve, "m_Curve");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    }
    // Keys that are not finite are dropped; wrap modes outside 0..2 clamp.
    void BuildInto(AnimationCurve& curve) const;
};

struct OptimizedPolynomialCurve
{
    // Per segment: cubic, quadratic, linear, constant.
    float segments[2][4] = {};
    float timeValue = 1.0f;
    float velocityValue = 0.0f;

    bool BuildOptimizedCurve(const AnimationCurve& curve, float scale);
    float Evaluate(float x) const
    {
        const int s = x <= timeValue ? 0 : 1;
        const float u = s == 0 ? x : x - timeValue;
        const float* c = segments[s];
        return ((c[0] * u + c[1]) * u + c[2]) * u + c[3];
    }
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegrated(float x) const;
    float EvaluateDoubleIntegrated(float x) const;
    // The range over x in [0, 1] of the first integral of this (not yet
    // integrated) curve, from its value 0 at x = 0.
    std::pair<float, float> FindMinMaxIntegrated() const;
};

struct PolynomialCurve
{
    enum { kMaxSegments = 8 };
    float segments[kMaxSegments][4] = {};
    float integrationCache[kMaxSegments] = {};
    float doubleIntegrationCache[kMaxSegments] = {};
    float times[kMaxSegments] = {};
    int segmentCount = 1;

    bool BuildCurve(const AnimationCurve& curve, float scale);
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegrated(float x) const;
    float EvaluateDoubleIntegrated(float x) const;
    // The segment holding x and its start time.
    int FindSegment(float x, float& start) const;
    // As for the two-segment form, over this curve's segments.
    std::pair<float, float> FindMinMaxIntegrated() const;
};

// The range of one curve's values: the first key, every segment's end and
// every interior extremum.
std::pair<float, float> FindCurveMinMax(const AnimationCurve& curve);

class MinMaxCurve
{
public:
    enum Mode : int16_t
    {
        kConstant = 0,
        kCurve = 1,
        kRandomBetweenCurves = 2,
        kRandomBetweenConstants = 3,
    };

    MinMaxCurve();

    float Evaluate(float x, float r) const;
    bool BuildCurves();
    void BuildGenericCurves(PolynomialCurve& max, PolynomialCurve& min) const;
    bool IsValidForGenericCurves() const;
    std::pair<float, float> FindMinMax() const;
    // The range over [0, 1] of the first integral of the value, joining both
    // curves.
    std::pair<float, float> FindMinMaxIntegrated() const;
    // The first integral from 0 to x, blended between the two curves by r.
    float EvaluateIntegrated(float x, float r) const;
    // The second integral from 0 to x, blended the same way.
    float EvaluateDoubleIntegrated(float x, float r) const;
    // The range of the second integral sampled at x = 0.05, 0.10 ... 1.00
    // (and 0), joining both curves.
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;

    float GetScalar() const { return scalar; }
    // Stores the multiplier and rebuilds the polynomial forms (their
    // validity flag stays as it was).
    void SetScalar(float value)
    {
        scalar = value;
        BuildCurves();
    }
    int GetMode() const { return minMaxState; }
    bool UsesTwoCurves() const { return minMaxState == kRandomBetweenCurves || minMaxState == kRandomBetweenConstants; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    OptimizedPolynomialCurve polyMax;
    OptimizedPolynomialCurve polyMin;
    float scalar = 1.0f;
    int16_t minMaxState = kConstant;
    bool isOptimized = false;
    AnimationCurve maxCurve;
    AnimationCurve minCurve;

    static const char* GetTypeString() { return "MinMaxCurve"; }
};

template<class TransferFunction>
void MinMaxCurve::Transfer(TransferFunction& transfer)
{
    StoredParticleCurve storedMax(maxCurve);
    StoredParticleCurve storedMin(minCurve);
    transfer.Transfer(scalar, "scalar");
    transfer.Transfer(storedMax, "maxCurve");
    transfer.Transfer(storedMin, "minCurve");
    transfer.Transfer(minMaxState, "minMaxState");
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
    {
        storedMax.BuildInto(maxCurve);
        storedMin.BuildInto(minCurve);
        // A mode outside the four is outside input: the constant.
        if (minMaxState < kConstant || minMaxState > kRandomBetweenConstants)
            minMaxState = kConstant;
        if (!(scalar == scalar))
            scalar = 0.0f;
        isOptimized = BuildCurves();
    }
}
