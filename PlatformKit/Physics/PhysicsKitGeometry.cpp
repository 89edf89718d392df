// The physics kit's exact geometry: pose arithmetic and ray tests against
// boxes (flat ones too), spheres and capsules, with no collision margin.
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <algorithm>
#include <limits>

namespace PhysicsKitGeometry
{
    // Row-by-column product: applied to a vector, the result acts as b first and then a, so the
    // argument order matters.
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

    // The result maps p to a(b(p)): b's translation goes through the whole of a, rotation and
    // offset, while the rotations simply multiply. With a turning x into y and shifting by (1, 0,
    // 0), and b.t = (2, 0, 0), the composed translation is (1, 2, 0).
    NxMat34 Compose(const NxMat34& a, const NxMat34& b)
    {
        return NxMat34{MulMat33(a.M, b.M), Apply(a, b.t)};
    }

    // Solving q = M p + t for p gives M^T q - M^T t, hence the rotated and negated translation.
    // This holds only while M is a pure rotation; with scale or shear in M the transpose is not
    // its inverse.
    NxMat34 InverseRigid(const NxMat34& pose)
    {
        const NxMat33 r = Transpose(pose.M);
        return NxMat34{r, Mul(MulMat(r, pose.t), -1.0f)};
    }

    // Infinities, NaN and finite values beyond kMaxKitMagnitude all fail. The vector, matrix and
    // pose overloads reduce to this test per component, so they bound the numbers but do not check
    // that a matrix is a rotation.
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

    // A point already inside comes back unchanged, so its distance to the result is zero. The half
    // extents must not be negative, because std::clamp needs its low bound not above its high one;
    // zero is fine and gives a flat box.
    NxVec3 ClosestOnBox(const NxVec3& h, const NxVec3& p)
    {
        return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    }

    float ClosestOnSegment(const NxVec3& a, const NxVec3& b, const NxVec3& p)
    {
        const NxVec3 ab = Sub(b, a);
        const float length2 = Dot(ab, ab);
        // A segment of one point has no direction to project on; answering 0 picks a and avoids
        // dividing by zero.
        if (length2 <= 0.0f)
            return 0.0f;
        // The projection is clamped to the ends: for a = (0, 0, 0), b = (4, 0, 0) and p = (6, 3,
        // 0) it is 24 / 16 = 1.5, which becomes 1, the end b.
        return std::clamp(Dot(Sub(p, a), ab) / length2, 0.0f, 1.0f);
    }

    // Slab method: each axis gives the interval of distances at which the ray is between two
    // opposite faces, and the box is hit where the three intervals overlap. With h.x = 1, an
    // origin at x = -3 and dir = (1, 0, 0), the x slab spans 2 to 4, so t = 2 and the normal is
    // (-1, 0, 0). On a miss t must not be read.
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
            // Handled apart because dividing by zero would give NaN for an origin lying exactly on
            // a face plane.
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
            // The last slab entered decides the face that is hit. On a tie, at an edge or corner,
            // the strict comparison keeps the lower axis.
            if (t0 > tNear)
            {
                tNear = t0;
                nearAxis = axis;
                nearSign = sign;
            }
            tFar = std::min(tFar, t1);
            // Strict on purpose: a flat box has t0 == t1 on its thin axis, and an interval of one
            // point must still count as a hit.
            if (tNear > tFar)
                return false;
        }
        // The whole box lies behind the origin.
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

    // Puts origin + t dir into the sphere equation, which gives t^2 + 2bt + c = 0 for a unit dir;
    // another length would make the distance wrong. From (0, 0, -5) along +z with r = 2: b = -5, c
    // = 21, disc = 4, so the hit is at 5 - 2 = 3 with normal (0, 0, -1).
    bool RaySphere(const NxVec3& origin, const NxVec3& dir, float r, float maxDist, float& t, NxVec3& normal)
    {
        const float b = Dot(origin, dir);
        const float c = Dot(origin, origin) - r * r;
        // The origin is inside or on the surface, where no outward normal faces the ray in
        // general, so the reversed direction stands in for it.
        if (c <= 0.0f)
        {
            t = 0.0f;
            normal = Mul(dir, -1.0f);
            return maxDist >= 0.0f;
        }
        const float disc = b * b - c;
        // From outside, b > 0 means the sphere lies behind the ray; a negative disc means the line
        // misses it. Both must leave before the square root.
        if (b > 0.0f || disc < 0.0f)
            return false;
        const float hit = -b - std::sqrt(disc);
        if (hit > maxDist)
            return false;
        // The near root cannot be negative here in exact arithmetic, so the clamp only absorbs
        // rounding.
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
            // Shifting the origin puts the cap's centre at zero as RaySphere expects; the
            // direction, the distance and the normal are unaffected by a shift.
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
                    // The side of the cylinder is upright, so its normal has no y part. On the
                    // axis itself there is no sideways direction, and the reversed ray is used
                    // instead.
                    normal = length > 0.0f ? NxVec3{p.x / length, 0, p.z / length} : Mul(dir, -1.0f);
                    found = true;
                }
            }
        }
        // On a miss t keeps the caller's value.
        if (found)
            t = best;
        return found;
    }

    namespace
    {
        // The earliest root in [0, 1] of A t^2 + B t + C = 0 at which the
        // value falls through zero; C <= 0 (inside at the start) gives 0.
        bool FirstEntry(float A, float B, float C, float& t)
        {
            if (C <= 0.0f)
            {
                t = 0.0f;
                return true;
            }
            // With C > 0 and no quadratic term there is no relative motion in the measured
            // directions, so the gap never closes. This also guards the division by A below.
            if (A <= 0.0f)
                return false;
            const float disc = B * B - 4.0f * A * C;
            if (disc < 0.0f)
                return false;
            // The smaller root is where the value falls through zero; the larger is where it rises
            // again. For A = 16, B = -24, C = 8 the roots are 0.5 and 1, and 0.5 is the entry.
            const float root = (-B - std::sqrt(disc)) / (2.0f * A);
            if (root < 0.0f || root > 1.0f)
                return false;
            t = root;
            return true;
        }

        // Keeps the earliest of the candidate times.
        struct Earliest
        {
            // Starts past the valid range [0, 1], so the first real candidate, even one at 1, is
            // accepted. Only when any is set does t hold a contact time.
            float t = 2.0f;
            bool any = false;
            void Offer(bool found, float candidate)
            {
                if (found && candidate < t)
                {
                    t = candidate;
                    any = true;
                }
            }
        };

        // A point p moving by d against the segment c0-c1 grown by r.
        bool PointSegment(const NxVec3& p, const NxVec3& d, const NxVec3& c0, const NxVec3& c1, float r, float& t)
        {
            Earliest earliest;
            for (const NxVec3* c : {&c0, &c1})
            {
                const NxVec3 w = Sub(p, *c);
                float tc = 0.0f;
                // The squared distance |w + d t|^2 less r^2, written as a quadratic in t, is the
                // value whose fall through zero marks the touch.
                const bool found = FirstEntry(Dot(d, d), 2.0f * Dot(w, d), Dot(w, w) - r * r, tc);
                earliest.Offer(found, tc);
            }
            const NxVec3 m = Sub(c1, c0);
            const float mm = Dot(m, m);
            if (mm > 0.0f)
            {
                // The side of the grown segment: the distance to its line,
                // where the point's projection falls inside it.
                const NxVec3 w = Sub(p, c0);
                // Removing the parts along m turns the distance to the line into a plain
                // point-to-point problem, so the same quadratic solver serves.
                const NxVec3 wp = Sub(w, Mul(m, Dot(w, m) / mm));
                const NxVec3 dp = Sub(d, Mul(m, Dot(d, m) / mm));
                float tc = 0.0f;
                if (FirstEntry(Dot(dp, dp), 2.0f * Dot(wp, dp), Dot(wp, wp) - r * r, tc))
                {
                    // The infinite cylinder was hit at tc; the hit counts only if the point then
                    // projects between the two ends, with s = 0 at c0 and s = 1 at c1.
                    const float s = Dot(Add(w, Mul(d, tc)), m) / mm;
                    earliest.Offer(s >= 0.0f && s <= 1.0f, tc);
                }
            }
            t = earliest.t;
            return earliest.any;
        }

        // A point p moving by d against the box of half extents e.
        bool PointBox(const NxVec3& p, const NxVec3& d, const NxVec3& e, float& t)
        {
            // Starting from [0, 1] limits the answer to the motion itself: a point inside at the
            // start gives 0, and a box reached only after the full d is rejected.
            float tNear = 0.0f, tFar = 1.0f;
            for (int axis = 0; axis < 3; ++axis)
            {
                const float o = Get(p, axis), v = Get(d, axis), h = Get(e, axis);
                if (v == 0.0f)
                {
                    if (o < -h || o > h)
                        return false;
                    continue;
                }
                float t0 = (-h - o) / v, t1 = (h - o) / v;
                if (t0 > t1)
                    std::swap(t0, t1);
                tNear = std::max(tNear, t0);
                tFar = std::min(tFar, t1);
                if (tNear > tFar)
                    return false;
            }
            t = tNear;
            return true;
        }

        // The middle of segment a-b, moving by d, against the middle of
        // segment e0-e1: the lines' distance changes linearly with t, so the
        // touch is where it reaches r with both closest points inside.
        bool MiddleMiddle(const NxVec3& a, const NxVec3& b, const NxVec3& d, const NxVec3& e0, const NxVec3& e1,
            float r, float& t)
        {
            const NxVec3 m = Sub(b, a), e = Sub(e1, e0);
            const NxVec3 n = Cross(m, e);
            const float nl = Length(n);
            // The cross product's length is |m||e| times the sine of the angle, so the limit is
            // relative and does not depend on the segments' lengths. A segment of one point also
            // ends here, before the division by nl.
            if (nl == 0.0f || nl <= 1e-6f * Length(m) * Length(e))
                return false; // parallel: the ends touch first or together
            const NxVec3 u = Mul(n, 1.0f / nl);
            // s0 is the signed distance between the two lines along their common normal, and dn
            // its change over the whole motion. If dn is zero the distance stays constant.
            const float s0 = Dot(Sub(a, e0), u), dn = Dot(d, u);
            if (dn == 0.0f)
                return false;
            Earliest earliest;
            // The moving line may come from either side, so both signed distances are tried. With
            // s0 = 3, dn = -4 and r = 1 the times are 0.5 and 1, and the earlier is kept.
            for (const float target : {r, -r})
            {
                const float tc = (target - s0) / dn;
                if (tc < 0.0f || tc > 1.0f)
                    continue;
                const NxVec3 w0 = Sub(Add(a, Mul(d, tc)), e0);
                // Solves for the closest points of the two lines at time tc, a + s m and e0 + q e.
                // den is the squared length of m x e, positive in exact arithmetic, but rounding
                // may spoil it for nearly parallel lines.
                const float A = Dot(m, m), B = Dot(m, e), C = Dot(e, e), D = Dot(m, w0), E = Dot(e, w0);
                const float den = A * C - B * B;
                if (den <= 0.0f)
                    continue;
                const float s = (B * E - C * D) / den, q = (A * E - B * D) / den;
                // A little tolerance keeps rounding from dropping a touch right at the end of a
                // segment.
                const float slack = 1e-6f;
                earliest.Offer(s >= -slack && s <= 1.0f + slack && q >= -slack && q <= 1.0f + slack, tc);
            }
            t = earliest.t;
            return earliest.any;
        }
    }

    bool SweepCapsuleSegment(const NxVec3& a, const NxVec3& b, float r, const NxVec3& d, const NxVec3& c0,
        const NxVec3& c1, float& t)
    {
        Earliest earliest;
        // The ends of the still segment are tested as points moving by -d against the capsule at
        // rest. Only relative motion matters, so the fraction t means the same in both views.
        const NxVec3 back = Mul(d, -1.0f);
        float tc = 0.0f;
        bool found = PointSegment(a, d, c0, c1, r, tc);
        earliest.Offer(found, tc);
        found = PointSegment(b, d, c0, c1, r, tc);
        earliest.Offer(found, tc);
        found = PointSegment(c0, back, a, b, r, tc);
        earliest.Offer(found, tc);
        found = PointSegment(c1, back, a, b, r, tc);
        earliest.Offer(found, tc);
        found = MiddleMiddle(a, b, d, c0, c1, r, tc);
        earliest.Offer(found, tc);
        t = earliest.t;
        return earliest.any;
    }

    bool SweepCapsuleBox(const NxVec3& a, const NxVec3& b, float r, const NxVec3& d, const NxVec3& h, float& t)
    {
        NxVec3 corners[8];
        // Bits 0, 1 and 2 of the index choose the sign on x, y and z: corner 5 is (h.x, -h.y,
        // h.z).
        for (int i = 0; i < 8; ++i)
            corners[i] = NxVec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        // The twelve edges: corner pairs that differ in one bit.
        int edges[12][2];
        int edgeCount = 0;
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if ((i & bit) == 0)
                {
                    edges[edgeCount][0] = i;
                    edges[edgeCount][1] = i | bit;
                    ++edgeCount;
                }

        Earliest earliest;
        const NxVec3 back = Mul(d, -1.0f);
        float tc = 0.0f;
        for (const NxVec3* end : {&a, &b})
        {
            // The rounded box is the union of the box grown along each axis
            // and the edges grown by r.
            for (int axis = 0; axis < 3; ++axis)
            {
                NxVec3 grown = h;
                // Only one axis grows at a time. Growing all three together would give square
                // corners, and an end passing diagonally near an edge would touch too early.
                Set(grown, axis, Get(h, axis) + r);
                const bool found = PointBox(*end, d, grown, tc);
                earliest.Offer(found, tc);
            }
            for (const auto& edge : edges)
            {
                const bool found = PointSegment(*end, d, corners[edge[0]], corners[edge[1]], r, tc);
                earliest.Offer(found, tc);
            }
        }
        // A corner can meet the capsule's side while both capsule ends stay clear of the box, so
        // the corners move backwards against the capsule.
        for (const NxVec3& corner : corners)
        {
            const bool found = PointSegment(corner, back, a, b, r, tc);
            earliest.Offer(found, tc);
        }
        for (const auto& edge : edges)
        {
            const bool found = MiddleMiddle(a, b, d, corners[edge[0]], corners[edge[1]], r, tc);
            earliest.Offer(found, tc);
        }
        t = earliest.t;
        return earliest.any;
    }

    bool SweepBoxBox(const NxMat34& poseA, const NxVec3& hA, const NxVec3& d, const NxMat34& poseB, const NxVec3& hB,
        float& t, NxVec3& normal)
    {
        NxVec3 axesA[3], axesB[3];
        for (int i = 0; i < 3; ++i)
        {
            // The columns of a rotation are the box's own axes in the common frame.
            axesA[i] = NxVec3{poseA.M.m[0][i], poseA.M.m[1][i], poseA.M.m[2][i]};
            axesB[i] = NxVec3{poseB.M.m[0][i], poseB.M.m[1][i], poseB.M.m[2][i]};
        }
        NxVec3 axes[15];
        int count = 0;
        for (int i = 0; i < 3; ++i)
        {
            axes[count++] = axesA[i];
            axes[count++] = axesB[i];
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
            {
                const NxVec3 c = Cross(axesA[i], axesB[j]);
                const float l = Length(c);
                // Nearly parallel axes give a cross product too short to normalise reliably, and
                // the face axes already cover that direction. The rest are scaled to unit length
                // because the chosen axis becomes the normal.
                if (l > 1e-5f)
                    axes[count++] = Mul(c, 1.0f / l);
            }
        const NxVec3 between = Sub(poseB.t, poseA.t);
        // The boxes touch only while they overlap on every axis at once, so the latest start and
        // the earliest end are kept, within the motion's own range [0, 1].
        float tFirst = 0.0f, tLast = 1.0f;
        NxVec3 firstAxis{0, 0, 0};
        float firstSign = 0.0f;
        for (int k = 0; k < count; ++k)
        {
            const NxVec3& L = axes[k];
            float reach = 0.0f;
            // The sum is both boxes' half widths projected on L; the boxes overlap along L while
            // their centres are no further apart than this.
            for (int i = 0; i < 3; ++i)
                reach += Get(hA, i) * std::fabs(Dot(axesA[i], L)) + Get(hB, i) * std::fabs(Dot(axesB[i], L));
            // Separation along L: c - v t, overlapping while |c - v t| <= reach.
            const float c = Dot(between, L), v = Dot(d, L);
            if (v == 0.0f)
            {
                if (std::fabs(c) > reach)
                    return false;
                continue;
            }
            // With c = 5, reach = 2 and v = 6 the overlap starts at 3 / 6 = 0.5. With v = -6 both
            // times are negative, tLast falls below zero and the pair is rejected as moving apart.
            float t0 = (c - reach) / v, t1 = (c + reach) / v;
            if (t0 > t1)
                std::swap(t0, t1);
            if (t0 > tFirst)
            {
                tFirst = t0;
                firstAxis = L;
                // c > 0 puts B on the positive side of L, so the direction from B towards A is -L.
                firstSign = c > 0.0f ? -1.0f : 1.0f;
            }
            tLast = std::min(tLast, t1);
            if (tFirst > tLast)
                return false;
        }
        t = tFirst;
        if (firstSign == 0.0f)
        {
            // Overlapping at the start: push back along the motion.
            const float l = Length(d);
            // Without any motion there is no direction to push back along, so y is used.
            normal = l > 0.0f ? Mul(d, -1.0f / l) : NxVec3{0, 1, 0};
        }
        else
            normal = Mul(firstAxis, firstSign);
        return true;
    }
}
