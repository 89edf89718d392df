/*
 * Answers the distance, containment, clipping and overlap questions that navigation asks about
 * triangles and convex polygons. The functions keep no state and hand results back through output
 * parameters. Polygon loops pair vertex i with its predecessor j, so an edge is named by its first
 * vertex and the closing edge is handled first. The inside and clipping tests depend on vertex
 * order: in x-z, (0,0), (0,4), (4,4), (4,0) runs the right way round. Overlap is decided by
 * projecting both polygons onto edge normals.
 */
#include "Runtime/Navigation/Core/NavGeometry.h"

#include <cmath>

float navVdist(const float* a, const float* b)
{
    return std::sqrt(navVdistSq(a, b));
}

// Sorts p into the region of a corner, an edge or the interior by the signs of dot products, and
// returns at the first match. The order matters, since later tests rely on the earlier regions
// being ruled out.
void closestPointOnTriangle(float* out, const float* p, const float* a, const float* b, const float* c)
{
    float ab[3], ac[3], ap[3];
    navVsub(ab, b, a);
    navVsub(ac, c, a);
    navVsub(ap, p, a);
    const float d1 = navVdot(ab, ap);
    const float d2 = navVdot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
    {
        navVcopy(out, a);
        return;
    }
    float bp[3];
    navVsub(bp, p, b);
    const float d3 = navVdot(ab, bp);
    const float d4 = navVdot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
    {
        navVcopy(out, b);
        return;
    }
    const float vc = d1 * d4 - d3 * d2;
    // p projects onto edge ab. With a (0,0,0), b (4,0,0), c (0,0,4) and p (1,0,-2), d1 is 4, d3 is
    // -12 and vc is -128, so v is 4 / 16 = 0.25 and the result is (1,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
    {
        const float v = d1 / (d1 - d3);
        out[0] = a[0] + v * ab[0];
        out[1] = a[1] + v * ab[1];
        out[2] = a[2] + v * ab[2];
        return;
    }
    float cp[3];
    navVsub(cp, p, c);
    const float d5 = navVdot(ab, cp);
    const float d6 = navVdot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
    {
        navVcopy(out, c);
        return;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
    {
        const float w = d2 / (d2 - d6);
        out[0] = a[0] + w * ac[0];
        out[1] = a[1] + w * ac[1];
        out[2] = a[2] + w * ac[2];
        return;
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        out[0] = b[0] + w * (c[0] - b[0]);
        out[1] = b[1] + w * (c[1] - b[1]);
        out[2] = b[2] + w * (c[2] - b[2]);
        return;
    }
    // va, vb and vc are the unscaled weights of a, b and c; dividing by their sum makes them add
    // up to 1.
    const float denom = 1.0f / (va + vb + vc);
    const float v = vb * denom;
    const float w = vc * denom;
    out[0] = a[0] + ab[0] * v + ac[0] * w;
    out[1] = a[1] + ab[1] * v + ac[1] * w;
    out[2] = a[2] + ab[2] * v + ac[2] * w;
}

bool heightOnTriangle(const float* p, const float* a, const float* b, const float* c, float& height)
{
    const float v0x = c[0] - a[0], v0z = c[2] - a[2];
    const float v1x = b[0] - a[0], v1z = b[2] - a[2];
    const float v2x = p[0] - a[0], v2z = p[2] - a[2];
    const float d00 = v0x * v0x + v0z * v0z;
    const float d01 = v0x * v1x + v0z * v1z;
    const float d02 = v0x * v2x + v0z * v2z;
    const float d11 = v1x * v1x + v1z * v1z;
    const float d12 = v1x * v2x + v1z * v2z;
    const float denom = d00 * d11 - d01 * d01;
    // The triangle has no area seen from above, for example when it is vertical, so it has no
    // single height.
    if (denom == 0.0f)
        return false;
    const float u = (d11 * d02 - d01 * d12) / denom;
    const float w = (d00 * d12 - d01 * d02) / denom;
    // The margin accepts points slightly outside an edge, so rounding does not lose a point on the
    // border between two triangles.
    const float eps = 0.0001f;
    if (u >= -eps && w >= -eps && (u + w) <= 1.0f + eps)
    {
        // u is the weight of c and w that of b. On failure height is left unwritten.
        height = a[1] + u * (c[1] - a[1]) + w * (b[1] - a[1]);
        return true;
    }
    return false;
}

float pointSegmentDistanceSqXZ(const float* pt, const float* p, const float* q, float& t)
{
    const float pqx = q[0] - p[0];
    const float pqz = q[2] - p[2];
    float dx = pt[0] - p[0];
    float dz = pt[2] - p[2];
    const float d = pqx * pqx + pqz * pqz;
    t = pqx * dx + pqz * dz;
    // A segment of zero length keeps t at 0, which makes p the nearest point. For p (0,0), q (4,0)
    // and pt (6,3) in x-z, t is 24 / 16 = 1.5, clamped to 1, and the result is 4 + 9 = 13.
    if (d > 0.0f)
        t /= d;
    else
        t = 0.0f;
    if (t < 0.0f)
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    dx = p[0] + t * pqx - pt[0];
    dz = p[2] + t * pqz - pt[2];
    return dx * dx + dz * dz;
}

bool pointInConvexPolyXZ(const float* pt, const float* verts, int count)
{
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        // The strict comparison keeps border points inside. With the vertices in reverse order,
        // interior points would fail.
        if ((pt[0] - vj[0]) * (vi[2] - vj[2]) < (pt[2] - vj[2]) * (vi[0] - vj[0]))
            return false;
    }
    return true;
}

bool polyEdgeDistancesXZ(const float* pt, const float* verts, int count, float* distances, float* params)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        // One end counts as above only when strictly greater, so a crossing at a shared vertex is
        // not counted twice. Edges of constant z fail the first part, which prevents a division by
        // zero.
        if (((vi[2] > pt[2]) != (vj[2] > pt[2])) &&
            (pt[0] < (vj[0] - vi[0]) * (pt[2] - vi[2]) / (vj[2] - vi[2]) + vi[0]))
            inside = !inside;
        distances[j] = pointSegmentDistanceSqXZ(pt, vj, vi, params[j]);
    }
    return inside;
}

// Narrows the range [tmin, tmax] edge by edge. An edge index of -1 means that end of the segment
// was not cut. In the square (0,0), (0,4), (4,4), (4,0), a segment from (-2,2) to (6,2) enters at
// 0.25 through edge 0 and leaves at 0.75 through edge 2.
bool clipSegmentByPolyXZ(const float* p0, const float* p1, const float* verts, int count,
    float& tmin, float& tmax, int& entryEdge, int& exitEdge)
{
    const float eps = 1e-8f;
    tmin = 0.0f;
    tmax = 1.0f;
    entryEdge = -1;
    exitEdge = -1;
    float dir[3];
    navVsub(dir, p1, p0);
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        float edge[3], diff[3];
        navVsub(edge, &verts[i * 3], &verts[j * 3]);
        navVsub(diff, p0, &verts[j * 3]);
        const float n = edge[2] * diff[0] - edge[0] * diff[2];
        const float d = dir[2] * edge[0] - dir[0] * edge[2];
        if (std::fabs(d) < eps)
        {
            // The segment runs parallel to the edge; a negative n puts it wholly on the outer
            // side.
            if (n < 0.0f)
                return false;
            continue;
        }
        const float t = n / d;
        // A negative d means the segment crosses this edge inwards, so the edge can raise tmin;
        // otherwise it can lower tmax.
        if (d < 0.0f)
        {
            if (t > tmin)
            {
                tmin = t;
                entryEdge = j;
                if (tmin > tmax)
                    return false;
            }
        }
        else
        {
            if (t < tmax)
            {
                tmax = t;
                exitEdge = j;
                if (tmax < tmin)
                    return false;
            }
        }
    }
    return true;
}

// The axis need not have unit length, so the range is scaled by that length. At least one vertex
// is required.
void projectPolyOnAxisXZ(const float* axis, const float* poly, int count, float& rmin, float& rmax)
{
    rmin = rmax = axis[0] * poly[0] + axis[2] * poly[2];
    for (int i = 1; i < count; ++i)
    {
        const float d = axis[0] * poly[i * 3] + axis[2] * poly[i * 3 + 2];
        if (d < rmin)
            rmin = d;
        if (d > rmax)
            rmax = d;
    }
}

namespace
{
// Whether one of polyA's edge normals separates the two polygons.
bool SeparatedOnEdgesOf(const float* polyA, int na, const float* polyB, int nb)
{
    // Polygons that just touch count as separated. The normals are not unit length, so the margin
    // shrinks in real distance as edges get longer.
    const float eps = 0.0001f;
    for (int i = 0, j = na - 1; i < na; j = i++)
    {
        const float* va = &polyA[j * 3];
        const float* vb = &polyA[i * 3];
        const float n[3] = { vb[2] - va[2], 0.0f, -(vb[0] - va[0]) };
        float amin, amax, bmin, bmax;
        projectPolyOnAxisXZ(n, polyA, na, amin, amax);
        projectPolyOnAxisXZ(n, polyB, nb, bmin, bmax);
        if (bmax < amin + eps || bmin > amax - eps)
            return true;
    }
    return false;
}
}

// Both polygons must supply normals, because the separating line may run along an edge of either
// one.
bool convexPolysOverlapXZ(const float* a, int countA, const float* b, int countB)
{
    if (SeparatedOnEdgesOf(a, countA, b, countB))
        return false;
    if (SeparatedOnEdgesOf(b, countB, a, countA))
        return false;
    return true;
}

// Combines one bit per crossed bound and maps it to eight directions, starting at +x and turning
// towards +z. High x with low z is 1 + 8 = 9, giving side 7. A point exactly on the upper bound
// counts as outside and one on the lower bound as inside, so adjacent cells do not both claim it.
unsigned char offMeshPointSide(const float* pt, const float* bmin, const float* bmax)
{
    unsigned code = 0;
    if (pt[0] >= bmax[0])
        code |= 1;
    if (pt[2] >= bmax[2])
        code |= 2;
    if (pt[0] < bmin[0])
        code |= 4;
    if (pt[2] < bmin[2])
        code |= 8;
    switch (code)
    {
        case 1: return 0;
        case 3: return 1;
        case 2: return 2;
        case 6: return 3;
        case 4: return 4;
        case 12: return 5;
        case 8: return 6;
        case 9: return 7;
        default: return 255;
    }
}
