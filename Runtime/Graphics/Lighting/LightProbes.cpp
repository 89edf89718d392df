/*
 * Finds the light probe cell around a position and blends the coefficients of the probes at its
 * corners. A load and SetData both run the same consistency check, which drops the cells when a
 * corner index or an array size does not fit; the lookups then index the probe arrays without
 * checks of their own. GetInterpolatedLightProbe picks a starting cell, FindTetrahedron steps from
 * neighbour to neighbour by the weights GetBarycentric gives, and the cell reached is kept as the
 * next start while its corners are summed by those weights.
 */
#include "Runtime/Graphics/Lighting/LightProbes.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(LightProbes, &LightProbes::InitializeClass, nullptr, &LightProbes::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LightProbes)

namespace LightProbesDetail
{
Vector3f Sub(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x - b.x, a.y - b.y, a.z - b.z); }

// Not-a-number counts as negative.
bool Inside(float w) { return w >= 0.0f; }

// The real root of t^3 + a t^2 + b t + c = 0.
float SolveCubic(float a, float b, float c)
{
    // With t = s - A the square term vanishes and the equation becomes s^3 + 3P s + 2Q = 0. D is
    // negative exactly when there are three different real roots.
    const double A = double(a) / 3.0;
    const double P = double(b) / 3.0 - A * A;
    const double Q = A * A * A - A * double(b) / 2.0 + double(c) / 2.0;
    const double D = P * P * P + Q * Q;
    if (D >= 0.0)
    {
        const double r = std::sqrt(D) - Q;
        // std::pow gives NaN for a negative base and a fractional exponent, so the sign is taken
        // out first. For t^3 - 8 = 0, Q is -4, D is 16, r is 8 and the root is 2.
        const double u = r <= 0.0 ? -std::pow(-r, 1.0 / 3.0) : std::pow(r, 1.0 / 3.0);
        return float(u - A - P / u);
    }
    // Of three real roots the cosine form yields the largest: t^3 - 7t + 6 = 0 has roots -3, 1 and
    // 2, and gives 2.
    const double R = std::sqrt(-P * P * P);
    const double phi = std::acos(-Q / R);
    const double u = std::pow(R, 1.0 / 3.0);
    return float((u - P / u) * std::cos(phi / 3.0) - A);
}

float SolveQuadratic(float a, float b, float c)
{
    // With a nearly 0 the equation is taken as b t + c = 0. No real root, or b nearly 0 as well,
    // gives 0, which leaves the face unmoved.
    if (std::fabs(a) >= 0.00001f)
    {
        const float disc = b * b - 4.0f * a * c;
        return disc >= 0.0f ? (std::sqrt(disc) - b) * (0.5f / a) : 0.0f;
    }
    return std::fabs(b) > 0.00001f ? -c / b : 0.0f;
}
}

LightProbes::LightProbes(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

bool LightProbes::CellsAreConsistent() const
{
    const size_t probes = m_BakedPositions.size();
    // Without cells nothing indexes the arrays, so their sizes may differ.
    if (m_Tetrahedra.empty())
        return true;
    if (m_BakedCoefficients.size() != probes || m_HullRays.size() != probes)
        return false;
    const int count = int(probes);
    for (const LightProbeTetrahedron& cell : m_Tetrahedra)
    {
        for (int i = 0; i < 3; ++i)
            if (cell.indices[i] < 0 || cell.indices[i] >= count)
                return false;
        // A negative fourth index marks an outer cell and passes. Neighbour indices are not tested
        // here, since the walk range-checks them itself.
        if (cell.indices[3] >= count)
            return false;
    }
    return true;
}

void LightProbes::DropCellsUnlessConsistent()
{
    if (CellsAreConsistent())
        return;
    ErrorStringObject("Light probe data is inconsistent (cell corners or array sizes do not match the probe count); "
                      "the probes will not light anything.",
        GetInstanceID());
    m_Tetrahedra.clear();
}

void LightProbes::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    DropCellsUnlessConsistent();
}

bool LightProbes::SetData(std::vector<Vector3f> positions, std::vector<LightProbeCoefficients> coefficients,
    std::vector<LightProbeTetrahedron> tetrahedra, std::vector<Vector3f> hullRays)
{
    m_BakedPositions = std::move(positions);
    m_BakedCoefficients = std::move(coefficients);
    m_Tetrahedra = std::move(tetrahedra);
    m_HullRays = std::move(hullRays);
    // Taken before the drop: afterwards the cells are gone and the check would pass on an empty
    // list.
    const bool consistent = CellsAreConsistent();
    DropCellsUnlessConsistent();
    return consistent;
}

bool LightProbes::SetCoefficients(const float* data, int count)
{
    const int probes = GetProbeCount();
    // The product is formed in 64 bits because 27 times a large probe count overflows an int, as
    // 100 million probes would.
    if (data == nullptr || count < 0 || int64_t(count) != int64_t(probes) * 27)
    {
        ErrorString(FormatString("Number of coefficient sets (%i) has to be equal to current light probe count (%i).",
            count < 0 ? 0 : count / 27, probes));
        return false;
    }
    // Restores one entry per probe, which the blend indexes by corner. The copy below relies on an
    // entry being exactly 27 consecutive floats.
    m_BakedCoefficients.resize(size_t(probes));
    if (probes != 0)
        std::memcpy(m_BakedCoefficients.data(), data, size_t(count) * sizeof(float));
    return true;
}

void LightProbes::GetBarycentric(const Vector3f& position, int cellIndex, float weights[4], float& t) const
{
    using namespace LightProbesDetail;
    const LightProbeTetrahedron& cell = m_Tetrahedra[size_t(cellIndex)];
    const float(*e)[4] = cell.matrix.e;
    if (cell.indices[3] >= 0)
    {
        const Vector3f d = Sub(position, m_BakedPositions[size_t(cell.indices[3])]);
        for (int r = 0; r < 3; ++r)
            weights[r] = e[r][0] * d.x + e[r][1] * d.y + e[r][2] * d.z;
        // The four weights sum to 1. At corner 3 itself d is zero, so the weights are 0, 0, 0, 1.
        weights[3] = 1.0f - weights[0] - weights[1] - weights[2];
        return;
    }
    const Vector3f& p0 = m_BakedPositions[size_t(cell.indices[0])];
    const Vector3f& p1 = m_BakedPositions[size_t(cell.indices[1])];
    const Vector3f& p2 = m_BakedPositions[size_t(cell.indices[2])];
    const Vector3f n = Cross(Sub(p2, p0), Sub(p1, p0));
    const float s = Dot(Sub(position, p0), n);
    t = s;
    // The position lies behind the outer face. Making the fourth weight the only negative one
    // sends the walk through neighbors[3], back to the inner cell.
    if (s < 0.0f)
    {
        weights[0] = weights[1] = weights[2] = 0.0f;
        weights[3] = -1.0f;
        return;
    }
    float k[3];
    for (int r = 0; r < 3; ++r)
        k[r] = e[r][0] * position.x + e[r][1] * position.y + e[r][2] * position.z + e[r][3];
    const float root = cell.indices[3] == -1 ? SolveCubic(k[0], k[1], k[2]) : SolveQuadratic(k[0], k[1], k[2]);
    t = root;
    // The face's corners, pushed along their hull rays by the root, form the triangle against
    // which the position is weighed.
    Vector3f q[3];
    for (int i = 0; i < 3; ++i)
    {
        const Vector3f& p = m_BakedPositions[size_t(cell.indices[i])];
        const Vector3f& ray = m_HullRays[size_t(cell.indices[i])];
        q[i] = Vector3f(p.x + root * ray.x, p.y + root * ray.y, p.z + root * ray.z);
    }
    const Vector3f N = Cross(Sub(q[1], q[0]), Sub(q[2], q[0]));
    // Drop the axis of the largest normal component (x, then y, then z on
    // ties) and work in the remaining plane.
    const float ax = std::fabs(N.x), ay = std::fabs(N.y), az = std::fabs(N.z);
    int u, v;
    float area;
    if (ax >= ay && ax >= az)
    {
        u = 1;
        v = 2;
        area = N.x;
    }
    else if (ay >= az)
    {
        // The order is z then x, so that signedArea has the sign of N.y; x then z would negate
        // weights 0 and 1.
        u = 2;
        v = 0;
        area = N.y;
    }
    else
    {
        u = 0;
        v = 1;
        area = N.z;
    }
    const auto at = [](const Vector3f& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    const auto signedArea = [&](const Vector3f& a, const Vector3f& b, const Vector3f& c) {
        return (at(b, u) - at(a, u)) * (at(c, v) - at(a, v)) - (at(c, u) - at(a, u)) * (at(b, v) - at(a, v));
    };
    weights[0] = signedArea(position, q[1], q[2]) / area;
    weights[1] = signedArea(q[0], position, q[2]) / area;
    weights[2] = 1.0f - weights[0] - weights[1];
    // Only three corners count in an outer cell; 0 passes the inside test and keeps the sum at 1.
    weights[3] = 0.0f;
}

void LightProbes::FindTetrahedron(const Vector3f& position, int& cell, float weights[4], float& t, int& steps) const
{
    using LightProbesDetail::Inside;
    const int count = GetCellCount();
    if (cell < 0 || cell >= count)
        cell = 0;
    steps = 0;
    int previous = -1;
    int beforePrevious = -1;
    for (int i = 0; i < count; ++i)
    {
        GetBarycentric(position, cell, weights, t);
        if (Inside(weights[0]) && Inside(weights[1]) && Inside(weights[2]) && Inside(weights[3]))
            return;
        // Back in the cell of two steps ago, so the walk is bouncing across one face, where
        // rounding can make both sides slightly negative. This cell is accepted with the weights
        // just computed for it.
        if (cell == beforePrevious)
            return;
        // Towards the smallest weight; ties go to the later corner, and a
        // weight that is not a number is smaller than any.
        const auto key = [](float w) { return std::isnan(w) ? -INFINITY : w; };
        const auto less = [&](float a, float b) { return key(a) < key(b); };
        const LightProbeTetrahedron& current = m_Tetrahedra[size_t(cell)];
        int next;
        if (less(weights[0], weights[1]) && less(weights[0], weights[2]) && less(weights[0], weights[3]))
            next = current.neighbors[0];
        else if (less(weights[1], weights[2]) && less(weights[1], weights[3]))
            next = current.neighbors[1];
        else if (less(weights[2], weights[3]))
            next = current.neighbors[2];
        else
            next = current.neighbors[3];
        beforePrevious = previous;
        previous = cell;
        cell = next;
        ++steps;
        if (cell < 0 || cell >= count)
            return;
    }
}

// Adds to out, so the caller has to clear it first.
void LightProbes::InterpolateCoefficients(int cellIndex, const float weights[4], float out[27]) const
{
    const LightProbeTetrahedron& cell = m_Tetrahedra[size_t(cellIndex)];
    const int corners = cell.indices[3] < 0 ? 3 : 4;
    for (int i = 0; i < corners; ++i)
    {
        const float* sh = m_BakedCoefficients[size_t(cell.indices[i])].sh;
        for (int j = 0; j < 27; ++j)
            out[j] += weights[i] * sh[j];
    }
}

void LightProbes::GetInterpolatedLightProbe(const Vector3f& position, Renderer* renderer, float out[27], int& hint,
    float weights[4], float& t) const
{
    for (int j = 0; j < 27; ++j)
        out[j] = 0.0f;
    const int count = GetCellCount();
    if (count == 0)
    {
        hint = -1;
        weights[0] = weights[1] = weights[2] = weights[3] = 0.0f;
        return;
    }
    if ((hint < 0 || hint >= count) && renderer != nullptr)
        hint = renderer->GetLastLightProbeTetIndex();
    int steps = 0;
    FindTetrahedron(position, hint, weights, t, steps);
    // The walk ran off the cells: out stays zero and the renderer keeps its earlier index.
    if (hint < 0 || hint >= count)
        return;
    if (renderer != nullptr)
        renderer->SetLastLightProbeTetIndex(hint);
    InterpolateCoefficients(hint, weights, out);
}

void LightProbes::GetInterpolatedLightProbe(const Vector3f& position, Renderer* renderer, float out[27]) const
{
    // Out of range on purpose, so the walk starts at the renderer's last cell, or at cell 0
    // without a renderer.
    int hint = -1;
    float weights[4];
    float t = 0.0f;
    GetInterpolatedLightProbe(position, renderer, out, hint, weights, t);
}

LightProbes* GetLightProbes()
{
    LightmapSettings* settings = GetLightmapSettingsIfExists();
    return settings != nullptr ? settings->GetLightProbes() : nullptr;
}

LightProbes* GetUsableLightProbes()
{
    LightProbes* probes = GetLightProbes();
    return probes != nullptr && probes->GetCellCount() > 0 ? probes : nullptr;
}
