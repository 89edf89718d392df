/*
 * Tests, clips and bounds boxes, planes, rays, triangles and frustums. A plane's inner side is
 * where dot(normal, p) + distance is 0 or more, and the culling and clipping code relies on that
 * sign. Frustum routines share one corner order, near face 0 to 3 and far face 4 to 7, with i and
 * i + 4 on the same side edge. Polygon clipping builds on the segment test, and the clipping of a
 * frustum by a box runs it once per box plane before extending the resulting points against the
 * light.
 */
#include "Runtime/Core/Math/Intersection.h"

#include "Runtime/Core/Math/Matrix3x3f.h"

#include <cmath>

namespace IntersectionDetail
{
    inline Vector3f Abs(const Vector3f& v) { return Vector3f(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

    // Taking absolute matrix entries gives the farthest reach of a half extent on each output
    // axis, over all sign choices of its corners. A 45 degree turn about z takes (1, 1, 0) to
    // about (1.414, 1.414, 0).
    inline Vector3f AbsMultiply(const Matrix3x3f& m, const Vector3f& v)
    {
        Vector3f out;
        for (int row = 0; row < 3; ++row)
            out[row] = std::fabs(m.Get(row, 0)) * v.x + std::fabs(m.Get(row, 1)) * v.y + std::fabs(m.Get(row, 2)) * v.z;
        return out;
    }

    // Outside means the whole box is behind the plane.
    inline bool IsOutside(const AABB& box, const Plane& p)
    {
        // The last term is the box's half size along the normal, so the sum belongs to the corner
        // farthest in front. With normal (0, 1, 0), distance 0, centre y -3 and extent 1 it is -3
        // + 1 = -2, outside. A box just touching the plane gives 0 and stays in.
        return Dot(p.normal, box.center) + p.distance + Dot(Abs(p.normal), box.extent) < 0.0f;
    }

    inline Vector3f ProjectPoint(const Matrix4x4f& m, const Vector3f& v)
    {
        const float x = m.Get(0, 0) * v.x + m.Get(0, 1) * v.y + m.Get(0, 2) * v.z + m.Get(0, 3);
        const float y = m.Get(1, 0) * v.x + m.Get(1, 1) * v.y + m.Get(1, 2) * v.z + m.Get(1, 3);
        const float z = m.Get(2, 0) * v.x + m.Get(2, 1) * v.y + m.Get(2, 2) * v.z + m.Get(2, 3);
        const float w = m.Get(3, 0) * v.x + m.Get(3, 1) * v.y + m.Get(3, 2) * v.z + m.Get(3, 3);
        // A w this close to 0 has no usable divide, so the point becomes the origin instead of
        // infinities. Callers get no sign of it.
        if (std::fabs(w) <= 1.0e-7f)
            return Vector3f(0.0f, 0.0f, 0.0f);
        const float inv = 1.0f / w;
        return Vector3f(x * inv, y * inv, z * inv);
    }

    double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
    {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    }

    double Det4(const double m[4][4])
    {
        // Expands along the first row: each entry times the determinant left after removing its
        // row and column, with signs alternating from plus.
        double sum = 0.0;
        for (int col = 0; col < 4; ++col)
        {
            double minor[9];
            int k = 0;
            for (int r = 1; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    if (c != col)
                        minor[k++] = m[r][c];
            const double d = Det3(minor[0], minor[1], minor[2], minor[3], minor[4], minor[5], minor[6], minor[7], minor[8]);
            sum += ((col & 1) ? -1.0 : 1.0) * m[0][col] * d;
        }
        return sum;
    }

    // The frustum corner order in clip space.
    const float kClipCorners[8][3] = {
        {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
}

void MinMaxAABB::GetCorners(Vector3f out[8]) const
{
    for (int i = 0; i < 8; ++i)
    {
        const float* c = IntersectionDetail::kClipCorners[i];
        // The sign of each table coordinate picks min or max, which gives box corners the same
        // order as frustum corners.
        out[i] = Vector3f(c[0] < 0 ? min.x : max.x, c[1] < 0 ? min.y : max.y, c[2] < 0 ? min.z : max.z);
    }
}

MinMaxAABB CombineMinMaxAABB(const MinMaxAABB& a, const MinMaxAABB& b)
{
    MinMaxAABB result;
    // IsEmpty already holds when one of the two corners is fully infinite, so such a half-set box
    // adds nothing to the result.
    if (!a.IsEmpty())
        result = a;
    if (b.IsEmpty())
        return result;
    for (int axis = 0; axis < 3; ++axis)
    {
        result.min[axis] = std::min(result.min[axis], b.min[axis]);
        result.max[axis] = std::max(result.max[axis], b.max[axis]);
    }
    return result;
}

float SqrDistancePointAABB(const Vector3f& point, const AABB& box)
{
    float sum = 0.0f;
    // Each axis adds only the square of what sticks out past the faces. For a box at the origin
    // with extent 1, the point (3, 0, -2) gives 4 + 0 + 1 = 5.
    for (int axis = 0; axis < 3; ++axis)
    {
        const float v = point[axis] - box.center[axis];
        const float e = box.extent[axis];
        if (v < -e)
            sum += (v + e) * (v + e);
        else if (v > e)
            sum += (v - e) * (v - e);
    }
    return sum;
}

Vector3f ClosestPointOnAABB(const Vector3f& point, const AABB& box, float& sqrDistance)
{
    Vector3f closest = point;
    sqrDistance = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float v = point[axis] - box.center[axis];
        const float e = box.extent[axis];
        if (v < -e)
        {
            sqrDistance += (v + e) * (v + e);
            closest[axis] = box.center[axis] - e;
        }
        else if (v > e)
        {
            sqrDistance += (v - e) * (v - e);
            closest[axis] = box.center[axis] + e;
        }
    }
    // An overshoot so small that its square underflows to 0 also returns the point unchanged, in
    // agreement with the distance reported.
    return sqrDistance == 0.0f ? point : closest;
}

void TransformAABBFast(const AABB& in, const Matrix4x4f& m, AABB& out)
{
    // Both results are worked out before out is written, because out may be the same record as in.
    const Vector3f e = in.extent;
    const Vector3f c = m.MultiplyPoint3(in.center);
    Vector3f extent;
    for (int row = 0; row < 3; ++row)
        extent[row] = std::fabs(m.Get(row, 0) * e.x) + std::fabs(m.Get(row, 1) * e.y) + std::fabs(m.Get(row, 2) * e.z);
    out.center = c;
    out.extent = extent;
}

void TransformAABB(const AABB& in, const Matrix4x4f& m, AABB& out)
{
    Vector3f corners[8];
    in.GetCorners(corners);
    // The bounds start inverted at infinity, so the first corner sets both min and max. All
    // corners are copied from in beforehand, so writing out cannot disturb them.
    MinMaxAABB bounds;
    for (const Vector3f& corner : corners)
        bounds.Encapsulate(m.MultiplyPoint3(corner));
    out.center = (bounds.max + bounds.min) * 0.5f;
    out.extent = (bounds.max - bounds.min) * 0.5f;
}

void TransformAABBRotation(const AABB& in, const Vector3f& position, const Quaternionf& rotation, AABB& out)
{
    Matrix3x3f r;
    QuaternionToMatrix(rotation, r);
    // Computed before out is touched, so out may be in. Translation does not affect the extent,
    // only the centre.
    const Vector3f extent = IntersectionDetail::AbsMultiply(r, in.extent);
    out.center = r.MultiplyVector3(in.center) + position;
    out.extent = extent;
}

void InverseTransformAABB(const AABB& in, const Vector3f& position, const Quaternionf& rotation, AABB& out)
{
    Matrix3x3f r;
    // The conjugate is the inverse rotation only for a unit quaternion. The position is subtracted
    // before rotating, the reverse order of TransformAABBRotation.
    QuaternionToMatrix(Conjugate(rotation), r);
    const Vector3f extent = IntersectionDetail::AbsMultiply(r, in.extent);
    out.center = r.MultiplyVector3(in.center - position);
    out.extent = extent;
}

bool IntersectAABBAABB(const AABB& a, const AABB& b)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        // Touching boxes do not intersect here: centres 2 apart with extents 1 and 1 fail 2 < 2,
        // yet pass in the inclusive form. The negated comparison also makes a NaN count as no
        // intersection.
        if (!(std::fabs(a.center[axis] - b.center[axis]) < a.extent[axis] + b.extent[axis]))
            return false;
    }
    return true;
}

bool IntersectAABBAABBInclusive(const AABB& a, const AABB& b)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        if (!(std::fabs(a.center[axis] - b.center[axis]) <= a.extent[axis] + b.extent[axis]))
            return false;
    }
    return true;
}

bool IntersectAABBSphere(const AABB& box, const Vector3f& center, float radius)
{
    // The comparison is strict, so a sphere that only touches the box misses, and a radius of 0
    // misses even with its centre inside.
    return SqrDistancePointAABB(center, box) < radius * radius;
}

bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int count)
{
    // The box is rejected only when a single plane has it wholly behind. One that lies outside
    // near an edge or corner of the volume can straddle the planes and still pass, so true means
    // possibly visible. With no planes the answer is true.
    for (int i = 0; i < count; ++i)
    {
        if (IntersectionDetail::IsOutside(box, planes[i]))
            return false;
    }
    return true;
}

bool IntersectAABBPlaneMask(const AABB& box, const Plane* planes, uint32_t mask)
{
    int i = 0;
    // The bit is 64 bits wide so that it can pass a mask with bit 31 set; a 32-bit one would wrap
    // to 0 and never end the loop. The plane index advances on clear bits too: mask 5 tests planes
    // 0 and 2.
    for (uint64_t bit = 1; bit <= mask; bit <<= 1, ++i)
    {
        if ((mask & bit) != 0 && IntersectionDetail::IsOutside(box, planes[i]))
            return false;
    }
    return true;
}

bool TestPlanesAABB(const Plane* planes, int count, const AABB& box)
{
    uint32_t mask;
    if (count == 6)
        mask = 63;
    else if (count <= 0)
        mask = 0;
    else if (count >= 32)
        mask = ~0u;
    else
        mask = (1u << count) - 1u;
    return IntersectAABBPlaneMask(box, planes, mask);
}

bool IntersectRayAABB(const Ray& ray, const AABB& box, float& tNear, float& tFar)
{
    float nearT = -INFINITY;
    float farT = INFINITY;
    for (int axis = 0; axis < 3; ++axis)
    {
        // A zero direction component makes this infinite. With the origin strictly between the two
        // faces, t1 and t2 then become minus and plus infinity and leave the interval as it was.
        const float inverse = 1.0f / ray.direction[axis];
        const float d = box.center[axis] - ray.origin[axis];
        float t1 = (d - box.extent[axis]) * inverse;
        float t2 = (d + box.extent[axis]) * inverse;
        if (t1 > t2)
            std::swap(t1, t2);
        farT = std::min(farT, t2);
        nearT = std::max(nearT, t1);
        // The ray misses once the slab intervals no longer overlap or the box lies entirely behind
        // the origin. From inside the box nearT is negative and is returned as such. On a miss
        // tNear and tFar are not written.
        if (farT < nearT || farT < 0.0f)
            return false;
    }
    tNear = nearT;
    tFar = farT;
    return true;
}

bool IntersectRayPlane(const Ray& ray, const Plane& plane, float& t)
{
    const float den = Dot(plane.normal, ray.direction);
    if (std::fabs(den) < 1.0e-6f)
        return false;
    // Solves dot(normal, origin + direction * t) + distance = 0. From y = 4 straight down to the
    // plane y = 0, den is -1 and t is 4. A hit behind the origin still writes t but returns false,
    // as does an origin on the plane.
    t = -(Dot(plane.normal, ray.origin) + plane.distance) / den;
    return t > 0.0f;
}

bool IntersectSegmentPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point)
{
    const Vector3f ab = b - a;
    // The direction is not normalized, so t runs from 0 at a to 1 at b and both ends count as
    // hits. It also means den shrinks with the length, and a very short segment is treated as
    // parallel.
    const float den = Dot(ab, plane.normal);
    if (std::fabs(den) < 1.0e-6f)
        return false;
    const float t = -(Dot(a, plane.normal) + plane.distance) / den;
    if (t < 0.0f || t > 1.0f)
        return false;
    point = a + ab * t;
    return true;
}

bool IntersectRayTriangle(const Ray& ray, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& t)
{
    const Vector3f e1 = b - a;
    const Vector3f e2 = c - a;
    const Vector3f p = Cross(ray.direction, e2);
    // This is the Möller-Trumbore test. A det near 0 means a ray parallel to the triangle or a
    // triangle without area; its sign is ignored, so both faces are hit.
    const float det = Dot(e1, p);
    if (std::fabs(det) < 1.0e-6f)
        return false;
    const float inv = 1.0f / det;
    const Vector3f s = ray.origin - a;
    // u and v are the weights of b and c, leaving 1 - u - v for a; the hit is inside when none of
    // the three is negative. t is written only on a hit.
    const float u = Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return false;
    const Vector3f q = Cross(s, e1);
    const float v = Dot(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return false;
    const float hit = Dot(e2, q) * inv;
    if (hit < 0.0f)
        return false;
    t = hit;
    return true;
}

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    return 0.5f * Magnitude(Cross(b - a, c - a));
}

float DistanceOutsidePlanes(const Vector3f& point, const Plane* planes, int count)
{
    float nearest = -INFINITY;
    bool outside = false;
    for (int i = 0; i < count; ++i)
    {
        const float d = planes[i].GetDistanceToPoint(point);
        if (d < 0.0f)
        {
            outside = true;
            // The distances are negative here, so the maximum is the plane least far behind: -2
            // and -5 give 2. It is therefore not the distance to the volume itself when several
            // planes are crossed.
            nearest = std::max(nearest, d);
        }
    }
    return outside ? -nearest : 0.0f;
}

void GetFrustumCorners(const Matrix4x4f& clipToWorld, Vector3f out[8])
{
    for (int i = 0; i < 8; ++i)
    {
        const float* c = IntersectionDetail::kClipCorners[i];
        out[i] = IntersectionDetail::ProjectPoint(clipToWorld, Vector3f(c[0], c[1], c[2]));
    }
}

void GetFrustumSlice(const Vector3f corners[8], float t0, float t1, Vector3f out[8])
{
    // The slice is built in local arrays first, so out may be the same array as corners. t0 and t1
    // are fractions along each side edge, 0 at the near face and 1 at the far face.
    Vector3f near[4];
    Vector3f far[4];
    for (int i = 0; i < 4; ++i)
    {
        near[i] = Lerp(corners[i], corners[i + 4], t0);
        far[i] = Lerp(corners[i], corners[i + 4], t1);
    }
    for (int i = 0; i < 4; ++i)
    {
        out[i] = near[i];
        out[i + 4] = far[i];
    }
}

void BoundingSphereOfSlice(const Vector3f corners[8], Vector3f& center, float& radius)
{
    const Vector3f& a = corners[0];
    const Vector3f& b = corners[3];
    const Vector3f& c = corners[5];
    const Vector3f& d = corners[7];
    const auto tryDiameter = [&](const Vector3f& p, const Vector3f& q, const Vector3f& r, const Vector3f& s) {
        const Vector3f mid = (p + q) * 0.5f;
        const float sqr = SqrMagnitude(p - q) * 0.25f;
        // The sphere with p and q as its diameter is accepted only if it also holds r and s. Far
        // corners (4, -4, 10) and (-4, 4, 10) give radius squared 32 about (0, 0, 10), which holds
        // the near corner (-1, -1, 8) at 6.
        if (SqrMagnitude(r - mid) <= sqr && SqrMagnitude(s - mid) <= sqr)
        {
            center = mid;
            radius = std::sqrt(sqr);
            return true;
        }
        return false;
    };
    // The far diagonal is tried first, then the near pair; when neither sphere holds the other two
    // points, the one through all four is used.
    if (tryDiameter(c, d, a, b) || tryDiameter(a, b, c, d))
        return;
    CircumscribedSphere(a, b, c, d, center, radius);
}

void CircumscribedSphere(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3,
    Vector3f& center, float& radius)
{
    const Vector3f* p[4] = {&p0, &p1, &p2, &p3};
    double base[4][4];
    double sq[4];
    for (int r = 0; r < 4; ++r)
    {
        base[r][0] = p[r]->x;
        base[r][1] = p[r]->y;
        base[r][2] = p[r]->z;
        base[r][3] = 1.0;
        sq[r] = double(SqrMagnitude(*p[r]));
    }
    // Each point satisfies |p|^2 = 2 * dot(center, p) + k, four linear equations solved by
    // Cramer's rule with a as the common determinant. The points must not be coplanar, since a is
    // then 0 and the divisions fail.
    const double a = IntersectionDetail::Det4(base);
    double coords[3];
    for (int col = 0; col < 3; ++col)
    {
        double m[4][4];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = c == col ? sq[r] : base[r][c];
        // Putting the squared lengths in one column gives twice that centre coordinate. For the
        // origin and the points 2 along each axis, a is -8 and the first determinant -16, so x is
        // -16 * 0.5 / -8 = 1.
        coords[col] = IntersectionDetail::Det4(m) * 0.5 / a;
    }
    double m[4][4];
    for (int r = 0; r < 4; ++r)
    {
        m[r][0] = sq[r];
        m[r][1] = base[r][0];
        m[r][2] = base[r][1];
        m[r][3] = base[r][2];
    }
    const double c = IntersectionDetail::Det4(m);
    center = Vector3f(float(coords[0]), float(coords[1]), float(coords[2]));
    const double sqrCenter = coords[0] * coords[0] + coords[1] * coords[1] + coords[2] * coords[2];
    // With the squared lengths in the first column instead of the last, c / a is -k, so the radius
    // squared is |center|^2 - c / a. The clamp keeps rounding from handing a negative value to the
    // root.
    radius = float(std::sqrt(std::max(0.0, sqrCenter - c / a)));
}

void GetSpotLightPyramid(const Matrix4x4f& light, float range, float cotanHalfAngle, Vector3f out[5])
{
    const Vector3f position = light.GetPosition();
    const Vector3f right = light.GetAxisX();
    const Vector3f up = light.GetAxisY();
    const Vector3f forward = light.GetAxisZ();
    // Dividing by the cotangent multiplies by the tangent: range 10 with cotangent 1 gives a base
    // half width of 10. The cotangent must not be 0.
    const float f = range / cotanHalfAngle;
    const Vector3f far = position + forward * range;
    out[0] = position;
    out[1] = far + (-f * right - f * up);
    out[2] = far + (f * right - f * up);
    out[3] = far + (f * right + f * up);
    out[4] = far + (-f * right + f * up);
}

bool ClipSlab(float& tNear, float& tFar, float denominator, float numerator)
{
    // Narrows the interval to the t for which denominator * t <= numerator. A negative denominator
    // bounds t from below: -2 and -6 give t >= 3. With almost no slope t drops out, and the sign
    // of numerator alone decides.
    if (std::fabs(denominator) <= 1.0e-10f)
        return numerator >= 0.0f;
    const float t = numerator / denominator;
    if (denominator < 0.0f)
    {
        if (t > tFar)
            return false;
        if (t > tNear)
            tNear = t;
    }
    else
    {
        if (t < tNear)
            return false;
        if (t < tFar)
            tFar = t;
    }
    return true;
}

bool ClipPolygonByPlane(uint8_t vertexCount, const Vector3f* vertices, const Plane& plane, uint8_t& outCount,
    Vector3f* outVertices, uint8_t& planePointCount, Vector3f* planePoints)
{
    // Only outCount is reset. planePointCount carries on from the caller's value, so the cut
    // points of several polygons can be gathered in one array; it must be set to 0 before the
    // first.
    outCount = 0;
    if (vertexCount < 3)
        return false;
    const auto emit = [&](const Vector3f& v) {
        if (outCount < kMaxClipPolygonVertices)
            outVertices[outCount++] = v;
    };
    const auto emitPlanePoint = [&](const Vector3f& v) {
        if (planePointCount < kMaxClipPolygonVertices)
            planePoints[planePointCount++] = v;
    };
    // Each edge emits its end point, not its start, so every inside vertex is emitted once by the
    // edge that leads to it. The output must be a separate array, since vertices are still being
    // read. Cutting a square through its middle gives four vertices, two of them plane points.
    for (int i = 0; i < vertexCount; ++i)
    {
        const Vector3f& cur = vertices[i];
        const Vector3f& next = vertices[(i + 1) % vertexCount];
        const bool curInside = plane.GetDistanceToPoint(cur) >= 0.0f;
        const bool nextInside = plane.GetDistanceToPoint(next) >= 0.0f;
        Vector3f crossing;
        if (curInside && nextInside)
            emit(next);
        else if (curInside)
        {
            if (IntersectSegmentPlane(cur, next, plane, crossing))
            {
                emit(crossing);
                emitPlanePoint(crossing);
            }
        }
        else if (nextInside)
        {
            if (IntersectSegmentPlane(cur, next, plane, crossing))
            {
                emit(crossing);
                emitPlanePoint(crossing);
            }
            emit(next);
        }
    }
    return outCount > 0;
}

void ProjectClippedPolygonsBounds(const Vector3f* vertices, const uint8_t* counts, int polygonCount, const Plane& plane,
    const Matrix4x4f& m, MinMaxAABB& bounds)
{
    Vector3f clipped[kMaxClipPolygonVertices];
    Vector3f onPlane[kMaxClipPolygonVertices];
    for (int i = 0; i < polygonCount; ++i)
    {
        uint8_t outCount = 0;
        uint8_t planeCount = 0;
        // Clipping comes before projection so that only points on the plane's inner side reach the
        // divide by w.
        ClipPolygonByPlane(counts[i], vertices, plane, outCount, clipped, planeCount, onPlane);
        for (int k = 0; k < outCount; ++k)
            bounds.Encapsulate(IntersectionDetail::ProjectPoint(m, clipped[k]));
        // The polygons are packed one after another, so the pointer moves by the input count even
        // when nothing was left of this one.
        vertices += counts[i];
    }
    // Only x and y are limited. Bounds that came in empty and received no point end at min 1 and
    // max -1 on both axes, inverted but no longer infinite.
    bounds.min.x = std::clamp(bounds.min.x, -1.0f, 1.0f);
    bounds.max.x = std::clamp(bounds.max.x, -1.0f, 1.0f);
    bounds.min.y = std::clamp(bounds.min.y, -1.0f, 1.0f);
    bounds.max.y = std::clamp(bounds.max.y, -1.0f, 1.0f);
}

int ClipFrustumByBox(const Vector3f corners[8], const Vector3f& lightDirection, const MinMaxAABB& box, Vector3f* out,
    int capacity)
{
    enum { kMaxPolygons = 12 };
    static const int kFaces[6][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {0, 3, 7, 4}, {1, 5, 6, 2}, {4, 5, 1, 0}, {6, 7, 3, 2}};
    Vector3f polygons[2][kMaxPolygons][kMaxClipPolygonVertices];
    uint8_t counts[2][kMaxPolygons] = {};
    int polygonCount = 6;
    for (int f = 0; f < 6; ++f)
    {
        for (int k = 0; k < 4; ++k)
            polygons[0][f][k] = corners[kFaces[f][k]];
        counts[0][f] = 4;
    }
    // The planes face into the box. For min.y = -2 the first is y + 2 >= 0, and for max.y = 5 the
    // second is 5 - y >= 0.
    const Plane planes[6] = {Plane(Vector3f(0, 1, 0), -box.min.y), Plane(Vector3f(0, -1, 0), box.max.y),
        Plane(Vector3f(1, 0, 0), -box.min.x), Plane(Vector3f(-1, 0, 0), box.max.x),
        Plane(Vector3f(0, 0, 1), -box.min.z), Plane(Vector3f(0, 0, -1), box.max.z)};
    int src = 0;
    for (int p = 0; p < 6; ++p)
    {
        const int dst = 1 - src;
        int kept = 0;
        // Declared outside the polygon loop because the cut points of all faces against this plane
        // together form the cap.
        uint8_t planeCount = 0;
        Vector3f onPlane[kMaxClipPolygonVertices];
        for (int i = 0; i < polygonCount && kept < kMaxPolygons; ++i)
        {
            uint8_t outCount = 0;
            if (ClipPolygonByPlane(counts[src][i], polygons[src][i], planes[p], outCount, polygons[dst][kept], planeCount,
                    onPlane))
                counts[dst][kept++] = outCount;
        }
        // The cap closes the hole left by the cut so that later planes clip it too. The last plane
        // needs none, as its points are already in the clipped faces. Six faces plus at most five
        // caps stay within kMaxPolygons.
        if (p < 5 && planeCount >= 3 && kept < kMaxPolygons)
        {
            for (int k = 0; k < planeCount; ++k)
                polygons[dst][kept][k] = onPlane[k];
            counts[dst][kept++] = planeCount;
        }
        polygonCount = kept;
        src = dst;
    }
    int written = 0;
    for (int i = 0; i < polygonCount; ++i)
    {
        for (int k = 0; k < counts[src][i]; ++k)
        {
            const Vector3f& v = polygons[src][i][k];
            if (written < capacity)
                out[written++] = v;
            float tNear = 0.0f;
            float tFar = 1.0e30f;
            bool passes = true;
            for (int axis = 0; axis < 3 && passes; ++axis)
            {
                const float p = -lightDirection[axis];
                // Limits t so that v - lightDirection * t stays within the box on this axis. With
                // y from 0 to 10, light (0, -1, 0) and v.y = 4, the far limit is 6 and the added
                // point lies at y = 10.
                passes = ClipSlab(tNear, tFar, -p, v[axis] - box.min[axis]) && ClipSlab(tNear, tFar, p, box.max[axis] - v[axis]);
            }
            // Points past capacity are dropped and the return value never exceeds it. Vertices
            // shared by several faces appear repeatedly, so the result is a point set for
            // bounding, not a mesh.
            if (passes && written < capacity)
            {
                const float t = tFar >= 0.0f ? tFar : tNear;
                out[written++] = v - lightDirection * t;
            }
        }
    }
    return written;
}
