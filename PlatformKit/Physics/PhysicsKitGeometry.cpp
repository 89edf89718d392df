// The physics kit's exact geometry: pose arithmetic and ray tests against
// boxes (flat ones too), spheres and capsules, with no collision margin.
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <algorithm>
#include <limits>

namespace PhysicsKitGeometry
{
    NxMat33 MulMat33(const NxMat33& a, const NxMat33& b)
    {
        NxMat33 out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c];
        return out;
    }

    NxMat33 Transpose(const NxMat33& m)
    {
        NxMat33 out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.m[r][c] = m.m[c][r];
        return out;
    }

    NxMat34 Compose(const NxMat34& a, const NxMat34& b)
    {
        return NxMat34{MulMat33(a.M, b.M), Apply(a, b.t)};
    }

    NxMat34 InverseRigid(const NxMat34& pose)
    {
        const NxMat33 r = Transpose(pose.M);
        return NxMat34{r, Mul(MulMat(r, pose.t), -1.0f)};
    }

    bool IsSane(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxKitMagnitude; }
    bool IsSane(const NxVec3& v) { return IsSane(v.x) && IsSane(v.y) && IsSane(v.z); }
    bool IsSane(const NxMat33& m)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (!IsSane(m.m[r][c]))
                    return false;
        return true;
    }
    bool IsSane(const NxMat34& pose) { return IsSane(pose.M) && IsSane(pose.t); }

    NxVec3 ClosestOnBox(const NxVec3& h, const NxVec3& p)
    {
        return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    }

    float ClosestOnSegment(const NxVec3& a, const NxVec3& b, const NxVec3& p)
    {
        const NxVec3 ab = Sub(b, a);
        const float length2 = Dot(ab, ab);
        if (length2 <= 0.0f)
            return 0.0f;
        return std::clamp(Dot(Sub(p, a), ab) / length2, 0.0f, 1.0f);
    }

    bool RayBox(const NxVec3& origin, const NxVec3& dir, const NxVec3& h, float maxDist, float& t, NxVec3& normal)
    {
        float tNear = -std::numeric_limits<float>::infinity();
        float tFar = std::numeric_limits<float>::infinity();
        int nearAxis = -1;
        float nearSign = 0;
        for (int axis = 0; axis < 3; ++axis)
        {
            const float o = Get(origin, axis);
            const float d = Get(dir, axis);
            const float e = Get(h, axis);
            if (d == 0.0f)
            {
                // Parallel to the slab: inside it or never.
                if (o < -e || o > e)
                    return false;
                continue;
            }
            float t0 = (-e - o) / d;
            float t1 = (e - o) / d;
            float sign = -1.0f; // entering through the negative face
            if (t0 > t1)
            {
                std::swap(t0, t1);
                sign = 1.0f;
            }
            if (t0 > tNear)
            {
                tNear = t0;
                nearAxis = axis;
                nearSign = sign;
            }
            tFar = std::min(tFar, t1);
            if (tNear > tFar)
                return false;
        }
        if (tFar < 0.0f)
            return false;
        normal = NxVec3{0, 0, 0};
        if (tNear < 0.0f || nearAxis < 0)
        {
            // The origin lies inside.
            t = 0.0f;
            normal = Mul(dir, -1.0f);
            return maxDist >= 0.0f;
        }
        if (tNear > maxDist)
            return false;
        t = tNear;
        Set(normal, nearAxis, nearSign);
        return true;
    }

    bool RaySphere(const NxVec3& origin, const NxVec3& dir, float r, float maxDist, float& t, NxVec3& normal)
    {
        const float b = Dot(origin, dir);
        const float c = Dot(origin, origin) - r * r;
        if (c <= 0.0f)
        {
            t = 0.0f;
            normal = Mul(dir, -1.0f);
            return maxDist >= 0.0f;
        }
        const float disc = b * b - c;
        if (b > 0.0f || disc < 0.0f)
            return false;
        const float hit = -b - std::sqrt(disc);
        if (hit > maxDist)
            return false;
        t = std::max(hit, 0.0f);
        const NxVec3 p = Add(origin, Mul(dir, t));
        const float length = Length(p);
        normal = length > 0.0f ? Mul(p, 1.0f / length) : Mul(dir, -1.0f);
        return true;
    }

    bool RayCapsule(const NxVec3& origin, const NxVec3& dir, float halfHeight, float r, float maxDist, float& t,
        NxVec3& normal)
    {
        bool found = false;
        float best = std::numeric_limits<float>::infinity();
        // The two end caps.
        for (float end : {-halfHeight, halfHeight})
        {
            float tc;
            NxVec3 nc;
            const NxVec3 o = Sub(origin, NxVec3{0, end, 0});
            if (RaySphere(o, dir, r, maxDist, tc, nc) && tc < best)
            {
                best = tc;
                normal = nc;
                found = true;
            }
        }
        // The cylinder between them, about y.
        const float a = dir.x * dir.x + dir.z * dir.z;
        const float b = origin.x * dir.x + origin.z * dir.z;
        const float c = origin.x * origin.x + origin.z * origin.z - r * r;
        if (a > 0.0f)
        {
            const float disc = b * b - a * c;
            if (disc >= 0.0f)
            {
                const float tc = std::max((-b - std::sqrt(disc)) / a, 0.0f);
                const float y = origin.y + dir.y * tc;
                if (tc <= maxDist && y >= -halfHeight && y <= halfHeight && tc < best && (c > 0.0f || tc == 0.0f))
                {
                    best = tc;
                    const NxVec3 p = Add(origin, Mul(dir, tc));
                    const float length = std::sqrt(p.x * p.x + p.z * p.z);
                    normal = length > 0.0f ? NxVec3{p.x / length, 0, p.z / length} : Mul(dir, -1.0f);
                    found = true;
                }
            }
        }
        if (found)
            t = best;
        return found;
    }
}
