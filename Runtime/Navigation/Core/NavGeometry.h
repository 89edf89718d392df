// Geometric helpers of the navigation core. Points are 3 floats; polygons
// are arrays of points; "XZ" helpers work on the ground plane and ignore y.
#pragma once

void closestPointOnTriangle(float* out, const float* p, const float* a, const float* b, const float* c);
// True and the height of triangle a, b, c under p when p lies over it (x-z).
bool heightOnTriangle(const float* p, const float* a, const float* b, const float* c, float& height);
// Squared x-z distance of pt to segment p-q; t the parameter of the nearest point in [0, 1].
float pointSegmentDistanceSqXZ(const float* pt, const float* p, const float* q, float& t);
// Inside or on the border of a convex polygon.
bool pointInConvexPolyXZ(const float* pt, const float* verts, int count);
// Inside flag by the crossing rule; per edge j (vertex j to j+1) the squared
// distance and parameter of the nearest point.
bool polyEdgeDistancesXZ(const float* pt, const float* verts, int count, float* distances, float* params);
// Whether segment p0-p1 overlaps the convex polygon; outputs written also on false.
bool clipSegmentByPolyXZ(const float* p0, const float* p1, const float* verts, int count,
    float& tmin, float& tmax, int& entryEdge, int& exitEdge);
bool convexPolysOverlapXZ(const float* a, int countA, const float* b, int countB);
void projectPolyOnAxisXZ(const float* axis, const float* poly, int count, float& rmin, float& rmax);
// Side code of the neighbour cell a point lies in, 255 inside the bounds.
unsigned char offMeshPointSide(const float* pt, const float* bmin, const float* bmax);

inline void navVcopy(float* dest, const float* src) { dest[0] = src[0]; dest[1] = src[1]; dest[2] = src[2]; }
inline void navVsub(float* dest, const float* a, const float* b) { dest[0] = a[0] - b[0]; dest[1] = a[1] - b[1]; dest[2] = a[2] - b[2]; }
inline void navVadd(float* dest, const float* a, const float* b) { dest[0] = a[0] + b[0]; dest[1] = a[1] + b[1]; dest[2] = a[2] + b[2]; }
inline void navVlerp(float* dest, const float* a, const float* b, float t)
{
    dest[0] = a[0] + (b[0] - a[0]) * t;
    dest[1] = a[1] + (b[1] - a[1]) * t;
    dest[2] = a[2] + (b[2] - a[2]) * t;
}
inline float navVdot(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline float navVdistSq(const float* a, const float* b)
{
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return dx * dx + dy * dy + dz * dz;
}
float navVdist(const float* a, const float* b);
inline float navVdistSqXZ(const float* a, const float* b)
{
    const float dx = b[0] - a[0], dz = b[2] - a[2];
    return dx * dx + dz * dz;
}
