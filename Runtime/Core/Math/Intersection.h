// Intersection tests, measures, frustum corners and polygon clipping over
// boxes, planes, rays and triangles. Stateless; nothing is allocated.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Plane.h"

#include <cstdint>

// A start point and a direction, which the tests do not normalise.
struct Ray
{
    Vector3f origin{0.0f, 0.0f, 0.0f};
    Vector3f direction{0.0f, 0.0f, 0.0f};
};

// Touching boxes do not intersect.
bool IntersectAABBAABB(const AABB& a, const AABB& b);
// Touching boxes intersect.
bool IntersectAABBAABBInclusive(const AABB& a, const AABB& b);
bool IntersectAABBSphere(const AABB& box, const Vector3f& center, float radius);
// False as soon as the box lies wholly on the negative side of one plane; a
// box touching a plane counts as inside, and no planes admit everything.
bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int count);
inline bool IntersectAABBFrustumFull(const AABB& box, const Plane planes[6])
{
    return IntersectAABBPlaneBounds(box, planes, 6);
}
// The same test for the planes whose bit (bit i for plane i) is in mask.
bool IntersectAABBPlaneMask(const AABB& box, const Plane* planes, uint32_t mask);
bool TestPlanesAABB(const Plane* planes, int count, const AABB& box);

// The slab test. On success near and far are where the ray enters and
// leaves (near is negative when the origin is inside); on failure neither is
// written. A zero direction component gives infinite slabs.
bool IntersectRayAABB(const Ray& ray, const AABB& box, float& tNear, float& tFar);
inline bool IntersectRayAABB(const Ray& ray, const AABB& box, float& tNear)
{
    float tFar;
    return IntersectRayAABB(ray, box, tNear, tFar);
}
bool IntersectRayPlane(const Ray& ray, const Plane& plane, float& t);
// Both ends count: a segment ending on the plane crosses it.
bool IntersectSegmentPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point);
// t = 0 is a hit.
bool IntersectRayTriangle(const Ray& ray, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& t);

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c);
// How far the point lies outside: among the planes it is behind, the
// smallest distance, as a positive number; 0 when it is in front of all.
float DistanceOutsidePlanes(const Vector3f& point, const Plane* planes, int count);

// Corner order of the routines below: the near face (z = -1) from (-1, -1)
// counter-clockwise, then the far face (z = +1) the same way.
void GetFrustumCorners(const Matrix4x4f& clipToWorld, Vector3f out[8]);
// The part of a frustum between depth fractions t0 and t1.
void GetFrustumSlice(const Vector3f corners[8], float t0, float t1, Vector3f out[8]);
void BoundingSphereOfSlice(const Vector3f corners[8], Vector3f& center, float& radius);
void CircumscribedSphere(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3,
    Vector3f& center, float& radius);
// The apex and the four far corners of a spot light's pyramid.
void GetSpotLightPyramid(const Matrix4x4f& light, float range, float cotanHalfAngle, Vector3f out[5]);

// One Liang-Barsky step on the parameter range [tNear, tFar].
bool ClipSlab(float& tNear, float& tFar, float denominator, float numerator);

enum { kMaxClipPolygonVertices = 32 };
// Sutherland-Hodgman against one plane (the positive side stays). Points
// created on the plane are also appended to planePoints (capacity
// kMaxClipPolygonVertices, count in planePointCount). Fewer than three
// vertices produce nothing. Returns whether any vertex remains.
bool ClipPolygonByPlane(uint8_t vertexCount, const Vector3f* vertices, const Plane& plane, uint8_t& outCount,
    Vector3f* outVertices, uint8_t& planePointCount, Vector3f* planePoints);
// Clips every polygon (vertex counts in counts[]) by the plane, projects the
// rest through the matrix and grows bounds; x and y end clamped to -1..1.
void ProjectClippedPolygonsBounds(const Vector3f* vertices, const uint8_t* counts, int polygonCount, const Plane& plane,
    const Matrix4x4f& m, MinMaxAABB& bounds);
// The frustum cut by the box, with each remaining vertex's shadow along the
// light direction onto the box's far side; at most capacity points.
int ClipFrustumByBox(const Vector3f corners[8], const Vector3f& lightDirection, const MinMaxAABB& box, Vector3f* out,
    int capacity);
