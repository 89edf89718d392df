/*
 * Subtracts convex hulls from the convex polygons of a tile. For each polygon, carveHulls clips
 * out the part inside a hull, subtractHull fills the rest with triangles, mergePieces joins those
 * into larger convex pieces, and addCarvedPiece stores them in place of the polygon. Orientation
 * and area are judged in the xz plane through CarveTurn, with y carried along. m_Polys and
 * m_DataWords run in parallel and must change together, while vertices are appended and not
 * removed, so stored indices stay valid. finish comes last, because neighbour numbers are polygon
 * indices that a later removal would shift.
 */
#include "Runtime/Navigation/Carving/NavCarveMesh.h"

#include <cmath>

namespace
{
// Exact comparison works because points rounded to the same grid step come out as the same floats.
bool SamePoint(const Vector3f& a, const Vector3f& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

Vector3f RoundPoint(const Vector3f& p)
{
    return Vector3f(RoundToCarveGrid(p.x), RoundToCarveGrid(p.y), RoundToCarveGrid(p.z));
}

float Dot(const float* plane, const Vector3f& p)
{
    return plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3];
}

// The remainder of a negative number is negative in C++, hence the second step: Wrap(-1, 4) goes
// -1, 3, 3. n must be above zero.
int Wrap(int i, int n)
{
    return ((i % n) + n) % n;
}
}

float RoundToCarveGrid(float x)
{
    // Every operand is a float: evaluated in double, 0.005 would round down.
    float v = x * 100.0f + 0.5f;
    // trunc rounds towards zero, so negative values are first moved down by almost one to make it
    // act as a floor. For x = -0.017, v is -1.2, becomes about -2.2 and truncates to -2, giving
    // -0.02.
    if (v < 0.0f)
        v -= 0.99999994f;
    return std::trunc(v) * 0.01f;
}

// The value is twice the signed area of the triangle seen from above, so it also grows with the
// distance of r from the line p-q.
float CarveTurn(const Vector3f& p, const Vector3f& q, const Vector3f& r)
{
    return (q.z - p.z) * (r.x - p.x) - (q.x - p.x) * (r.z - p.z);
}

// The fan sum is twice the signed area, so a polygon wound the wrong way counts as degenerate too.
// The second test drops slivers relative to their length: with a farthest point 10 away, reach is
// 100 and an area up to about 0.001 fails, which for a triangle on that base is a height of about
// 0.0001.
bool IsDegenerateCarvePoly(const Vector3f* points, int count)
{
    if (count < 3)
        return true;
    float area = 0.0f;
    for (int j = 2; j < count; ++j)
        area += CarveTurn(points[0], points[j - 1], points[j]);
    float reach = 0.0f;
    for (int j = 1; j < count; ++j)
    {
        const float dx = points[j].x - points[0].x;
        const float dy = points[j].y - points[0].y;
        const float dz = points[j].z - points[0].z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d > reach)
            reach = d;
    }
    return area <= 0.0f || area * area <= reach * 9.999999e-9f;
}

// Keeps the part of the polygon on the inner side of the plane, walking the edges from prev to i.
// A crossing point is pushed before the current point, which keeps the winding.
NavCarvePoints clipPolyByPlane(const NavCarvePoints& points, const float* plane)
{
    NavCarvePoints out;
    const int n = static_cast<int>(points.size());
    if (n == 0)
        return out;
    NavCarveArray<float> d(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        d[static_cast<size_t>(i)] = Dot(plane, points[static_cast<size_t>(i)]);
    for (int i = 0, prev = n - 1; i < n; prev = i++)
    {
        const Vector3f& cur = points[static_cast<size_t>(i)];
        const Vector3f& pre = points[static_cast<size_t>(prev)];
        const float dc = d[static_cast<size_t>(i)];
        const float dp = d[static_cast<size_t>(prev)];
        if (dc < 0.0f && dp > 0.0f)
        {
            // In both branches t weighs the outer point and 1 - t the inner one. An edge shared by
            // two polygons is walked in opposite directions, and this way both get the same
            // crossing point. With dc = -1 and dp = 3, t is 0.25, a quarter of the way to pre.
            const float t = -dc / (dp - dc);
            out.push_back(pre * t + cur * (1.0f - t));
        }
        else if (dc > 0.0f && dp < 0.0f)
        {
            const float t = -dp / (dc - dp);
            out.push_back(cur * t + pre * (1.0f - t));
        }
        // A point exactly on the plane is kept, and the strict tests above add no crossing for it,
        // so it is not doubled. A polygon that just touches the plane can therefore shrink to one
        // or two points, which subtractHull has to accept.
        if (dc <= 0.0f)
            out.push_back(cur);
    }
    return out;
}

NavCarvePoints clipPolyByHull(const NavCarvePoints& points, const CarveHull& hull)
{
    NavCarvePoints result = points;
    // A hull without planes returns the polygon whole; an empty result ends the loop early.
    for (int i = 0; i < hull.planeCount() && !result.empty(); ++i)
        result = clipPolyByPlane(result, &hull.planes[static_cast<size_t>(i) * 4]);
    return result;
}

// Picks the point farthest from the line on its positive side. Points on the line do not count, -1
// means there is none, and a tie keeps the lowest index.
int leftmostVertexOfLine(const Vector3f& a, const Vector3f& b, const NavCarvePoints& points)
{
    int best = -1;
    float bestTurn = 0.0f;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
    {
        const float s = CarveTurn(a, b, points[static_cast<size_t>(i)]);
        if (s > bestTurn)
        {
            bestTurn = s;
            best = i;
        }
    }
    return best;
}

namespace
{
// Emits a triangle whose points from the cut are rounded to the grid; false
// (nothing emitted) when it is degenerate before or after the rounding.
bool EmitTriangle(NavCarvePieces& out, const Vector3f& a, const Vector3f& b, const Vector3f& c, bool roundA,
    bool roundB, bool roundC)
{
    const Vector3f raw[3] = { a, b, c };
    if (IsDegenerateCarvePoly(raw, 3))
        return false;
    // Rounding can flatten or flip a thin triangle, so it is tested again in the form that will be
    // stored.
    const Vector3f rounded[3] = { roundA ? RoundPoint(a) : a, roundB ? RoundPoint(b) : b, roundC ? RoundPoint(c) : c };
    if (IsDegenerateCarvePoly(rounded, 3))
        return false;
    out.push_back(NavCarvePoints(rounded, rounded + 3));
    return true;
}
}

// Triangulates the ring between polygon p and its clipped part c, both wound the same way. Edges
// of c are first joined to a vertex of p, then edges of p to a corner of c. A square with a
// smaller square hole in its middle gives 4 + 4 = 8 triangles. When c covers p entirely, no vertex
// lies outside its edges and out stays empty.
void subtractHull(const NavCarvePoints& p, const NavCarvePoints& c, NavCarvePieces& out)
{
    out.clear();
    const int np = static_cast<int>(p.size());
    const int nc = static_cast<int>(c.size());
    if (np < 3 || nc == 0)
        return;
    // The hull touches p at a single point, so the polygon is split round it. Edges of p that run
    // through the point give degenerate triangles and drop out: a quad touched at a corner leaves
    // two.
    if (nc == 1)
    {
        for (int i = 0; i < np; ++i)
            EmitTriangle(out, p[static_cast<size_t>(i)], p[static_cast<size_t>((i + 1) % np)], c[0], false, false, true);
        return;
    }
    NavCarveArray<int> first(static_cast<size_t>(nc), -1);
    NavCarveArray<int> last(static_cast<size_t>(nc), -1);
    for (int i = 0; i < nc; ++i)
    {
        const int prev = i == 0 ? nc - 1 : i - 1;
        // The edge is passed backwards, so the positive side is the one outside c. If the edge
        // lies on the border of p there is no vertex there and nothing to fill.
        const int k = leftmostVertexOfLine(c[static_cast<size_t>(i)], c[static_cast<size_t>(prev)], p);
        if (k == -1)
            continue;
        // For a corner of c, first is the vertex joined to the edge arriving at it and last the
        // one joined to the edge leaving it. The edges of p between the two are the ones this
        // corner has to close.
        first[static_cast<size_t>(i)] = k;
        last[static_cast<size_t>(prev)] = k;
        EmitTriangle(out, c[static_cast<size_t>(i)], c[static_cast<size_t>(prev)], p[static_cast<size_t>(k)], true, true, false);
    }
    NavCarveArray<uint8_t> marked(static_cast<size_t>(np), 0);
    for (int i = 0; i < nc; ++i)
    {
        const Vector3f& apex = c[static_cast<size_t>(i)];
        const int f = first[static_cast<size_t>(i)];
        const int l = last[static_cast<size_t>(i)];
        if (f != -1)
        {
            int j = f;
            // When last is -1 the walk has no end vertex; it then stops at the first degenerate
            // triangle, where the edge of p is in line with the corner, or after np steps.
            for (int steps = 0; j != l && steps < np; ++steps)
            {
                if (!marked[static_cast<size_t>(j)])
                {
                    if (!EmitTriangle(out, p[static_cast<size_t>(j)], p[static_cast<size_t>(Wrap(j + 1, np))], apex, false, false, true))
                        break;
                    marked[static_cast<size_t>(j)] = 1;
                }
                j = Wrap(j + 1, np);
            }
        }
        // The same stretch is walked from the other end. This covers corners that have just a last
        // vertex and edges the forward walk did not reach; marked keeps an edge of p from being
        // filled twice.
        if (l != -1)
        {
            int j = l;
            for (int steps = 0; j != f && steps < np; ++steps)
            {
                const int before = Wrap(j - 1, np);
                if (!marked[static_cast<size_t>(before)])
                {
                    if (!EmitTriangle(out, p[static_cast<size_t>(before)], p[static_cast<size_t>(j)], apex, false, false, true))
                        break;
                    marked[static_cast<size_t>(before)] = 1;
                }
                j = before;
            }
        }
    }
}

bool mergeIfConvex(const NavCarvePoints& a, const NavCarvePoints& b, NavCarvePoints& merged)
{
    const int na = static_cast<int>(a.size());
    const int nb = static_cast<int>(b.size());
    // Joining drops the two shared points once, so two quads give 6 vertices and still fit, while
    // a pentagon and a quad would give 7.
    if (na < 3 || nb < 3 || na + nb - 2 > 6)
        return false;
    for (int i = 0; i < na; ++i)
    {
        const Vector3f& ai = a[static_cast<size_t>(i)];
        const Vector3f& an = a[static_cast<size_t>(Wrap(i + 1, na))];
        for (int j = 0; j < nb; ++j)
        {
            // With equal winding the shared edge runs from ai to an in a and from an to ai in b.
            if (!SamePoint(b[static_cast<size_t>(j)], ai) || !SamePoint(b[static_cast<size_t>(Wrap(j - 1, nb))], an))
                continue;
            // The corners where the outlines join must turn strictly; a straight or inward corner
            // refuses the merge.
            if (CarveTurn(a[static_cast<size_t>(Wrap(i - 1, na))], ai, b[static_cast<size_t>(Wrap(j + 1, nb))]) <= 0.0f ||
                CarveTurn(b[static_cast<size_t>(Wrap(j - 2, nb))], an, a[static_cast<size_t>(Wrap(i + 2, na))]) <= 0.0f)
                return false;
            NavCarvePoints out;
            // The outline takes a from an round to the point before ai, then b from ai on, leaving
            // out its copy of an. Triangles A, B, C and A, D, B sharing A-B become B, C, A, D.
            for (int k = 1; k < na; ++k)
                out.push_back(a[static_cast<size_t>(Wrap(i + k, na))]);
            for (int k = 0; k < nb - 1; ++k)
                out.push_back(b[static_cast<size_t>(Wrap(j + k, nb))]);
            const int n = static_cast<int>(out.size());
            for (int k = 0; k < n; ++k)
            {
                if (!(CarveTurn(out[static_cast<size_t>(Wrap(k - 1, n))], out[static_cast<size_t>(k)],
                          out[static_cast<size_t>(Wrap(k + 1, n))]) > 0.0f))
                    return false;
            }
            // The output is written on success alone, so a refused merge leaves the caller's
            // polygon as it was.
            merged = out;
            return true;
        }
    }
    return false;
}

void mergePieces(NavCarvePieces& pieces)
{
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        NavCarvePoints current = pieces[i];
        // Going backwards lets a merged piece be erased without shifting those still to be tried.
        // A piece that was refused is not tried again after current grows, so the result depends
        // on the order.
        for (size_t j = pieces.size() - 1; j > i; --j)
        {
            NavCarvePoints merged;
            if (mergeIfConvex(current, pieces[j], merged))
            {
                current = merged;
                pieces.erase(pieces.begin() + static_cast<long>(j));
            }
        }
        pieces[i] = current;
    }
}

void NavCarveMesh::reserve(int vertexCount, int polyCount)
{
    m_Vertices.reserve(static_cast<size_t>(vertexCount));
    m_Polys.reserve(static_cast<size_t>(polyCount));
    m_DataWords.reserve(static_cast<size_t>(polyCount));
}

// Does not look for an equal vertex, unlike findOrAddVertex, because addPoly uses the caller's
// indices as they are.
void NavCarveMesh::addVertex(const Vector3f& point)
{
    m_Vertices.push_back(RoundPoint(point));
}

void NavCarveMesh::addPoly(const uint16_t* verts, int count, uint32_t dataWord)
{
    NavCarvePoly poly = {};
    poly.vertCount = count;
    for (int i = 0; i < count && i < 6; ++i)
        poly.verts[i] = verts[i];
    m_Polys.push_back(poly);
    m_DataWords.push_back(dataWord);
}

int NavCarveMesh::findOrAddVertex(const Vector3f& point)
{
    const Vector3f rounded = RoundPoint(point);
    // If several stored vertices rounded to the same point, the lowest index wins, so new pieces
    // agree on it.
    for (size_t i = 0; i < m_Vertices.size(); ++i)
    {
        if (SamePoint(m_Vertices[i], rounded))
            return static_cast<int>(i);
    }
    m_Vertices.push_back(rounded);
    return static_cast<int>(m_Vertices.size() - 1);
}

bool NavCarveMesh::makePoly(const NavCarvePoints& points, int carved, NavCarvePoly& out)
{
    if (points.size() > 6)
        return false;
    out = NavCarvePoly {};
    out.vertCount = static_cast<int>(points.size());
    out.carved = carved;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const int index = findOrAddVertex(points[i]);
        // Polygons store 16-bit indices. Vertices added before a refusal stay in the list.
        if (index > 0xffff)
            return false;
        out.verts[i] = static_cast<uint16_t>(index);
    }
    return true;
}

bool NavCarveMesh::isDegenerate(const NavCarvePoly& poly) const
{
    if (poly.vertCount < 3)
        return true;
    Vector3f points[6];
    for (int i = 0; i < poly.vertCount; ++i)
        points[i] = m_Vertices[poly.verts[i]];
    return IsDegenerateCarvePoly(points, poly.vertCount);
}

void NavCarveMesh::addCarvedPiece(const NavCarvePoints& points, uint32_t dataWord, int carved)
{
    if (points.size() < 3 || IsDegenerateCarvePoly(points.data(), static_cast<int>(points.size())))
        return;
    NavCarvePoly poly;
    // The piece is tested as given and again from its stored vertices, since makePoly rounds the
    // points. One that fails is left out.
    if (!makePoly(points, carved, poly) || isDegenerate(poly))
        return;
    m_Polys.push_back(poly);
    m_DataWords.push_back(dataWord);
}

void NavCarveMesh::removePoly(int index)
{
    m_Polys.erase(m_Polys.begin() + index);
    m_DataWords.erase(m_DataWords.begin() + index);
}

NavCarvePoints NavCarveMesh::polyPoints(int index) const
{
    NavCarvePoints points;
    const NavCarvePoly& poly = m_Polys[static_cast<size_t>(index)];
    for (int i = 0; i < poly.vertCount; ++i)
        points.push_back(m_Vertices[poly.verts[i]]);
    return points;
}

bool NavCarveMesh::carveHulls(const NavCarveArray<CarveHull>& hulls)
{
    bool changed = false;
    for (const CarveHull& hull : hulls)
    {
        // Pieces are appended behind this count, so they are not cut again by the hull that made
        // them, but the next hull takes a new count and sees them.
        int count = static_cast<int>(m_Polys.size());
        for (int j = 0; j < count;)
        {
            const NavCarvePoints p = polyPoints(j);
            const NavCarvePoints c = clipPolyByHull(p, hull);
            if (c.empty())
            {
                ++j;
                continue;
            }
            NavCarvePieces pieces;
            subtractHull(p, c, pieces);
            mergePieces(pieces);
            const uint32_t word = m_DataWords[static_cast<size_t>(j)];
            // The next polygon moves into slot j, so j stays and the count drops. With three
            // polygons and a cut at 1, the old polygon 2 is then at 1 and the pieces follow it.
            // The data word has to be read before this.
            removePoly(j);
            --count;
            for (const NavCarvePoints& piece : pieces)
                addCarvedPiece(piece, word, 1);
            // Set even when the hull merely touched the polygon or left no piece of it.
            changed = true;
        }
    }
    return changed;
}

NavCarveArray<NavCarveEdge> NavCarveMesh::collectEdges() const
{
    NavCarveArray<NavCarveEdge> edges;
    for (size_t p = 0; p < m_Polys.size(); ++p)
    {
        const NavCarvePoly& poly = m_Polys[p];
        if (poly.vertCount < 3 || isDegenerate(poly))
            continue;
        const int n = poly.vertCount;
        for (int k = 0; k < n; ++k)
        {
            const int e = k == 0 ? n - 1 : k - 1;
            const uint16_t v0 = poly.verts[e];
            const uint16_t v1 = poly.verts[(e + 1) % n];
            // Neighbours run along a shared edge in opposite directions, so ordering the two
            // indices gives both the same key.
            const uint16_t lo = v0 < v1 ? v0 : v1;
            const uint16_t hi = v0 < v1 ? v1 : v0;
            bool found = false;
            for (NavCarveEdge& edge : edges)
            {
                if (edge.vert[0] == lo && edge.vert[1] == hi)
                {
                    // 0xffff marks a free second side. An edge has room for two polygons; a third
                    // one sharing it is ignored.
                    if (edge.poly[1] == 0xffff)
                    {
                        edge.poly[1] = static_cast<uint16_t>(p);
                        edge.polyEdge[1] = static_cast<uint16_t>(e);
                    }
                    found = true;
                    break;
                }
            }
            if (!found)
                edges.push_back(NavCarveEdge { { lo, hi }, { static_cast<uint16_t>(p), 0xffff },
                    { static_cast<uint16_t>(e), 0xffff } });
        }
    }
    return edges;
}

void NavCarveMesh::connectNeighbours()
{
    for (const NavCarveEdge& edge : collectEdges())
    {
        if (edge.poly[1] == 0xffff)
            continue;
        // Numbers are stored plus one because 0 means no neighbour: polygons 2 and 5 store 6 and
        // 3. Edges with one polygon keep the zero they were created with.
        m_Polys[edge.poly[0]].neis[edge.polyEdge[0]] = static_cast<uint16_t>(edge.poly[1] + 1);
        m_Polys[edge.poly[1]].neis[edge.polyEdge[1]] = static_cast<uint16_t>(edge.poly[0] + 1);
    }
}

void NavCarveMesh::removeDegeneratePolys()
{
    for (size_t i = 0; i < m_Polys.size();)
    {
        // After a removal the next polygon is at i, so i advances just when one is kept.
        if (isDegenerate(m_Polys[i]))
            removePoly(static_cast<int>(i));
        else
            ++i;
    }
}

void NavCarveMesh::finish()
{
    removeDegeneratePolys();
    connectNeighbours();
}
