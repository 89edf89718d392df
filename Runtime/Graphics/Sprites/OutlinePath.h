// Traced sprite outlines: the point and contour records the tracer makes and
// the simplifier reduces. Coordinates are pixels of the sprite's rectangle,
// y upwards; outer contours run counter-clockwise (opaque region on the
// left of travel), holes clockwise.
#pragma once

#include <vector>

struct OutlinePoint
{
    float x = 0.0f;
    float y = 0.0f;
    // Unit outward normal, zero when undefined.
    float normalX = 0.0f;
    float normalY = 0.0f;
    // +1 a concave corner of the opaque region (reflex), -1 convex.
    int convexity = 0;
    float accumulatedError = 0.0f;
    // -1: not removable.
    float removalCost = 0.0f;
    // How far the neighbours move when this convex point is removed.
    float edgeShift = 0.0f;
};

enum
{
    kOutlineOuter = '+',
    kOutlineHole = '-',
};

struct OutlinePath
{
    std::vector<OutlinePoint> points;
    int width = 0;
    int height = 0;
    int sign = kOutlineOuter;
    float area = 0.0f;
    // Min x, min y, max x, max y, inside [0, width] x [0, height].
    float bounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The corner-reduced polygon; simplification always starts from it.
    std::vector<OutlinePoint> referencePoints;
    // Indices whose cost must be computed again.
    std::vector<int> workList;
};

// Normal of point i (cyclic) from its two edges; none below three points.
void ComputeVertexNormal(std::vector<OutlinePoint>& points, int i);

// Replaces the path's points by a simplified copy of its reference points,
// keeping about (1 - min(detail, 1)) of them (all for a negative detail).
// Mode 1 removes vertices by cost without letting the outline cut into the
// opaque region and clips outer outlines to their bounds; any other mode
// keeps the points found by recursive farthest-point splitting.
void SimplifyOutlinePath(OutlinePath& path, float detail, int mode);

// The pieces of the simplification, on the path's current points with
// cyclic indices.
namespace OutlineSimplify
{
int FarthestFromPoint(const OutlinePath& path, int i);
struct Segment
{
    int start;
    int end;
    int farthest;
    int steps;
};
Segment FarthestFromChord(const OutlinePath& path, int a, int b);
void ComputeConvexity(OutlinePath& path, int i);
void ReflexRemovalCost(OutlinePath& path, int i);
void ConvexRemovalCost(OutlinePath& path, int i);
int CheapestVertex(const OutlinePath& path);
bool RemoveCheapestVertex(OutlinePath& path);
bool SegmentCrossesOutline(const OutlinePath& path, float ax, float ay, float bx, float by);
void ClipOutlineToBounds(OutlinePath& path);
} // namespace OutlineSimplify
