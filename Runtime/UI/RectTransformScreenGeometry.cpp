/*
 * Answers two kinds of question about a rect transform: whether a screen point hits it, and where
 * its points land when snapped to the canvas's pixel grid. The hit test takes the four world
 * corners and uses either a flat polygon test or, with a camera, a ray against two triangles.
 * Snapping maps a point into the root canvas's space, rounds it there and maps it back through the
 * inverse matrix. No state is kept between calls, but reading a rectangle may make the transform
 * recompute it.
 */
#include "Runtime/UI/RectTransformScreenGeometry.h"

#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace RectTransformScreenGeometryDetail
{
    float DistanceToSegment(const Vector3f& p, const Vector3f& a, const Vector3f& b)
    {
        const Vector3f d = b - a;
        const float lengthSquared = Dot(d, d);
        // A segment of zero length gets -1, which selects the distance to a below and avoids
        // dividing by zero. Otherwise t is the position along the segment: a (0, 0), b (10, 0) and
        // p (13, 4) give 1.3, past the end, so the answer is the distance to b, 5.
        const float t = lengthSquared == 0.0f ? -1.0f : Dot(p - a, d) / lengthSquared;
        if (t < 0.0f)
            return Magnitude(p - a);
        if (t > 1.0f)
            return Magnitude(p - b);
        return Magnitude(p - (a + d * t));
    }

    void LocalCorners(RectTransform& rt, Vector3f corners[4])
    {
        const Rectf r = rt.GetRect();
        // The corners run around the outline: lower left, upper left, upper right, lower right.
        // The edge loop and the two triangles of the hit test depend on this order.
        const Vector3f local[4] = {Vector3f(r.x, r.y, 0.0f), Vector3f(r.x, r.y + r.height, 0.0f),
            Vector3f(r.x + r.width, r.y + r.height, 0.0f), Vector3f(r.x + r.width, r.y, 0.0f)};
        for (int i = 0; i < 4; ++i)
            corners[i] = rt.TransformPoint(local[i]);
    }

    // A point through a general matrix with the divide; (0, 0, 0) when w is
    // too small to divide by.
    Vector3f Project(const Matrix4x4f& m, const Vector3f& v)
    {
        const float x = m.Get(0, 0) * v.x + m.Get(0, 1) * v.y + m.Get(0, 2) * v.z + m.Get(0, 3);
        const float y = m.Get(1, 0) * v.x + m.Get(1, 1) * v.y + m.Get(1, 2) * v.z + m.Get(1, 3);
        const float z = m.Get(2, 0) * v.x + m.Get(2, 1) * v.y + m.Get(2, 2) * v.z + m.Get(2, 3);
        const float w = m.Get(3, 0) * v.x + m.Get(3, 1) * v.y + m.Get(3, 2) * v.z + m.Get(3, 3);
        if (std::fabs(w) <= 1e-7f)
            return Vector3f(0.0f, 0.0f, 0.0f);
        return Vector3f(x / w, y / w, z / w);
    }

    // What snapping needs: the element-to-root matrix, its inverse, the
    // rounding offset, the scale and the root rectangle; false when the
    // input is to be returned unchanged (no canvas, world space, scale 0, no
    // root rect transform, or a matrix that cannot be inverted).
    struct Snap
    {
        Matrix4x4f m;
        Matrix4x4f n;
        Vector3f offset;
        float scale;
        Rectf root;
    };

    // On false the structure may be partly filled and must not be used.
    bool PrepareSnap(RectTransform* t, Canvas* canvas, Snap& snap)
    {
        if (t == nullptr || canvas == nullptr || canvas->GetRenderMode() == kWorldSpace)
            return false;
        Canvas& rootCanvas = canvas->GetRootCanvas();
        snap.scale = rootCanvas.GetScaleFactor();
        RectTransform* root = rootCanvas.GetRectTransform();
        if (snap.scale == 0.0f || root == nullptr)
            return false;
        const Matrix4x4f worldToRoot = root->GetWorldToLocalMatrix();
        const Matrix4x4f localToWorld = t->GetLocalToWorldMatrix();
        MultiplyMatrices4x4(&worldToRoot, &localToWorld, &snap.m);
        if (!InvertMatrix4x4Full(snap.m, snap.n))
            return false;
        Vector3f o(0.0f, 0.0f, 0.0f);
        // Sums the rounding shifts of the ancestors strictly between the element and the root. At
        // scale 2 a local x of 3.3 is 6.6 scaled, rounds to 7 and adds 0.4, which is 0.2 after the
        // division below. Adding 0.4999 makes exact halves round down.
        for (Transform* q = t->GetParent(); q != nullptr && q != root; q = q->GetParent())
        {
            const Vector3f& p = q->GetLocalPosition();
            o.x += std::floor(snap.scale * p.x + 0.4999f) - snap.scale * p.x;
            o.y += std::floor(snap.scale * p.y + 0.4999f) - snap.scale * p.y;
        }
        snap.offset = Vector3f(o.x / snap.scale, o.y / snap.scale, o.z / snap.scale);
        snap.root = root->GetRect();
        return true;
    }

    Vector3f SnapPoint(const Snap& snap, float x, float y)
    {
        Vector3f q = Project(snap.m, Vector3f(x + snap.offset.x, y + snap.offset.y, snap.offset.z));
        // Rounds in scaled units, on a grid that starts at the root rectangle's corner. With scale
        // 2, root x -100.5 and q.x 10.3: floor(20.6 + 100.5 + 0.5) = 121, then 121 - 100.5 = 20.5,
        // and the result is 10.25. The depth stays as projected, so the inverse returns from the
        // same plane.
        q.x = (std::floor(snap.scale * q.x - snap.root.x + 0.5f) + snap.root.x) / snap.scale;
        q.y = (std::floor(snap.scale * q.y - snap.root.y + 0.5f) + snap.root.y) / snap.scale;
        return Project(snap.n, q);
    }
}

using namespace RectTransformScreenGeometryDetail;

float PointToQuadDistance(const Vector3f c[4], const Vector2f& p)
{
    int crossings = 0;
    for (int i = 0; i < 4; ++i)
    {
        const Vector3f& a = c[i];
        const Vector3f& b = c[(i + 1) % 4];
        // Counts the edges crossed by a ray toward larger x; an odd count means inside. The first
        // test demands ends on different sides of p.y, so a.y - b.y is never zero, and a corner
        // shared by two edges is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < b.x + (p.y - b.y) * (a.x - b.x) / (a.y - b.y))
            ++crossings;
    }
    if (crossings & 1)
        return 0.0f;
    const Vector3f point(p.x, p.y, 0.0f);
    // A point on the outline that the crossing count puts outside can still get 0 here. Unlike the
    // count, these distances include the corners' z.
    float best = DistanceToSegment(point, c[0], c[1]);
    for (int i = 1; i < 4; ++i)
        best = std::min(best, DistanceToSegment(point, c[i], c[(i + 1) % 4]));
    return best;
}

bool RectangleContainsScreenPoint(const Vector2f& screenPoint, RectTransform* rectTransform, Camera* camera)
{
    // No rectangle means no restriction.
    if (rectTransform == nullptr)
        return true;
    Vector3f corners[4];
    LocalCorners(*rectTransform, corners);
    // Without a camera the world x and y of the corners are compared directly with the screen
    // point, so the two spaces have to coincide.
    if (camera == nullptr)
        return PointToQuadDistance(corners, screenPoint) == 0.0f;
    Ray ray;
    camera->ScreenPointToRay(screenPoint.x, screenPoint.y, ray.origin, ray.direction);
    float t = 0.0f;
    // The triangles share the diagonal from corner 0 to corner 2 and together cover the rectangle.
    return IntersectRayTriangle(ray, corners[0], corners[1], corners[2], t) ||
        IntersectRayTriangle(ray, corners[0], corners[2], corners[3], t);
}

Vector2f PixelAdjustPoint(const Vector2f& point, RectTransform* rectTransform, Canvas* canvas)
{
    Snap snap;
    if (!PrepareSnap(rectTransform, canvas, snap))
        return point;
    // The point and the result are in the element's local space; the depth is dropped.
    const Vector3f r = SnapPoint(snap, point.x, point.y);
    return Vector2f(r.x, r.y);
}

Rectf PixelAdjustRect(RectTransform* rectTransform, Canvas* canvas)
{
    if (rectTransform == nullptr)
        return Rectf();
    const Rectf r = rectTransform->GetRect();
    Snap snap;
    if (!PrepareSnap(rectTransform, canvas, snap))
        return r;
    // The midpoints of the sides are snapped, and the size is the difference between them.
    // Unrotated, at scale 1 with no offsets, x 0.4 and width 10.3 snap to 0 and 11, so the width
    // becomes 11 although 10.3 alone would round to 10.
    const Vector3f left = SnapPoint(snap, r.x, r.y + r.height / 2.0f);
    const Vector3f bottom = SnapPoint(snap, r.x + r.width / 2.0f, r.y);
    const Vector3f right = SnapPoint(snap, r.x + r.width, r.y + r.height / 2.0f);
    const Vector3f top = SnapPoint(snap, r.x + r.width / 2.0f, r.y + r.height);
    Rectf out;
    out.x = left.x;
    out.y = bottom.y;
    out.width = right.x - left.x;
    out.height = top.y - bottom.y;
    return out;
}
