// Sprite outline generation: alpha threshold and city-block growth into a
// corner bitmap, 8-neighbour contour walks, corner reduction and push-out,
// simplification, and triangulation with the GLU tessellator.
#include "Runtime/Graphics/Sprites/SpriteOutline.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace
{
// Ring order matters: one index step turns 45 degrees, counter-clockwise with y up, so (k + 4) % 8
// is opposite k, and the walk and the run tests can do angle arithmetic on indices.
const int kNeighbours[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// A grid of bytes that hold 0 or 1 only: NextPath searches for the value 1 and Toggle flips with
// an exclusive or. Cells outside the grid read as empty and writes to them are dropped, so a walk
// may probe past the border.
struct OutlineBitmap
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool Test(int x, int y) const { return Inside(x, y) && bits[size_t(x) + size_t(y) * size_t(width)] != 0; }
    void Set(int x, int y)
    {
        if (Inside(x, y))
            bits[size_t(x) + size_t(y) * size_t(width)] = 1;
    }
    void Toggle(int x, int y)
    {
        if (Inside(x, y))
            bits[size_t(x) + size_t(y) * size_t(width)] ^= 1;
    }
    void Clear(int x, int y)
    {
        if (Inside(x, y))
            bits[size_t(x) + size_t(y) * size_t(width)] = 0;
    }
};

struct Corner
{
    int x;
    int y;
    bool operator==(const Corner& o) const { return x == o.x && y == o.y; }
};

// Yields a grid of pixel corners, one larger than the buffer each way, so contours run along pixel
// edges. Growth stops at the buffer's border. A transparent gap one pixel wide closes even without
// growth, because both its corner columns belong to solid neighbours.
OutlineBitmap BuildOutlineBitmap(const uint8_t* rgba, int pw, int ph, uint8_t tolerance, int r)
{
    std::vector<uint8_t> mask(size_t(pw) * size_t(ph));
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = rgba[i * 4 + 3] > tolerance ? 1 : 0;
    if (r != 0)
    {
        std::vector<int> d(mask.size());
        auto at = [&](int x, int y) -> int& { return d[size_t(x) + size_t(y) * size_t(pw)]; };
        // The start value pw + ph exceeds the largest city-block distance inside the buffer, pw +
        // ph - 2, so any real distance replaces it in the passes below.
        for (size_t i = 0; i < mask.size(); ++i)
            d[i] = mask[i] ? 0 : pw + ph;
        // The forward pass carries distances from below and from the left, the backward pass from
        // the other two sides. Each relies on neighbours it has already visited, so the loop
        // directions cannot change.
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
            {
                if (y > 0)
                    at(x, y) = std::min(at(x, y), at(x, y - 1) + 1);
                if (x > 0)
                    at(x, y) = std::min(at(x, y), at(x - 1, y) + 1);
            }
        for (int y = ph - 1; y >= 0; --y)
            for (int x = pw - 1; x >= 0; --x)
            {
                if (y < ph - 1)
                    at(x, y) = std::min(at(x, y), at(x, y + 1) + 1);
                if (x < pw - 1)
                    at(x, y) = std::min(at(x, y), at(x + 1, y) + 1);
            }
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = d[i] <= r ? 1 : 0;
    }
    OutlineBitmap corners;
    corners.width = pw + 1;
    corners.height = ph + 1;
    corners.bits.assign(size_t(corners.width) * size_t(corners.height), 0);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (mask[size_t(x) + size_t(y) * size_t(pw)])
            {
                corners.Set(x, y);
                corners.Set(x + 1, y);
                corners.Set(x, y + 1);
                corners.Set(x + 1, y + 1);
            }
    return corners;
}

int NeighbourIndex(int dx, int dy)
{
    for (int k = 0; k < 8; ++k)
        if (kNeighbours[k][0] == dx && kNeighbours[k][1] == dy)
            return k;
    return -1;
}

// Turns counter-clockwise around the current point, starting just after the previous one, and
// takes the first set neighbour. The previous point itself comes last, at j = 7, so a one-wide
// spur is walked back instead of ending the contour. False thus means a lone start point.
bool NextContourPoint(const OutlineBitmap& search, Corner previous, Corner current, Corner& next)
{
    const int k = NeighbourIndex(previous.x - current.x, previous.y - current.y);
    if (k < 0)
        return false;
    for (int j = 0; j < 8; ++j)
    {
        const int* o = kNeighbours[(k + 1 + j) % 8];
        if (search.Test(current.x + o[0], current.y + o[1]))
        {
            next = Corner{current.x + o[0], current.y + o[1]};
            return true;
        }
    }
    return false;
}

// Flips all bits enclosed by the contour, then clears the contour itself. Solid interior becomes 0
// and holes become 1, so the next searches find the holes, and later any islands inside them.
void EraseTraced(OutlineBitmap& search, const std::vector<Corner>& points)
{
    if (points.empty())
        return;
    // Each row crossing flips the bits between the crossing and this fixed column. Cells outside
    // the contour are flipped an even number of times and keep their value, while enclosed ones
    // change.
    const int x0 = points[0].x;
    int previousRow = points.back().y;
    size_t i = 0;
    while (i < points.size())
    {
        const int row = points[i].y;
        Corner start = points[i];
        size_t j = i + 1;
        // A horizontal stretch counts as one crossing. Its column is the largest x when the walk
        // came from below and the smallest x when it came from above.
        for (; j < points.size() && points[j].y == row; ++j)
        {
            const Corner& p = points[j];
            if ((p.x > start.x && previousRow < row) || (p.x < start.x && previousRow > row))
                start = p;
        }
        const int from = std::min(x0, start.x), to = std::max(x0, start.x);
        for (int x = from; x < to; ++x)
            search.Toggle(x, row);
        // If the walk turns back to the row it came from, the stretch is a peak or a valley, not a
        // crossing, so a second flip cancels the first.
        if (j < points.size() && previousRow != row && points[j].y == previousRow)
            for (int x = from; x < to; ++x)
                search.Toggle(x, row);
        previousRow = row;
        i = j;
    }
    for (const Corner& p : points)
        search.Clear(p.x, p.y);
}

// One contour of the search bitmap, or false when none is left.
bool NextPath(OutlineBitmap& search, const OutlineBitmap& solid, std::vector<Corner>& points, int& sign, float& area)
{
    for (;;)
    {
        const auto found = std::find(search.bits.begin(), search.bits.end(), uint8_t(1));
        if (found == search.bits.end())
            return false;
        const int index = int(found - search.bits.begin());
        // The scan goes row by row, so this is the leftmost set point of the lowest row. Its left
        // neighbour is clear, which makes it a valid place to pretend the walk came from.
        const Corner s{index % search.width, index / search.width};
        // The search bitmap has been flipped by earlier contours, so only the untouched solid
        // bitmap can tell whether this region is material or a hole.
        sign = solid.Test(s.x, s.y) ? kOutlineOuter : kOutlineHole;
        points.clear();
        Corner previous{s.x - 1, s.y}, current = s;
        double a = 0;
        for (;;)
        {
            points.push_back(current);
            Corner next;
            if (!NextContourPoint(search, previous, current, next))
                break;
            // Shoelace sum, positive for counter-clockwise. It is added before the test for s so
            // that the closing edge counts too.
            a += (double(current.x) * next.y - double(current.y) * next.x) * 0.5;
            if (next == s)
                break;
            previous = current;
            current = next;
        }
        // Erasing comes before the size test; otherwise a rejected contour would be found again
        // forever.
        EraseTraced(search, points);
        // Drops specks. One opaque pixel grown by radius 1 becomes a plus whose contour is an
        // octagon of area 9 - 4 * 0.5 = 7, so it stays; ungrown, its area is 1 and it goes.
        if (std::fabs(a) < 4.0)
            continue;
        if ((sign == kOutlineOuter && a < 0) || (sign == kOutlineHole && a > 0))
            std::reverse(points.begin(), points.end());
        area = float(std::fabs(a));
        return true;
    }
}

// Direction of the step from point c to the next, wrapping at the end, or -1 if the two are not
// neighbours. The values serve only to be compared with each other.
int StepDirection(const std::vector<OutlinePoint>& p, int c)
{
    const int n = int(p.size());
    const OutlinePoint& a = p[size_t(c)];
    const OutlinePoint& b = p[size_t((c + 1) % n)];
    const int k = NeighbourIndex(int(a.x - b.x), int(a.y - b.y));
    return k < 0 ? -1 : (k + 1) % 8;
}

// Recursively splits the run from a to b, going round the end of the path if needed, at the point
// farthest from the chord. Only end points b are stored, never a, so adjoining runs share a corner
// without duplicating it.
void SplitCornerRun(const std::vector<OutlinePoint>& p, int a, int b, std::vector<OutlinePoint>& kept)
{
    const int n = int(p.size());
    if (b == (a + 1) % n || a == b)
    {
        kept.push_back(p[size_t(b)]);
        return;
    }
    const OutlinePoint& pa = p[size_t(a)];
    const OutlinePoint& pb = p[size_t(b)];
    int best = a;
    float bestValue = -1.0f;
    for (int k = a;; k = (k + 1) % n)
    {
        const OutlinePoint& pk = p[size_t(k)];
        const float v = std::fabs((pk.x - pa.x) * (pb.y - pa.y) - (pk.y - pa.y) * (pb.x - pa.x));
        if (v > bestValue)
        {
            bestValue = v;
            best = k;
        }
        if (k == b)
            break;
    }
    // The cross product is distance times chord length, so the limit is half a pixel for an
    // axis-aligned chord and less for a diagonal one. For the chord (0,0) to (4,2), the stair
    // point (1,0) gives 2, which does not exceed 4 * 0.5, so the stair becomes one straight edge.
    if (bestValue > std::max(std::fabs(pb.x - pa.x), std::fabs(pb.y - pa.y)) * 0.5f && best != a && best != b)
    {
        SplitCornerRun(p, a, best, kept);
        SplitCornerRun(p, best, b, kept);
    }
    else
        kept.push_back(pb);
}

// Cuts the pixel walk into runs that could be straight lines, thins each with SplitCornerRun, then
// moves the remaining points along their normals. Fewer than three points are left as they are.
void ReduceToCorners(std::vector<OutlinePoint>& p, float pushOut)
{
    const int n = int(p.size());
    if (n < 3)
        return;
    std::vector<int> corners{0};
    int runDirection = -1;
    bool seen[8] = {};
    int seenCount = 0;
    for (int c = 0; c < n; ++c)
    {
        const int d = StepDirection(p, c);
        if (d < 0)
            continue;
        if (runDirection < 0)
            runDirection = d;
        // Circular difference: directions 7 and 0 are 1 apart, not 7.
        const int diff = std::min((d - runDirection + 8) % 8, (runDirection - d + 8) % 8);
        if (!seen[d])
        {
            seen[d] = true;
            ++seenCount;
        }
        // A straight pixel line uses at most two adjacent directions. A turn of 90 degrees or
        // more, or a third direction, ends the run at c. The next step then sets the new run's
        // direction.
        if (diff > 1 || seenCount >= 3)
        {
            if (c != 0)
                corners.push_back(c);
            std::fill(std::begin(seen), std::end(seen), false);
            seenCount = 0;
            runDirection = -1;
        }
    }
    std::vector<OutlinePoint> kept;
    // The last run wraps round to corner 0, which closes the polygon.
    for (size_t i = 0; i < corners.size(); ++i)
        SplitCornerRun(p, corners[i], corners[(i + 1) % corners.size()], kept);
    p.swap(kept);
    // All normals are computed before any point moves, so none is derived from a half-shifted
    // outline.
    for (size_t i = 0; i < p.size(); ++i)
        ComputeVertexNormal(p, int(i));
    for (OutlinePoint& q : p)
    {
        q.x += pushOut * q.normalX;
        q.y += pushOut * q.normalY;
    }
}

OutlinePath MakeOutlinePath(const std::vector<Corner>& corners, int pw, int ph, int sign, float area, float pushOut)
{
    OutlinePath path;
    path.width = pw;
    path.height = ph;
    path.sign = sign;
    path.area = area;
    for (const Corner& c : corners)
    {
        OutlinePoint p;
        p.x = float(c.x);
        p.y = float(c.y);
        path.points.push_back(p);
    }
    ReduceToCorners(path.points, pushOut);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const OutlinePoint& p : path.points)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Push-out can carry points past the rectangle. Only the bounds are clamped; the points keep
    // their place.
    path.bounds[0] = std::clamp(minX, 0.0f, float(pw));
    path.bounds[1] = std::clamp(minY, 0.0f, float(ph));
    path.bounds[2] = std::clamp(maxX, 0.0f, float(pw));
    path.bounds[3] = std::clamp(maxY, 0.0f, float(ph));
    path.referencePoints = path.points;
    return path;
}

// Derives a detail from the net area per estimated triangle; a larger value means less area for
// each. An outer path of n corners counts n - 2 triangles, a hole a flat 2. One square of area
// 1000 gives 1 - 0.000407 * 1000 / 2, about 0.80. Without paths the result is 0.
float AutomaticDetail(const std::vector<OutlinePath>& paths, float netArea)
{
    float t = 0.0f;
    for (const OutlinePath& p : paths)
        t += p.sign == kOutlineOuter ? float(int(p.referencePoints.size()) - 2) : 2.0f;
    if (t <= 0.0f)
        return 0.0f;
    const float detail = 1.0f - 0.00040690103f * netArea / t;
    return std::clamp(detail, 0.0f, 1.0f);
}

float DistanceToSegment(const OutlinePoint& p, const OutlinePoint& a, const OutlinePoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSq = dx * dx + dy * dy;
    float t = 0.0f;
    // Clamping keeps the nearest point within the segment; a zero-length segment measures the
    // distance to a.
    if (lengthSq > 0.0f)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq, 0.0f, 1.0f);
    const float cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return std::sqrt(cx * cx + cy * cy);
}

struct TessellationResult
{
    std::vector<Vector2f> vertices;
    std::vector<int> indices;
    // Owned here: points allocated by TessCombine, which the tessellator may still refer to until
    // the polygon ends. TessellateOutlines frees them.
    std::vector<GLdouble*> combined;
    // Vertex indices by their cell of the matching tolerance, so a look-up
    // visits only the neighbouring cells.
    std::map<std::pair<long long, long long>, std::vector<int>> cells;
    int corner = 0;
    int triangle[3] = {0, 0, 0};
};

// The first vertex within 0.00001 of (x, y) in both axes, else a new one.
int FindOrAddVertex(TessellationResult& r, double x, double y)
{
    const double kTolerance = 0.00001;
    const long long cx = std::llround(x / kTolerance), cy = std::llround(y / kTolerance);
    int found = -1;
    for (long long dx = -1; dx <= 1; ++dx)
        for (long long dy = -1; dy <= 1; ++dy)
        {
            const auto cell = r.cells.find({cx + dx, cy + dy});
            if (cell == r.cells.end())
                continue;
            // Two points within the tolerance can round to adjacent cells, hence the nine
            // look-ups. Taking the lowest index makes the result independent of the order in which
            // cells are visited.
            for (int i : cell->second)
                if (std::fabs(r.vertices[size_t(i)].x - x) <= kTolerance &&
                    std::fabs(r.vertices[size_t(i)].y - y) <= kTolerance && (found < 0 || i < found))
                    found = i;
        }
    if (found >= 0)
        return found;
    r.vertices.push_back(Vector2f(float(x), float(y)));
    r.cells[{cx, cy}].push_back(int(r.vertices.size()) - 1);
    return int(r.vertices.size()) - 1;
}

void TessBegin(GLenum, void*) {}
void TessEdgeFlag(GLboolean, void*) {}
void TessVertex(void* vertexData, void* user)
{
    TessellationResult& r = *static_cast<TessellationResult*>(user);
    const GLdouble* v = static_cast<const GLdouble*>(vertexData);
    r.indices.push_back(FindOrAddVertex(r, v[0], v[1]));
}
// Called where edges cross or points coincide, to supply a new vertex. The blend weights are
// ignored because a vertex carries only its position.
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    TessellationResult& r = *static_cast<TessellationResult*>(user);
    GLdouble* v = new GLdouble[3]{coords[0], coords[1], coords[2]};
    r.combined.push_back(v);
    *out = v;
}
void TessError(GLenum, void*) {}
} // namespace

// Works on its own copy, so the caller's path is unchanged. In (0,0), (2,0), (4,0), (4,4) the
// second point goes. The tip of a spike such as (0,0), (5,0), (3,0) stays, since it lies 2 beyond
// the segment.
std::vector<OutlinePoint> RemoveRedundantPoints(std::vector<OutlinePoint> p)
{
    size_t i = 0;
    while (p.size() > i + 2)
    {
        // After an erase i stays put, so the new middle point is tested against the same
        // predecessor.
        if (DistanceToSegment(p[i + 1], p[i], p[i + 2]) < 0.0001f)
            p.erase(p.begin() + long(i) + 1);
        else
            ++i;
    }
    // The loop never removes the first or last point, so both are tested here across the closing
    // edge.
    if (p.size() >= 3 && DistanceToSegment(p.front(), p.back(), p[1]) < 0.0001f)
        p.erase(p.begin());
    if (p.size() >= 3 && DistanceToSegment(p.back(), p[p.size() - 2], p.front()) < 0.0001f)
        p.pop_back();
    return p;
}

bool TessellateOutlines(const std::vector<OutlinePath>& paths, std::vector<Vector2f>& vertices, std::vector<int>& indices,
    bool* overflowed)
{
    if (overflowed)
        *overflowed = false;
    if (paths.empty())
        return false;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return false;
    TessellationResult result;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<void (*)()>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void (*)()>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void (*)()>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<void (*)()>(&TessError));
    // An edge-flag callback makes the tessellator emit separate triangles only.
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void (*)()>(&TessEdgeFlag));
    // Outer paths wind +1 and holes -1, so a hole sums to 0 and stays empty, while overlapping
    // outer paths sum to 2 and are still filled.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Fixing the normal to +z makes counter-clockwise count as positive and spares the tessellator
    // from estimating a plane.
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    std::vector<std::vector<GLdouble>> coordinates(paths.size());
    gluTessBeginPolygon(tess, &result);
    for (size_t i = 0; i < paths.size(); ++i)
    {
        const std::vector<OutlinePoint> points = RemoveRedundantPoints(paths[i].points);
        std::vector<GLdouble>& c = coordinates[i];
        // The tessellator keeps pointers to these coordinates until gluTessEndPolygon, so each
        // array gets its full size before its first vertex is passed and must not be resized
        // afterwards.
        c.resize(points.size() * 3);
        gluTessBeginContour(tess);
        for (size_t k = 0; k < points.size(); ++k)
        {
            c[k * 3] = points[k].x;
            c[k * 3 + 1] = points[k].y;
            c[k * 3 + 2] = 0.0;
            gluTessVertex(tess, &c[k * 3], &c[k * 3]);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    for (GLdouble* v : result.combined)
        delete[] v;
    result.indices.resize(result.indices.size() / 3 * 3);
    // Vertices made at crossings can be fractional. Rounding follows the sharing of vertices, so
    // two that land on the same pixel remain separate.
    for (Vector2f& v : result.vertices)
    {
        v.x = std::floor(v.x + 0.5f);
        v.y = std::floor(v.y + 0.5f);
    }
    // 16-bit indices reach no further.
    if (overflowed)
        *overflowed = result.vertices.size() > 65535;
    if (result.indices.empty() || result.vertices.size() > 65535)
        return false;
    // The outputs are touched only on success; every earlier return leaves them as they were.
    vertices.swap(result.vertices);
    indices.swap(result.indices);
    return true;
}

std::vector<OutlinePath> TraceOutlines(const uint8_t* rgba, int pw, int ph, float detail, uint8_t tolerance,
    bool holeDetection, int radius, float pushOut, int mode)
{
    const OutlineBitmap solid = BuildOutlineBitmap(rgba, pw, ph, tolerance, radius);
    // NextPath consumes this copy; the original must stay intact for telling outer paths from
    // holes.
    OutlineBitmap search = solid;
    std::vector<OutlinePath> paths;
    std::vector<Corner> corners;
    int sign = 0;
    float area = 0.0f, netArea = 0.0f;
    while (NextPath(search, solid, corners, sign, area))
    {
        // In automatic mode a hole must cover at least a quarter of the rectangle, 2500 for 100 by
        // 100. This depends on detail still being negative, so the automatic value may only be set
        // after the loop.
        if (sign == kOutlineHole && (!holeDetection || (detail < 0.0f && area < float(pw) * float(ph) * 0.25f)))
            continue;
        paths.push_back(MakeOutlinePath(corners, pw, ph, sign, area, pushOut));
        netArea += sign == kOutlineOuter ? area : -area;
    }
    if (detail < 0.0f)
        detail = AutomaticDetail(paths, netArea);
    for (OutlinePath& path : paths)
    {
        SimplifyOutlinePath(path, detail, mode);
        for (OutlinePoint& p : path.points)
        {
            // Push-out and simplification can leave fractions; halves round up, so 2.5 becomes 3
            // and -1.5 becomes -1.
            p.x = std::floor(p.x + 0.5f);
            p.y = std::floor(p.y + 0.5f);
        }
    }
    return paths;
}

bool GenerateSpriteOutline(const SpriteOutlineRequest& request, const SpriteOutlineOutputs& outputs)
{
    const Texture2D* texture = request.texture;
    if (!texture)
        return true;
    const int w = texture->GetDataWidth(), h = texture->GetDataHeight();
    const Rectf& rect = request.rect;
    // A rectangle starting outside the texture is clamped to it.
    const int x0 = std::max(0, int(std::floor(rect.x))), y0 = std::max(0, int(std::floor(rect.y)));
    // Start rounds down and end rounds up, so partly covered pixels are included. A rectangle
    // wholly outside the texture gives a size of 0 and no paths.
    const int x1 = std::min(w, int(std::ceil(rect.x + rect.width)));
    const int y1 = std::min(h, int(std::ceil(rect.y + rect.height)));
    const int pw = std::max(0, x1 - x0), ph = std::max(0, y1 - y0);
    std::vector<ColorRGBA32> whole(size_t(w) * size_t(h));
    if (whole.empty() || !texture->GetPixels32(0, whole.data()))
    {
        ErrorString("Sprite outline generation failed - could not read texture pixel data. Did you forget to make the "
                    "texture readable?");
        return true;
    }
    std::vector<uint8_t> buffer(size_t(pw) * size_t(ph) * 4);
    for (int y = 0; y < ph; ++y)
        std::memcpy(buffer.data() + size_t(y) * size_t(pw) * 4, whole.data() + size_t(y + y0) * size_t(w) + size_t(x0),
            size_t(pw) * 4);
    // Swapping with an empty vector releases the full texture copy before tracing starts.
    std::vector<ColorRGBA32>().swap(whole);

    // The tracer takes the complement: a request of 0.25 passes 0.75, and anything above 1 passes
    // 0. Negative values go through unchanged to keep the automatic mode.
    const float detail = request.detail >= 0.0f ? 1.0f - std::min(request.detail, 1.0f) : request.detail;
    const int radius = request.extrude == 0 ? 1 : int(std::min(request.extrude, 32u));
    const std::vector<OutlinePath> paths =
        TraceOutlines(buffer.data(), pw, ph, detail, request.alphaTolerance, request.holeDetection, radius, 1.0f,
            request.mode);

    const float ppu = request.pixelsPerUnit;
    // A buffer point p maps to (p - d) / ppu. With rect.x 10, width 8, no offset and 100 pixels
    // per unit, d is 4 and the edges land at -0.04 and 0.04. The uvTransform reverses this: -0.04
    // * 100 + 4 + 10 is texture column 10.
    const float d = request.offset.x + float(pw) * 0.5f - (rect.x - float(x0));
    const float e = request.offset.y + float(ph) * 0.5f - (rect.y - float(y0));
    if (outputs.uvTransform)
        *outputs.uvTransform = Vector4f(ppu, d + rect.x, ppu, e + rect.y);
    if (outputs.paths)
    {
        outputs.paths->clear();
        for (const OutlinePath& path : paths)
        {
            std::vector<Vector2f> mapped;
            for (const OutlinePoint& p : RemoveRedundantPoints(path.points))
                mapped.push_back(Vector2f((p.x - d) / ppu, (p.y - e) / ppu));
            outputs.paths->push_back(std::move(mapped));
        }
    }
    bool overflowed = false;
    if (outputs.vertices && outputs.indices)
    {
        std::vector<Vector2f> vertices;
        std::vector<int> indices;
        if (TessellateOutlines(paths, vertices, indices, &overflowed))
        {
            outputs.vertices->clear();
            outputs.indices->clear();
            // Reading the indices backwards reverses each triangle's winding from
            // counter-clockwise to clockwise: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. The cast fits
            // because TessellateOutlines refuses more than 65535 vertices.
            for (auto it = indices.rbegin(); it != indices.rend(); ++it)
                outputs.indices->push_back(uint16_t(*it));
            for (const Vector2f& v : vertices)
                outputs.vertices->push_back(SpriteVertex{Vector3f((v.x - d) / ppu, (v.y - e) / ppu, 0.0f), Vector2f(0.0f, 0.0f)});
        }
    }
    // Measured from the corner of the clamped rectangle, not of the texture, and from the bounds
    // taken before simplification. With nothing traced, the whole rectangle counts as covered.
    if (outputs.coveredRect)
    {
        if (paths.empty())
            *outputs.coveredRect = Rectf{0.0f, 0.0f, float(pw), float(ph)};
        else
        {
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (const OutlinePath& p : paths)
            {
                minX = std::min(minX, p.bounds[0]);
                minY = std::min(minY, p.bounds[1]);
                maxX = std::max(maxX, p.bounds[2]);
                maxY = std::max(maxY, p.bounds[3]);
            }
            *outputs.coveredRect = Rectf{minX, minY, maxX - minX, maxY - minY};
        }
    }
    return !overflowed;
}
