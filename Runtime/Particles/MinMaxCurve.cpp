/*
 * Evaluates a scaled curve, constant or random blend of two, together with its first and second
 * integrals and their ranges over ages 0 to 1. Curves are turned into cubic pieces, highest power
 * first, in time counted from the start of the piece. Short curves use a ready two-piece form;
 * others are built into the generic form on demand. The scalar is multiplied in when pieces are
 * built, so a change of scalar or keys needs BuildCurves again. Integrating rewrites the
 * coefficients in place, so it is done once, on a copy, before the matching evaluation.
 */
#include "Runtime/Particles/MinMaxCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

StoredParticleCurve::StoredParticleCurve(const AnimationCurve& curve)
{
    m_Curve.reserve(curve.GetKeyCount());
    for (const Keyframe& k : curve.GetKeys())
        m_Curve.push_back(StoredParticleKeyframe{k.time, k.value, k.inSlope, k.outSlope});
    m_PreInfinity = curve.GetPreInfinityInternal();
    m_PostInfinity = curve.GetPostInfinityInternal();
}

void StoredParticleCurve::BuildInto(AnimationCurve& curve) const
{
    std::vector<Keyframe> keys;
    keys.reserve(m_Curve.size());
    for (const StoredParticleKeyframe& k : m_Curve)
    {
        // One field that is infinite or NaN drops the whole key, so the rebuilt curve can have
        // fewer keys than the stored one.
        if (std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inSlope) && std::isfinite(k.outSlope))
            keys.emplace_back(k.time, k.value, k.inSlope, k.outSlope);
    }
    curve.SetKeys(keys);
    // The stored modes are plain integers, brought into 0 to 2 before the curve takes them.
    curve.SetInternalWrapModes(std::clamp(m_PreInfinity, 0, 2), std::clamp(m_PostInfinity, 0, 2));
    curve.InvalidateCache();
}

// Succeeds for at most three keys, where two or three must run from 0 to 1 within 0.0001. On
// failure it returns before touching the pieces, so they still hold the earlier build and the
// result must be checked.
bool OptimizedPolynomialCurve::BuildOptimizedCurve(const AnimationCurve& curve, float scale)
{
    const int n = curve.GetKeyCount();
    const bool qualifies = n < 2 ||
        (n <= 3 && std::fabs(curve.GetKey(0).time) <= 0.0001f && std::fabs(curve.GetKey(n - 1).time - 1.0f) <= 0.0001f);
    if (!qualifies)
        return false;
    for (auto& segment : segments)
        for (float& c : segment)
            c = 0.0f;
    timeValue = 1.0f;
    if (n == 0)
        return true;
    if (n == 1)
    {
        // A single key is a constant whatever its time, so both pieces get its value.
        segments[0][3] = segments[1][3] = curve.GetKey(0).value * scale;
        return true;
    }
    curve.GetSegmentCubic(0, 1, segments[0]);
    if (n == 3)
    {
        curve.GetSegmentCubic(1, 2, segments[1]);
        timeValue = curve.GetKey(1).time;
    }
    else
    {
        // With two keys timeValue stays 1. For ages up to 1 the integrals then give the second
        // piece a length of 0, and the copy adds nothing.
        for (int i = 0; i < 4; ++i)
            segments[1][i] = segments[0][i];
    }
    for (auto& segment : segments)
        for (float& c : segment)
            c *= scale;
    return true;
}

void OptimizedPolynomialCurve::Integrate()
{
    for (auto& s : segments)
    {
        s[0] /= 4.0f;
        s[1] /= 3.0f;
        s[2] /= 2.0f;
    }
}

void OptimizedPolynomialCurve::DoubleIntegrate()
{
    const float* c = segments[0];
    const float u = timeValue;
    // The single integral over the first piece, which the second piece starts from. It needs the
    // plain coefficients, so it comes before the divisions, and Integrate must not have run on
    // this object.
    velocityValue = u * (c[3] + u * (c[2] / 2.0f + u * (c[1] / 3.0f + u * (c[0] / 4.0f))));
    for (auto& s : segments)
    {
        // The divisors are those of integrating twice: 4 * 5, 3 * 4, 2 * 3 and 1 * 2.
        s[0] /= 20.0f;
        s[1] /= 12.0f;
        s[2] /= 6.0f;
        s[3] /= 2.0f;
    }
}

float OptimizedPolynomialCurve::EvaluateIntegrated(float x) const
{
    auto part = [](const float* c, float u) { return u * (c[3] + u * (c[2] + u * (c[1] + u * c[0]))); };
    // The age is split between the pieces: 0.7 with timeValue 0.4 takes all 0.4 of the first and
    // 0.3 of the second. No sum has to be stored, since the first piece is evaluated at its end.
    const float first = std::min(x, timeValue);
    const float second = std::max(0.0f, x - timeValue);
    return part(segments[0], first) + part(segments[1], second);
}

float OptimizedPolynomialCurve::EvaluateDoubleIntegrated(float x) const
{
    auto part = [](const float* c, float u) { return u * u * (c[0] * u * u * u + c[1] * u * u + c[2] * u + c[3]); };
    const float first = std::min(x, timeValue);
    const float second = std::max(0.0f, x - timeValue);
    // The last term carries the first integral reached at timeValue through the second piece. For
    // a constant 2 split at 0.5, age 1 gives 0.25 + 0.25 + 1 * 0.5 = 1, which is half of 2 times 1
    // squared.
    return part(segments[0], first) + part(segments[1], second) + velocityValue * second;
}

// Cuts the curve into pieces that cover ages 0 to 1, holding the first and last key's value
// outside the keys. Keys at 0.2 and 0.6 give three pieces ending at 0.2, 0.6 and 1.01. When the
// pieces run out it returns false, with the last one stored stretched to the end.
bool PolynomialCurve::BuildCurve(const AnimationCurve& curve, float scale)
{
    for (auto& s : segments)
        for (float& c : s)
            c = 0.0f;
    for (int i = 0; i < kMaxSegments; ++i)
        times[i] = integrationCache[i] = doubleIntegrationCache[i] = 0.0f;
    segmentCount = 1;
    // The last end lies a little past 1, so an age that rounding has pushed just above 1 still
    // finds a piece.
    times[0] = 1.01f;
    const int n = curve.GetKeyCount();
    if (n == 0)
        return true;
    if (n == 1)
    {
        segments[0][3] = curve.GetKey(0).value * scale;
        return true;
    }
    int count = 0;
    auto add = [&](const float coeff[4], float end) {
        if (count >= kMaxSegments)
            return false;
        for (int i = 0; i < 4; ++i)
            segments[count][i] = coeff[i];
        times[count] = end;
        ++count;
        return true;
    };
    bool fits = true;
    if (curve.GetKey(0).time != 0.0f)
    {
        const float constant[4] = {0, 0, 0, curve.GetKey(0).value};
        fits = add(constant, curve.GetKey(0).time) && fits;
    }
    for (int k = 0; k + 1 < n && fits; ++k)
    {
        float coeff[4];
        curve.GetSegmentCubic(k, k + 1, coeff);
        fits = add(coeff, curve.GetKey(k + 1).time);
    }
    if (fits && curve.GetKey(n - 1).time != 1.0f)
    {
        const float constant[4] = {0, 0, 0, curve.GetKey(n - 1).value};
        fits = add(constant, 1.01f);
    }
    segmentCount = std::max(1, count);
    // Also covers a last key at exactly 1 and a curve that was cut short.
    times[segmentCount - 1] = 1.01f;
    for (int s = 0; s < segmentCount; ++s)
        for (float& c : segments[s])
            c *= scale;
    return fits;
}

// Each entry of times is the end of a piece, and its start is the end before it. With ends 0.3 and
// 1.01, age 0.5 gives piece 1 and start 0.3; an age equal to an end belongs to the earlier piece.
int PolynomialCurve::FindSegment(float x, float& start) const
{
    start = 0.0f;
    for (int i = 0; i < segmentCount; ++i)
    {
        if (x <= times[i])
            return i;
        start = times[i];
    }
    return -1;
}

void PolynomialCurve::Integrate()
{
    float start = 0.0f;
    integrationCache[0] = 0.0f;
    for (int i = 0; i < segmentCount; ++i)
    {
        const float* c = segments[i];
        const float d = times[i] - start;
        if (i + 1 < segmentCount)
            integrationCache[i + 1] = integrationCache[i] + d * (c[3] + d * (c[2] / 2 + d * (c[1] / 3 + d * (c[0] / 4))));
        start = times[i];
    }
    // A separate pass after the cache is filled, because the sums above use the plain
    // coefficients.
    for (int i = 0; i < segmentCount; ++i)
    {
        segments[i][0] /= 4.0f;
        segments[i][1] /= 3.0f;
        segments[i][2] /= 2.0f;
    }
}

void PolynomialCurve::DoubleIntegrate()
{
    // Run for its integrationCache, so this method too expects the plain coefficients and must not
    // follow a call of Integrate.
    Integrate();
    // Back from the single integral's coefficients to the double's.
    for (int i = 0; i < segmentCount; ++i)
    {
        // Multiplying by 4 undoes the division in Integrate, leaving the plain coefficient over
        // 20.
        segments[i][0] = segments[i][0] * 4.0f / 20.0f;
        segments[i][1] = segments[i][1] * 3.0f / 12.0f;
        segments[i][2] = segments[i][2] * 2.0f / 6.0f;
        segments[i][3] = segments[i][3] / 2.0f;
    }
    float start = 0.0f;
    doubleIntegrationCache[0] = 0.0f;
    for (int i = 0; i + 1 < segmentCount; ++i)
    {
        const float* c = segments[i];
        const float d = times[i] - start;
        // Each piece adds the first integral at its start times its length, plus its own double
        // integral. For 1 up to 0.4 and then 3 the second entry is 0.08, and age 0.5 gives 0.08 +
        // 0.1 * 0.4 + 0.01 * 1.5 = 0.135.
        doubleIntegrationCache[i + 1] =
            doubleIntegrationCache[i] + integrationCache[i] * d + d * d * (c[3] + d * (c[2] + d * (c[1] + d * c[0])));
        start = times[i];
    }
}

float PolynomialCurve::EvaluateIntegrated(float x) const
{
    float start;
    const int i = FindSegment(x, start);
    if (i < 0)
        return 1.0f;
    const float u = x - start;
    const float* c = segments[i];
    return integrationCache[i] + u * (c[3] + u * (c[2] + u * (c[1] + u * c[0])));
}

float PolynomialCurve::EvaluateDoubleIntegrated(float x) const
{
    float start;
    const int i = FindSegment(x, start);
    if (i < 0)
        return 1.0f;
    const float u = x - start;
    const float* c = segments[i];
    return doubleIntegrationCache[i] + u * integrationCache[i] + u * u * (c[3] + u * (c[2] + u * (c[1] + u * c[0])));
}

// Looks at the keys and at the points between them where the slope is zero. The wrap modes play no
// part.
std::pair<float, float> FindCurveMinMax(const AnimationCurve& curve)
{
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    auto take = [&](float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    const int n = curve.GetKeyCount();
    // This reversed range is neutral when joined with another: min and max then return the other
    // curve's ends.
    if (n == 0)
        return {lo, hi};
    take(curve.GetKey(0).value);
    for (int k = 0; k + 1 < n; ++k)
    {
        float c[4];
        curve.GetSegmentCubic(k, k + 1, c);
        const float length = curve.GetKey(k + 1).time - curve.GetKey(k).time;
        auto at = [&](float t) { return ((c[0] * t + c[1]) * t + c[2]) * t + c[3]; };
        take(at(length));
        // Roots of 3a t^2 + 2b t + c = 0 inside the segment.
        const double a = 3.0 * c[0], b = 2.0 * c[1], cc = c[2];
        // Without a cubic term the slope is a line with one root. For coefficients 0, -4, 4, 0
        // over length 1 it is at 4 / 8 = 0.5, where the value is 1 although both ends are 0. With
        // no quadratic term either, the ends are enough.
        if (std::fabs(a) < 1e-9)
        {
            if (std::fabs(b) > 1e-9)
            {
                const double t = -cc / b;
                if (t >= 0 && t < length)
                    take(at(float(t)));
            }
        }
        else
        {
            const double disc = b * b - 4 * a * cc;
            if (disc >= 0)
            {
                const double s = std::sqrt(disc);
                for (double t : {(-b + s) / (2 * a), (-b - s) / (2 * a)})
                    if (t >= 0 && t < length)
                        take(at(float(t)));
            }
        }
    }
    return {lo, hi};
}

namespace
{
// Two keys at 0 and 1 satisfy the conditions of the optimized form.
AnimationCurve MakeFlatCurve(float value)
{
    AnimationCurve curve;
    curve.SetKeys({Keyframe(0.0f, value, 0.0f, 0.0f), Keyframe(1.0f, value, 0.0f, 0.0f)});
    curve.SetInternalWrapModes(kInternalWrapModeClamp, kInternalWrapModeClamp);
    return curve;
}

float FirstKeyValue(const AnimationCurve& curve)
{
    return curve.GetKeyCount() > 0 ? curve.GetKey(0).value : 0.0f;
}
}

MinMaxCurve::MinMaxCurve() : maxCurve(MakeFlatCurve(1.0f)), minCurve(MakeFlatCurve(0.0f)) {}

// r weighs the two curves, 0 giving the minimum and 1 the maximum.
float MinMaxCurve::Evaluate(float x, float r) const
{
    switch (minMaxState)
    {
    case kCurve:
    case kRandomBetweenCurves:
        // No scalar here, since the polynomials already contain it. For a single curve BuildCurves
        // makes both from maxCurve, so r has no effect on the shape.
        if (isOptimized)
            return (1.0f - r) * polyMin.Evaluate(x) + r * polyMax.Evaluate(x);
        if (minMaxState == kCurve)
            return (maxCurve.GetKeyCount() > 0 ? maxCurve.EvaluateWithoutCache(x) : 0.0f) * scalar;
        {
            const float a = minCurve.GetKeyCount() > 0 ? minCurve.EvaluateWithoutCache(x) : 0.0f;
            const float b = maxCurve.GetKeyCount() > 0 ? maxCurve.EvaluateWithoutCache(x) : 0.0f;
            return (a * (1.0f - r) + b * r) * scalar;
        }
    case kRandomBetweenConstants:
        // The first keys hold the two constants. Values 1 and 3 with scalar 2 and r = 0.25 give
        // (0.75 + 0.75) * 2 = 3.
        return (FirstKeyValue(minCurve) * (1.0f - r) + FirstKeyValue(maxCurve) * r) * scalar;
    default:
        return scalar;
    }
}

bool MinMaxCurve::BuildCurves()
{
    // Each curve is built even if the other fails. The result belongs in isOptimized, which the
    // evaluations read to choose the form.
    const bool maxOk = polyMax.BuildOptimizedCurve(maxCurve, scalar);
    const bool minOk = polyMin.BuildOptimizedCurve(UsesTwoCurves() ? minCurve : maxCurve, scalar);
    return maxOk && minOk;
}

// Whether the curves fitted is not reported here; IsValidForGenericCurves answers that.
void MinMaxCurve::BuildGenericCurves(PolynomialCurve& max, PolynomialCurve& min) const
{
    max.BuildCurve(maxCurve, scalar);
    min.BuildCurve(UsesTwoCurves() ? minCurve : maxCurve, scalar);
}

namespace
{
bool FitsGenericForm(const AnimationCurve& curve)
{
    const int n = curve.GetKeyCount();
    if (n == 0)
        return true;
    // Counts the pieces BuildCurve makes for two or more keys: one between neighbours, plus one
    // for a hold before the first key or after the last. Keys at 0, 0.5 and 1 need 3 - 1 = 2;
    // starting at 0.1 instead needs 3.
    int segments = n;
    if (curve.GetKey(n - 1).time != 1.0f)
        ++segments;
    if (curve.GetKey(0).time == 0.0f)
        --segments;
    return segments <= PolynomialCurve::kMaxSegments;
}
}

bool MinMaxCurve::IsValidForGenericCurves() const
{
    return FitsGenericForm(maxCurve) && (!UsesTwoCurves() || FitsGenericForm(minCurve));
}

std::pair<float, float> MinMaxCurve::FindMinMax() const
{
    std::pair<float, float> range = FindCurveMinMax(maxCurve);
    if (UsesTwoCurves())
    {
        const std::pair<float, float> other = FindCurveMinMax(minCurve);
        range.first = std::min(range.first, other.first);
        range.second = std::max(range.second, other.second);
    }
    float a = range.first * scalar;
    float b = range.second * scalar;
    // A negative scalar turns the range around: 0 to 1 times -2 gives 0 and -2, which are swapped.
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

namespace
{
// Real roots of a t^3 + b t^2 + c t + d in double precision: the quadratic
// formula when the cubic term is below 0.0001, the linear one when the
// quadratic term is below 0.00001 as well.
int SolveCubic(double a, double b, double c, double d, double roots[3])
{
    if (std::fabs(a) < 0.0001)
    {
        if (std::fabs(b) < 0.00001)
        {
            // A constant either has no root or is zero throughout, and neither gives a single
            // point to report.
            if (c == 0.0)
                return 0;
            roots[0] = -d / c;
            return 1;
        }
        const double disc = c * c - 4.0 * b * d;
        if (disc < 0.0)
            return 0;
        const double s = std::sqrt(disc);
        roots[0] = (-c + s) / (2.0 * b);
        roots[1] = (-c - s) / (2.0 * b);
        return 2;
    }
    const double A = b / a, B = c / a, C = d / a;
    const double q = (3.0 * B - A * A) / 9.0;
    const double r = (9.0 * A * B - 27.0 * C - 2.0 * A * A * A) / 54.0;
    // A positive discriminant means one real root, found with cube roots; otherwise there are
    // three, counted with repeats, found with cosines. For roots 0, 0.5 and 1 (coefficients 1,
    // -1.5, 0.5, 0), r is 0 and theta a quarter turn, and the cosines give 1, 0 and 0.5.
    const double disc = q * q * q + r * r;
    if (disc > 0.0)
    {
        const double s = std::cbrt(r + std::sqrt(disc));
        const double t = std::cbrt(r - std::sqrt(disc));
        roots[0] = -A / 3.0 + s + t;
        return 1;
    }
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. If q is 0
    // here then r is 0 too, and the three roots coincide at -A / 3.
    const double theta = q < 0.0 ? std::acos(std::clamp(r / std::sqrt(-q * q * q), -1.0, 1.0)) : 0.0;
    const double m = 2.0 * std::sqrt(std::max(0.0, -q));
    roots[0] = m * std::cos(theta / 3.0) - A / 3.0;
    roots[1] = m * std::cos((theta + 2.0 * 3.14159265358979323846) / 3.0) - A / 3.0;
    roots[2] = m * std::cos((theta + 4.0 * 3.14159265358979323846) / 3.0) - A / 3.0;
    return 3;
}

// Takes in the integral at each segment's end and at the roots of the
// segment's cubic inside it. integral(x) gives the integral at x; the
// segments are (start, end, cubic).
template<class Integral>
void TakeSegment(std::pair<float, float>& range, const float* cubic, float start, float end, Integral integral)
{
    auto take = [&](float v) {
        range.first = std::min(range.first, v);
        range.second = std::max(range.second, v);
    };
    // The curve is the slope of its integral, so the integral can turn only where the curve is
    // zero. The cubic must therefore be the plain one, while integral works on integrated
    // coefficients.
    take(integral(end));
    double roots[3];
    const int n = SolveCubic(cubic[0], cubic[1], cubic[2], cubic[3], roots);
    for (int i = 0; i < n; ++i)
    {
        // Roots are measured from the start of the piece and are moved to the curve's own time
        // before the integral is asked.
        const double x = start + roots[i];
        if (roots[i] > 0.0 && x < end)
            take(integral(static_cast<float>(x)));
    }
}
}

std::pair<float, float> OptimizedPolynomialCurve::FindMinMaxIntegrated() const
{
    // The copy gives the values while this object keeps the plain coefficients for the roots.
    OptimizedPolynomialCurve integrated = *this;
    integrated.Integrate();
    // The integral is 0 at age 0, so zero belongs to the range.
    std::pair<float, float> range {0.0f, 0.0f};
    auto at = [&](float x) { return integrated.EvaluateIntegrated(x); };
    TakeSegment(range, segments[0], 0.0f, std::min(timeValue, 1.0f), at);
    if (timeValue < 1.0f)
        TakeSegment(range, segments[1], timeValue, 1.0f, at);
    return range;
}

std::pair<float, float> PolynomialCurve::FindMinMaxIntegrated() const
{
    PolynomialCurve integrated = *this;
    integrated.Integrate();
    std::pair<float, float> range {0.0f, 0.0f};
    auto at = [&](float x) { return integrated.EvaluateIntegrated(x); };
    float start = 0.0f;
    for (int i = 0; i < segmentCount; ++i)
    {
        // The last piece ends at 1.01; without this cap the range would take in ages beyond the
        // end of life.
        const float end = std::min(times[i], 1.0f);
        if (end > start)
            TakeSegment(range, segments[i], start, end, at);
        start = times[i];
        if (start >= 1.0f)
            break;
    }
    return range;
}

std::pair<float, float> MinMaxCurve::FindMinMaxIntegrated() const
{
    auto join = [](std::pair<float, float> a, std::pair<float, float> b) {
        return std::make_pair(std::min(a.first, b.first), std::max(a.second, b.second));
    };
    // The integral of a constant runs straight from 0 to v over the life, so -2 gives the range -2
    // to 0.
    auto constant = [](float v) { return std::make_pair(std::min(0.0f, v), std::max(0.0f, v)); };
    switch (minMaxState)
    {
    case kConstant:
        return constant(scalar);
    case kRandomBetweenConstants:
        return join(constant(FirstKeyValue(minCurve) * scalar), constant(FirstKeyValue(maxCurve) * scalar));
    default:
        break;
    }
    // A blend lies between its two curves for r from 0 to 1, so joining their ranges covers it.
    if (isOptimized)
        return join(polyMin.FindMinMaxIntegrated(), polyMax.FindMinMaxIntegrated());
    PolynomialCurve max, min;
    BuildGenericCurves(max, min);
    return join(min.FindMinMaxIntegrated(), max.FindMinMaxIntegrated());
}

float MinMaxCurve::EvaluateIntegrated(float x, float r) const
{
    switch (minMaxState)
    {
    case kConstant:
        // x is a normalised age, so callers multiply by the lifetime to get a change in real time.
        return scalar * x;
    case kRandomBetweenConstants:
        return (FirstKeyValue(minCurve) * (1.0f - r) + FirstKeyValue(maxCurve) * r) * scalar * x;
    default:
        break;
    }
    if (isOptimized)
    {
        // Copies, because Evaluate still needs the members in their plain form. The generic path
        // below builds its curves afresh on each call, which costs more per particle.
        OptimizedPolynomialCurve max = polyMax;
        OptimizedPolynomialCurve min = polyMin;
        max.Integrate();
        min.Integrate();
        return (1.0f - r) * min.EvaluateIntegrated(x) + r * max.EvaluateIntegrated(x);
    }
    PolynomialCurve max, min;
    BuildGenericCurves(max, min);
    max.Integrate();
    min.Integrate();
    return (1.0f - r) * min.EvaluateIntegrated(x) + r * max.EvaluateIntegrated(x);
}

float MinMaxCurve::EvaluateDoubleIntegrated(float x, float r) const
{
    switch (minMaxState)
    {
    case kConstant:
        // Half of x squared is the double integral of 1: scalar 4 at age 0.5 gives 0.5. Callers
        // multiply by the lifetime squared.
        return scalar * 0.5f * x * x;
    case kRandomBetweenConstants:
        return (FirstKeyValue(minCurve) * (1.0f - r) + FirstKeyValue(maxCurve) * r) * scalar * 0.5f * x * x;
    default:
        break;
    }
    if (isOptimized)
    {
        OptimizedPolynomialCurve max = polyMax;
        OptimizedPolynomialCurve min = polyMin;
        max.DoubleIntegrate();
        min.DoubleIntegrate();
        return (1.0f - r) * min.EvaluateDoubleIntegrated(x) + r * max.EvaluateDoubleIntegrated(x);
    }
    PolynomialCurve max, min;
    BuildGenericCurves(max, min);
    max.DoubleIntegrate();
    min.DoubleIntegrate();
    return (1.0f - r) * min.EvaluateDoubleIntegrated(x) + r * max.EvaluateDoubleIntegrated(x);
}

// Samples the double integral at 20 ages from 0.05 to 1 instead of solving for its turning points,
// so the range is as fine as those steps. A constant -3 gives -1.5 to 0.
std::pair<float, float> MinMaxCurve::FindMinMaxDoubleIntegrated() const
{
    std::pair<float, float> range {0.0f, 0.0f};
    for (int k = 1; k <= 20; ++k)
    {
        const float x = 0.05f * static_cast<float>(k);
        // The value is linear in r, so the two ends bound the blends between them.
        for (float r : {0.0f, 1.0f})
        {
            const float v = EvaluateDoubleIntegrated(x, r);
            range.first = std::min(range.first, v);
            range.second = std::max(range.second, v);
        }
    }
    return range;
}
