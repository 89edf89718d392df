/*
 * Turns a collider's outline paths into convex Box2D polygons and builds fixtures from them.
 * Create gets the body and matrix, DecomposePaths transforms and welds the points and has the GLU
 * tessellator cut them into triangles, and ConvexPieces joins those into larger pieces. One
 * Tessellation per call carries the shared vertex indices from the callbacks to the merge. The
 * remaining methods supply a starting outline from a sprite, the object's bounds or a unit
 * pentagon.
 */
#include "Runtime/Physics2D/PolygonCollider2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"
#include "Runtime/Physics2D/Box2DAdapter.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>

NUVRA_IMPLEMENT_OBJECT_CLASS(PolygonColliderBase2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PolygonColliderBase2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(PolygonCollider2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PolygonCollider2D)

namespace PolygonCollider2DDetail
{
    // Compared with squared distances, so points 0.005 or less apart count as one.
    constexpr float kPathWeld = 2.5e-05f;
    // Limits the merge and sizes the point buffer; it must not exceed what b2PolygonShape can
    // hold.
    constexpr int kMaxPieceVertices = 8;
    constexpr int kStackPathPoints = 248;

    // The tessellator's triangles over shared vertex indices.
    struct Tessellation
    {
        std::deque<int> indices;   // stable storage for the vertex data
        std::vector<double> xy;    // two coordinates per vertex
            std::vector<int> triangles;
        bool failed = false;
    };

    // The new index sits in indices.back() on return, and callers take its address at once. A
    // deque keeps that address valid while later vertices are appended; a vector could move it.
    int NewVertex(Tessellation& t, double x, double y)
    {
        const int index = int(t.xy.size() / 2);
        t.xy.push_back(x);
        t.xy.push_back(y);
        t.indices.push_back(index);
        return index;
    }

    void GLAPIENTRY OnVertex(void* vertex, void* data)
    {
        static_cast<Tessellation*>(data)->triangles.push_back(*static_cast<int*>(vertex));
    }
    // The primitive type can be ignored because only separate triangles arrive, so each three
    // OnVertex calls form one. For the edge flag, being registered is what matters, not the body.
    void GLAPIENTRY OnBegin(GLenum, void*) {}
    void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}
    // One error is enough for DecomposePaths to discard the whole result.
    void GLAPIENTRY OnError(GLenum, void* data) { static_cast<Tessellation*>(data)->failed = true; }
    // Called where edges cross or points coincide and a new vertex is needed. The result must
    // point to an index, as the input vertices do, because OnVertex reads it the same way.
    void GLAPIENTRY OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data)
    {
        Tessellation& t = *static_cast<Tessellation*>(data);
        NewVertex(t, coords[0], coords[1]);
        *out = &t.indices.back();
    }

    // Twice the signed area of triangle o, a, b, positive when counter-clockwise: (0,0), (1,0),
    // (0,1) gives 1.
    double Cross(const Tessellation& t, int o, int a, int b)
    {
        const double ox = t.xy[size_t(o) * 2], oy = t.xy[size_t(o) * 2 + 1];
        return (t.xy[size_t(a) * 2] - ox) * (t.xy[size_t(b) * 2 + 1] - oy) -
               (t.xy[size_t(a) * 2 + 1] - oy) * (t.xy[size_t(b) * 2] - ox);
    }

    // Needs counter-clockwise order, where a negative cross product is a dent. The small tolerance
    // lets straight corners pass despite rounding.
    bool IsConvex(const Tessellation& t, const std::vector<int>& polygon)
    {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i)
            if (Cross(t, polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < -1e-12)
                return false;
        return true;
    }

    // Joins two counter-clockwise polygons along a shared edge when the
    // result is convex and small enough for the library.
    bool TryMerge(const Tessellation& t, const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out)
    {
        // The two vertices of the shared edge occur in both polygons: two triangles give 3 + 3 - 2
        // = 4.
        if (a.size() + b.size() - 2 > size_t(kMaxPieceVertices))
            return false;
        for (size_t i = 0; i < a.size(); ++i)
        {
            const int p = a[i], q = a[(i + 1) % a.size()];
            for (size_t j = 0; j < b.size(); ++j)
            {
                // Both polygons run counter-clockwise, so the shared edge p to q in a appears as q
                // to p in b.
                if (b[j] != q || b[(j + 1) % b.size()] != p)
                    continue;
                out.clear();
                // Starts at q, goes round a to p, then adds b without its shared pair. With a =
                // 0,1,2 and b = 2,1,3 the edge is 1 to 2 and the result 2,0,1,3.
                for (size_t k = 0; k < a.size(); ++k)
                    out.push_back(a[(i + 1 + k) % a.size()]);
                for (size_t k = 2; k < b.size(); ++k)
                    out.push_back(b[(j + k) % b.size()]);
                return IsConvex(t, out);
            }
        }
        return false;
    }

    std::vector<std::vector<int>> ConvexPieces(const Tessellation& t)
    {
        std::vector<std::vector<int>> pieces;
        for (size_t i = 0; i + 2 < t.triangles.size(); i += 3)
        {
            std::vector<int> tri{t.triangles[i], t.triangles[i + 1], t.triangles[i + 2]};
            // Merging and the convexity test rely on counter-clockwise order, so a clockwise
            // triangle is turned round.
            if (Cross(t, tri[0], tri[1], tri[2]) < 0.0)
                std::swap(tri[1], tri[2]);
            pieces.push_back(std::move(tri));
        }
        std::vector<int> merged;
        bool changed = true;
        // Each merge changes the list, so the scan starts over. It ends because every merge
        // removes one piece.
        while (changed)
        {
            changed = false;
            for (size_t i = 0; i < pieces.size() && !changed; ++i)
                for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                    if (TryMerge(t, pieces[i], pieces[j], merged))
                    {
                        pieces[i] = merged;
                        pieces.erase(pieces.begin() + long(j));
                        changed = true;
                    }
        }
        return pieces;
    }
}

using namespace PolygonCollider2DDetail;

void PolygonColliderBase2D::Create(Rigidbody2D* ignoreRigidbody)
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
        return;
    const Polygon2D& paths = GetPath();
    if (paths.GetPathCount() == 0 || paths.GetPath(0).size() < 3)
        return;
    Matrix4x4f m;
    b2Body* body = GetAttachedBody(ignoreRigidbody, m);
    std::vector<b2PolygonShape> shapes = DecomposePaths(paths, m);
    // Replaces the kSomePiecesInvalid that DecomposePaths sets when pieces fail, since here not
    // one was usable.
    if (shapes.empty())
    {
        m_ErrorState = kShapeInvalid;
        return;
    }
    // Holds pointers into shapes, which must therefore not grow or go away before CreateFixtures
    // returns.
    std::vector<const b2Shape*> list;
    list.reserve(shapes.size());
    for (const b2PolygonShape& shape : shapes)
        list.push_back(&shape);
    b2FixtureDef def;
    CreateFixtures(def, body, &list);
}

std::vector<b2PolygonShape> PolygonColliderBase2D::DecomposePaths(const Polygon2D& paths, const Matrix4x4f& m)
{
    std::vector<b2PolygonShape> shapes;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr)
        return shapes;
    Tessellation t;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnError));
    // With an edge-flag callback the tessellator gives plain triangles.
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void(GLAPIENTRY*)()>(&OnEdgeFlag));
    // With the odd rule a path inside another cuts a hole, and a path inside that hole is solid
    // again.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess, 0.0, 0.0, 1.0);

    // Growing the outer list moves the inner vectors but not their buffers, so coordinate pointers
    // already given to the tessellator stay valid.
    std::vector<std::vector<GLdouble>> contours;
    Vector2f stackPoints[kStackPathPoints];
    std::vector<Vector2f> heapPoints;
    for (const Polygon2D::Path& path : paths.GetPaths())
    {
        if (path.size() <= 2)
            continue;
        Vector2f* transformed = stackPoints;
        if (path.size() > size_t(kStackPathPoints))
        {
            heapPoints.resize(path.size());
            transformed = heapPoints.data();
        }
        bool usable = true;
        for (size_t i = 0; i < path.size() && usable; ++i)
        {
            const Vector2f& p = path[i];
            const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 3);
            const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 3);
            const float z = m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 3);
            // One point that is not finite, or lies more than 1000000 from the origin, drops its
            // whole path; the other paths go on.
            usable = std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && !(x * x + y * y + z * z > 1e12f);
            transformed[i] = Vector2f(x, y);
        }
        if (!usable)
            continue;
        std::vector<GLdouble>& c = contours.emplace_back();
        c.reserve(path.size() * 3);
        std::vector<int*> contourIndices;
        Vector2f last;
        for (size_t i = 0; i < path.size(); ++i)
        {
            const Vector2f& p = transformed[i];
            // Measured from the last point kept, not the last one seen, so short steps add up: of
            // x = 0, 0.002, 0.004, 0.006 the first and last remain.
            const float dx = p.x - last.x, dy = p.y - last.y;
            if (i != 0 && !(dx * dx + dy * dy > kPathWeld))
                continue;
            last = p;
            NewVertex(t, p.x, p.y);
            contourIndices.push_back(&t.indices.back());
        }
        // Coordinates live until the polygon ends.
        for (const int* index : contourIndices)
        {
            c.push_back(t.xy[size_t(*index) * 2]);
            c.push_back(t.xy[size_t(*index) * 2 + 1]);
            c.push_back(0.0);
        }
        // Opened only at the first usable path, so when there is none the early return below has
        // no open polygon to end.
        if (contours.size() == 1)
            gluTessBeginPolygon(tess, &t);
        gluTessBeginContour(tess);
        for (size_t k = 0; k < contourIndices.size(); ++k)
            gluTessVertex(tess, &c[k * 3], contourIndices[k]);
        gluTessEndContour(tess);
    }
    if (contours.empty())
    {
        gluDeleteTess(tess);
        return shapes;
    }
    // The tessellation runs here and calls back into t, so t, the indices and the coordinates must
    // live until now.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (t.failed || t.triangles.empty())
        return shapes;

    for (const std::vector<int>& piece : ConvexPieces(t))
    {
        Vector2f points[kMaxPieceVertices];
        int n = 0;
        for (int index : piece)
        {
            const Vector2f p(float(t.xy[size_t(index) * 2]), float(t.xy[size_t(index) * 2 + 1]));
            if (n > 0)
            {
                // Welds again, because vertices added by OnCombine may lie close to others and the
                // conversion to float can bring points together.
                const float dx = p.x - points[n - 1].x, dy = p.y - points[n - 1].y;
                if (!(dx * dx + dy * dy > kPathWeld))
                    continue;
            }
            if (n < kMaxPieceVertices)
                points[n++] = p;
        }
        b2PolygonShape shape;
        // A piece with too few points left, or one the adapter refuses, is left out and noted; the
        // remaining pieces still form the collider.
        if (n > 2 && Box2DAdapter::SetPolygon(shape, points, n))
            shapes.push_back(shape);
        else
            m_ErrorState = kSomePiecesInvalid;
    }
    return shapes;
}

PolygonCollider2D::PolygonCollider2D(MemoryLabel label, ObjectCreationMode mode) : PolygonColliderBase2D(label, mode) {}

// Replaces the outline with one path around an ellipse, starting at the top and going clockwise.
// Five sides at scale 1 start at (0, 1), then about (0.95, 0.31). Fewer than one side leaves the
// outline as it was.
void PolygonCollider2D::CreatePrimitive(int sides, const Vector2f& scale, const Vector2f& offset)
{
    if (sides < 1)
        return;
    Polygon2D::Path points;
    points.reserve(size_t(sides));
    float angle = 0.0f;
    for (int i = 0; i < sides; ++i)
    {
        points.emplace_back(offset.x + scale.x * std::sin(angle), offset.y + scale.y * std::cos(angle));
        angle += 6.2831855f / float(sides);
    }
    m_Poly.SetPathCount(1);
    m_Poly.SetPath(0, points);
}

void PolygonCollider2D::Reset()
{
    Super::Reset();
    CreatePrimitive(5, Vector2f(1.0f, 1.0f), Vector2f(0.0f, 0.0f));
}

void PolygonCollider2D::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr)
    {
        Component* renderer = gameObject->QueryComponentOfExactClass(ClassID::SpriteRenderer);
        Sprite* sprite = renderer != nullptr ? static_cast<SpriteRenderer*>(renderer)->GetSprite().Dereference() : nullptr;
        if (sprite != nullptr)
        {
            m_Poly.GenerateFromSprite(*sprite, Vector2f(0.0f, 0.0f), 0.25f, 200, true);
            // A sprite that yields no path falls through to the bounds below.
            if (m_Poly.GetPathCount() > 0)
                return;
        }
        AABB bounds;
        if (GetRenderingServices() != nullptr && GetRenderingServices()->GetObjectLocalBounds(*gameObject, bounds))
        {
            // The larger half-size sets the radius on both axes: extents 2 and 0.5 give 2. The
            // negated test also turns a value that is not a number into 1.
            float r = std::max(bounds.extent.x, bounds.extent.y);
            if (!(r > 0.0f))
                r = 1.0f;
            CreatePrimitive(5, Vector2f(r, r), Vector2f(bounds.center.x, bounds.center.y));
            return;
        }
    }
    CreatePrimitive(5, Vector2f(1.0f, 1.0f), Vector2f(0.0f, 0.0f));
}
