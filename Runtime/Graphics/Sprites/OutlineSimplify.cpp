// Outline simplification: vertex removal by cost (reflex corners dropped,
// convex corners cut off by pushing their neighbours outwards, no edge ever
// crossing the outline), bounds clipping, and recursive farthest-point
// splitting.
#include "Runtime/Graphics/Sprites/OutlinePath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// Positive when v points to the left of u with y upwards, and twice the signed area of the
// triangle they span. The turn test and the removal costs both build on this sign.
float OutlineCross(float ux, float uy, float vx, float vy) { return ux * vy - uy * vx; }

// The second modulo is needed because % keeps the sign of i: with n = 5, index -1 gives -1, then
// 4. n must not be zero.
int WrapIndex(int i, int n) { return ((i % n) + n) % n; }

// Takes any cyclic index, so callers can write i - 2 or i + 1 without checking the ends. The path
// must hold at least one point.
const OutlinePoint& PointAt(const OutlinePath& path, int i)
{
    return path.points[size_t(WrapIndex(i, int(path.points.size())))];
}
OutlinePoint& PointAt(OutlinePath& path, int i)
{
    return path.points[size_t(WrapIndex(i, int(path.points.size())))];
}

// For positive floats the bit patterns grow with the value, so the difference of two results
// counts the representable steps between them.
int32_t OutlineFloatBits(float f)
{
    int32_t bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

// Distance from (px, py) to the segment a-b, the projection clamped to it.
float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float lengthSq = dx * dx + dy * dy;
    float t = 0.0f;
    // When a and b coincide t stays 0, and the result is the plain distance to a instead of a
    // division by zero.
    if (lengthSq > 0.0f)
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSq, 0.0f, 1.0f);
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

// Heap of segments by steps, the standard push/pop order.
struct SegmentLess
{
    bool operator()(const OutlineSimplify::Segment& a, const OutlineSimplify::Segment& b) const
    {
        // The standard heap puts its largest element in front, so the segment that spans the most
        // edges is split first, whatever its distance from the chord.
        return a.steps < b.steps;
    }
};
} // namespace

// Adds the unit normals (dy, -dx) of both edges, which point to the right of travel, then
// normalises the sum. A bottom edge travelled along +x gives (0, -1), away from the opaque side.
// Scaling each edge first keeps a long edge from outweighing a short one.
void ComputeVertexNormal(std::vector<OutlinePoint>& points, int i)
{
    const int n = int(points.size());
    if (n < 3)
        return;
    const OutlinePoint& p = points[size_t(WrapIndex(i - 1, n))];
    OutlinePoint& c = points[size_t(WrapIndex(i, n))];
    const OutlinePoint& nx = points[size_t(WrapIndex(i + 1, n))];
    float sx = 0.0f, sy = 0.0f;
    auto addEdge = [&](const OutlinePoint& a, const OutlinePoint& b) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Coincident neighbours have no direction, so such an edge adds nothing and the other edge
        // alone decides.
        if (length > 0.00001f)
        {
            sx += dy / length;
            sy += -dx / length;
        }
    };
    addEdge(p, c);
    addEdge(c, nx);
    const float length = std::sqrt(sx * sx + sy * sy);
    // Edges that double back on themselves cancel out. The zero normal left here makes
    // ConvexRemovalCost refuse both neighbours of this point.
    if (length > 0.00001f)
    {
        c.normalX = sx / length;
        c.normalY = sy / length;
    }
    else
        c.normalX = c.normalY = 0.0f;
}

namespace OutlineSimplify
{
int FarthestFromPoint(const OutlinePath& path, int i)
{
    const int n = int(path.points.size());
    if (n == 0)
        return -1;
    const OutlinePoint& from = PointAt(path, i);
    int best = -1;
    float bestDistance = -1.0f;
    for (int j = 0; j < n; ++j)
    {
        const float dx = path.points[size_t(j)].x - from.x, dy = path.points[size_t(j)].y - from.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Equal distances go to the later index. Point i itself takes part with distance 0, so a
        // path of one point yields that point.
        if (d >= bestDistance)
        {
            bestDistance = d;
            best = j;
        }
    }
    return best;
}

// Covers the arc from a forward to b, wrapping past the end. With n = 10, a = 8, b = 2 it has 4
// steps and visits 8, 9, 0 and 1. The order of a and b matters: swapped, they describe the other
// part of the ring. farthest stays -1 when both are the same point.
Segment FarthestFromChord(const OutlinePath& path, int a, int b)
{
    const int n = int(path.points.size());
    Segment s{a, b, -1, 0};
    if (n == 0 || WrapIndex(a, n) == WrapIndex(b, n))
        return s;
    s.steps = WrapIndex(b - a, n);
    const OutlinePoint& pa = PointAt(path, a);
    const OutlinePoint& pb = PointAt(path, b);
    float bestDistance = -1.0f;
    for (int k = WrapIndex(a, n); k != WrapIndex(b, n); k = WrapIndex(k + 1, n))
    {
        const OutlinePoint& p = path.points[size_t(k)];
        const float d = DistanceToSegment(p.x, p.y, pa.x, pa.y, pb.x, pb.y);
        // The start takes part with distance 0, and ties go to the later point. So the start wins
        // only when a and b are adjacent; any longer arc yields a point strictly between its ends.
        if (d >= bestDistance)
        {
            bestDistance = d;
            s.farthest = k;
        }
    }
    return s;
}

// cross(N - P, C - P) for the point i and its neighbours P and N.
float CornerTurn(const OutlinePath& path, int i)
{
    const OutlinePoint& p = PointAt(path, i - 1);
    const OutlinePoint& c = PointAt(path, i);
    const OutlinePoint& nx = PointAt(path, i + 1);
    // Negative for a convex corner: (0,0), (1,0), (1,1) gives 1 * 0 - 1 * 1 = -1. The size is
    // twice the area of the triangle that a straight line from P to N would add or cut.
    return OutlineCross(nx.x - p.x, nx.y - p.y, c.x - p.x, c.y - p.y);
}

void ComputeConvexity(OutlinePath& path, int i)
{
    if (path.points.size() < 3)
        return;
    const float v = CornerTurn(path, i);
    OutlinePoint& c = PointAt(path, i);
    if (v > 0.0f)
        c.convexity = 1;
    else if (v == 0.0f)
    {
        const OutlinePoint& p = PointAt(path, i - 1);
        const OutlinePoint& nx = PointAt(path, i + 1);
        // Collinear points get their class from the direction of travel: going up, or left on a
        // level line, counts as reflex, going down or right as convex. If P and N coincide the
        // point is convex.
        const float tie = p.y != nx.y ? p.y - nx.y : nx.x - p.x;
        c.convexity = tie < 0.0f ? 1 : -1;
    }
    else
        c.convexity = -1;
}

// Joining P and N directly across a reflex corner only adds area to the opaque side, so the cost
// is twice the added triangle. No neighbour has to move, hence the zero shift. A collinear point
// costs 0.
void ReflexRemovalCost(OutlinePath& path, int i)
{
    if (path.points.size() < 3)
        return;
    const float v = CornerTurn(path, i);
    OutlinePoint& c = PointAt(path, i);
    c.removalCost = v >= 0.0f ? std::fabs(v) : -1.0f;
    c.edgeShift = 0.0f;
}

// Finds the distance t by which both neighbours must move along their normals so that the line
// between them passes through C; the corner can then go without being cut. Normals of both
// neighbours must be up to date. Five points are needed so that i - 2 to i + 2 are all different.
void ConvexRemovalCost(OutlinePath& path, int i)
{
    if (path.points.size() < 5)
        return;
    const OutlinePoint& p2 = PointAt(path, i - 2);
    const OutlinePoint& p = PointAt(path, i - 1);
    OutlinePoint& c = PointAt(path, i);
    const OutlinePoint& nx = PointAt(path, i + 1);
    const OutlinePoint& n2 = PointAt(path, i + 2);
    // Set before the early returns, so that each corner without a usable solution stays marked as
    // not removable.
    c.removalCost = -1.0f;
    c.edgeShift = 0.0f;
    const float ax = p.normalX, ay = p.normalY, bx = nx.normalX, by = nx.normalY;
    // Cosine of the angle between the neighbour normals, or 0 if either is undefined. The bit
    // comparison with 1 rejects values within ten representable steps of parallel.
    const float dot = ax * bx + ay * by;
    // Parallel or opposed neighbour normals give no usable cut.
    if (dot <= 0.0f || OutlineFloatBits(dot) <= 10 || std::abs(OutlineFloatBits(dot) - OutlineFloatBits(1.0f)) <= 10)
        return;
    // The condition cross(N' - P', C - P') = 0, with P' and N' the moved neighbours, expands to a
    // * t * t - b * t + cc = 0. For P (-4,1), C (0,0), N (4,1) and normals (-0.6,-0.8) and
    // (0.6,-0.8): a = -0.96, b = 5.2, cc = 8, with roots 1.25 and about -6.67.
    const float a = ay * bx - ax * by;
    const float b = ay * (p.x - nx.x) - ax * (p.y - nx.y) + (bx - ax) * (c.y - p.y) - (by - ay) * (c.x - p.x);
    const float cc = (p.x - nx.x) * (c.y - p.y) - (p.y - nx.y) * (c.x - p.x);
    float t;
    // Without a quadratic term, as when both normals turn out nearly equal, the equation is
    // linear; dividing by 2a would blow up.
    if (std::fabs(a) < 0.00001f)
    {
        if (std::fabs(b) <= 0.00001f)
            return;
        t = cc / b;
    }
    else
    {
        const float discriminant = b * b - 4.0f * a * cc;
        if (discriminant < 0.0f)
            return;
        const float root = std::sqrt(discriminant);
        const float t1 = (b + root) / (2.0f * a);
        const float t2 = (b - root) / (2.0f * a);
        // Two positive roots: the smaller push wins. Otherwise the larger root is taken, 1.25 in
        // the example, and a negative one is refused below.
        t = (t1 > 0.0f && t2 > 0.0f) ? std::min(t1, t2) : std::max(t1, t2);
    }
    if (t < 0.0f)
        return;
    const float px = p.x + t * ax, py = p.y + t * ay;
    const float nxx = nx.x + t * bx, nxy = nx.y + t * by;
    // Twice the signed area of the four triangles between the old and the new outline, two on each
    // side of C. In the example above the first term is 4.75. A negative sum also keeps the corner
    // out of the search for the cheapest vertex.
    c.removalCost = OutlineCross(c.x - px, c.y - py, p.x - px, p.y - py) + OutlineCross(px - p2.x, py - p2.y, p.x - p2.x, p.y - p2.y)
        + OutlineCross(nxx - c.x, nxy - c.y, nx.x - c.x, nx.y - c.y)
        + OutlineCross(n2.x - nxx, n2.y - nxy, nx.x - nxx, nx.y - nxy);
    c.edgeShift = t;
}

int CheapestVertex(const OutlinePath& path)
{
    int best = -1;
    float bestValue = 0.0f;
    for (size_t i = 0; i < path.points.size(); ++i)
    {
        const OutlinePoint& p = path.points[i];
        if (p.removalCost < 0.0f)
            continue;
        // Error inherited from removed neighbours is added, so an area that has already been
        // simplified becomes less attractive. Equal values go to the lowest index.
        const float value = p.removalCost + p.accumulatedError;
        if (best < 0 || value < bestValue)
        {
            best = int(i);
            bestValue = value;
        }
    }
    return best;
}

// Tests the segment against each edge, including the closing one from the last point to the first.
// Contact counts as crossing, since both ranges include their ends.
bool SegmentCrossesOutline(const OutlinePath& path, float ax, float ay, float bx, float by)
{
    const int n = int(path.points.size());
    for (int i = 1; i <= n; ++i)
    {
        const OutlinePoint& s = path.points[size_t(i - 1)];
        const OutlinePoint& e = path.points[size_t(i % n)];
        auto same = [](const OutlinePoint& q, float x, float y) { return q.x == x && q.y == y; };
        // Edges that share an end with the segment would otherwise be reported at that common
        // point. The comparison is exact, so callers must pass unchanged coordinates of outline
        // points.
        if (same(s, ax, ay) || same(s, bx, by) || same(e, ax, ay) || same(e, bx, by))
            continue;
        const double rx = double(bx) - ax, ry = double(by) - ay;
        const double ex = double(e.x) - s.x, ey = double(e.y) - s.y;
        const double den = rx * ey - ry * ex;
        const double pp = ex * (double(ay) - s.y) - ey * (double(ax) - s.x);
        const double q = rx * (double(ay) - s.y) - ry * (double(ax) - s.x);
        // Nearly parallel pairs are skipped before the division; an overlap along the same line is
        // therefore not reported.
        if (std::fabs(den) < 0.00001)
            continue;
        // u is the position of the intersection along a-b, w along the outline edge, each running
        // from 0 to 1.
        const double u = pp / den, w = q / den;
        if (u >= 0.0 && u <= 1.0 && w >= 0.0 && w <= 1.0)
            return true;
    }
    return false;
}

// Tries candidates from the cheapest up until one passes the crossing test. A refused vertex gets
// cost -1, which takes it out of the search until its cost is computed again. Returns false when
// nothing can be removed; otherwise one point is gone and workList names points to refresh.
bool RemoveCheapestVertex(OutlinePath& path)
{
    const int n = int(path.points.size());
    if (n < 5)
        return false;
    for (int attempt = 0; attempt < n; ++attempt)
    {
        const int e = CheapestVertex(path);
        if (e < 0)
            return false;
        OutlinePoint& c = path.points[size_t(e)];
        if (c.convexity == -1)
        {
            const OutlinePoint& p2 = PointAt(path, e - 2);
            const OutlinePoint& p = PointAt(path, e - 1);
            const OutlinePoint& nx = PointAt(path, e + 1);
            const OutlinePoint& n2 = PointAt(path, e + 2);
            const float t = c.edgeShift;
            // Both new positions are computed before either neighbour is written, so the crossing
            // tests still see the old outline.
            const float px = p.x + t * p.normalX, py = p.y + t * p.normalY;
            const float nxx = nx.x + t * nx.normalX, nxy = nx.y + t * nx.normalY;
            if (SegmentCrossesOutline(path, p2.x, p2.y, px, py) || SegmentCrossesOutline(path, px, py, nxx, nxy)
                || SegmentCrossesOutline(path, nxx, nxy, n2.x, n2.y))
            {
                c.removalCost = -1.0f;
                continue;
            }
            const float cost = c.removalCost;
            OutlinePoint& pm = PointAt(path, e - 1);
            pm.x = px;
            pm.y = py;
            // Both neighbours inherit the full cost, which delays further removals around this
            // spot.
            pm.accumulatedError += cost;
            OutlinePoint& np = PointAt(path, e + 1);
            np.x = nxx;
            np.y = nxy;
            np.accumulatedError += cost;
            // Moving P and N changes the edges of P2 and N2 as well, so all four need new normals
            // and costs.
            for (int k : {e - 2, e - 1, e + 1, e + 2})
                path.workList.push_back(WrapIndex(k, n));
        }
        else
        {
            const OutlinePoint& p = PointAt(path, e - 1);
            const OutlinePoint& nx = PointAt(path, e + 1);
            if (SegmentCrossesOutline(path, p.x, p.y, nx.x, nx.y))
            {
                c.removalCost = -1.0f;
                continue;
            }
            const float cost = c.removalCost;
            PointAt(path, e - 1).accumulatedError += cost;
            PointAt(path, e + 1).accumulatedError += cost;
            path.workList.push_back(e);
            path.workList.push_back(WrapIndex(e + 1, n));
        }
        path.points.erase(path.points.begin() + e);
        // Erasing shifts the points after e down by one, and the stored indices must follow. For e
        // = 3 the entries 1, 2, 4, 5 become 1, 2, 3, 4.
        for (int& entry : path.workList)
            if (entry > e)
                --entry;
        return true;
    }
    return false;
}

// Cuts the polygon against the left, right, bottom and top bound in turn, each pass working on the
// result of the one before. It may leave no points at all.
void ClipOutlineToBounds(OutlinePath& path)
{
    std::vector<OutlinePoint> polygon = path.points;
    for (int side = 0; side < 4; ++side)
    {
        // Bounds are stored as min x, min y, max x, max y, so sides 0 to 3 read entries 0, 2, 1,
        // 3.
        const double bound = path.bounds[side == 0 ? 0 : side == 1 ? 2 : side == 2 ? 1 : 3];
        const bool vertical = side < 2;
        auto inside = [&](const OutlinePoint& q) {
            const double v = vertical ? q.x : q.y;
            return (side == 0 || side == 2) ? v >= bound : v <= bound;
        };
        // Called only with ends on different sides of the bound, so for a vertical bound x2 - x1
        // is not zero. For a horizontal one, (2,3) to (6,11) against y = 5 has m = 2 and c = -1,
        // giving (3,5). An upright edge has infinite slope and keeps its x.
        auto intersect = [&](const OutlinePoint& in, const OutlinePoint& out) {
            const double x1 = in.x, y1 = in.y, x2 = out.x, y2 = out.y;
            const double m = (y2 - y1) / (x2 - x1);
            const double c = y1 - m * x1;
            OutlinePoint r;
            if (vertical)
            {
                r.x = float(bound);
                r.y = float(c + m * bound);
            }
            else if (std::isinf(m) || std::isnan(m))
            {
                r.x = float(x1);
                r.y = float(bound);
            }
            else
            {
                r.x = float((bound - c) / m);
                r.y = float(bound);
            }
            return r;
        };
        std::vector<OutlinePoint> out;
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i)
        {
            const OutlinePoint& s = polygon[i];
            const OutlinePoint& e = polygon[(i + 1) % n];
            if (inside(e))
            {
                if (!inside(s))
                    out.push_back(intersect(e, s));
                // Only the position is carried over; normals, costs and convexity return to their
                // defaults.
                OutlinePoint kept;
                kept.x = e.x;
                kept.y = e.y;
                out.push_back(kept);
            }
            else if (inside(s))
                out.push_back(intersect(s, e));
        }
        polygon.swap(out);
    }
    path.points.swap(polygon);
}
} // namespace OutlineSimplify

void SimplifyOutlinePath(OutlinePath& path, float detail, int mode)
{
    using namespace OutlineSimplify;
    // Starting from the reference each time lets the same path be simplified again with another
    // detail without adding up losses.
    path.points = path.referencePoints;
    const std::vector<OutlinePoint> reference = path.referencePoints;
    const int n = int(path.points.size());
    const float keep = detail >= 0.0f ? 1.0f - std::min(detail, 1.0f) : 1.0f;
    const int target = int(float(n) * keep);
    if (n >= 5)
    {
        if (mode == 1)
        {
            const int floor = std::max(target, 5);
            path.workList.clear();
            for (int i = 0; i < n; ++i)
                path.workList.push_back(i);
            for (;;)
            {
                const int count = int(path.points.size());
                // Normals and convexity are finished for the whole list before any cost, because a
                // convex cost reads the normals of its neighbours.
                for (int i : path.workList)
                {
                    ComputeVertexNormal(path.points, i);
                    ComputeConvexity(path, i);
                }
                for (int i : path.workList)
                {
                    if (PointAt(path, i).convexity == -1)
                        ConvexRemovalCost(path, i);
                    else
                        ReflexRemovalCost(path, i);
                }
                // Must be emptied before the removal, which fills it with the indices for the next
                // round.
                path.workList.clear();
                if (!RemoveCheapestVertex(path) || count <= floor)
                    break;
            }
            path.workList.clear();
        }
        else
        {
            // Two anchor points are kept up front and each split adds one. With 20 points and
            // detail 0.25 the target is 15, so 13 splits follow.
            int budget = std::max(target, 4) - 2;
            std::vector<bool> kept(size_t(n), false);
            // The point farthest from point 0, and the one farthest from that, give two widely
            // separated anchors that divide the ring into two arcs.
            const int first = FarthestFromPoint(path, 0);
            const int second = FarthestFromPoint(path, first);
            kept[size_t(first)] = kept[size_t(second)] = true;
            std::vector<Segment> heap;
            auto push = [&](int a, int b) {
                Segment s = FarthestFromChord(path, a, b);
                // An arc that starts and ends at the same point has nothing to split.
                if (s.farthest == -1)
                    return;
                heap.push_back(s);
                std::push_heap(heap.begin(), heap.end(), SegmentLess());
            };
            push(first, second);
            push(second, first);
            while (!heap.empty())
            {
                std::pop_heap(heap.begin(), heap.end(), SegmentLess());
                const Segment s = heap.back();
                heap.pop_back();
                kept[size_t(s.farthest)] = true;
                if (--budget <= 0)
                    break;
                push(s.start, s.farthest);
                push(s.farthest, s.end);
            }
            // Picking by flag in index order keeps the contour's direction, whatever order the
            // splits came in.
            path.points.clear();
            for (int i = 0; i < n; ++i)
                if (kept[size_t(i)])
                    path.points.push_back(reference[size_t(i)]);
        }
    }
    // Pushing neighbours outwards can carry an outer contour past its bounds. Holes are left
    // unclipped.
    if (path.sign == kOutlineOuter && mode == 1)
        ClipOutlineToBounds(path);
}
