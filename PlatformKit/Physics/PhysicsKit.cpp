// The physics kit over Bullet: the SDK with its parameter table, scenes
// (each a Bullet dynamics world for the simulation and a dynamic bounds tree
// of shapes for the queries), actors (a static collision object, or a rigid
// body over a compound of its shapes whose frame is the centre of mass) and
// shapes. Every refusal of a bad value is reported through the SDK's output
// stream with NXE_INVALID_PARAMETER.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "PlatformKit/Physics/PhysicsKitGeometry.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>

using namespace PhysicsKitGeometry;

namespace PhysicsKitDetail
{
    // The one SDK of the process: NxCreatePhysicsSDK sets it and refuses a second one while it is
    // set, and release() clears it.
    NxPhysicsSDK* g_SDK = nullptr;
    // The user's allocator behind Bullet's memory hooks. It has to stay set for as long as Bullet
    // objects exist, because KitFree hands their blocks back through it.
    NxUserAllocator* g_Allocator = nullptr;
    // Source of the shape serials. It counts up from 1 and is not wound back when a shape dies, so
    // a serial stands for one shape for the life of the process; pair flags use it as a key and
    // queries as a tie-break.
    std::atomic<uint64_t> g_NextShapeSerial{1};

    // Bullet's allocation hook: it asks for more than was wanted, rounds the address to the
    // alignment (a power of two, as the mask requires) and keeps the raw pointer just below the
    // result, where KitFree looks for it. A null from the user's allocator is passed on.
    void* KitAlloc(size_t size, int alignment)
    {
        // Room for the alignment and the original pointer in front.
        const size_t extra = static_cast<size_t>(alignment) + sizeof(void*);
        void* raw = g_Allocator->malloc(size + extra);
        if (raw == nullptr)
            return nullptr;
        // With 8-byte pointers, alignment 16 and raw 0x1004, extra is 24: the sum 0x101C is masked
        // down to 0x1010, and the raw pointer goes into 0x1008. The mask takes off at most
        // alignment - 1, so the slot below the result stays inside the block.
        uintptr_t aligned = (reinterpret_cast<uintptr_t>(raw) + extra) & ~(static_cast<uintptr_t>(alignment) - 1);
        reinterpret_cast<void**>(aligned)[-1] = raw;
        return reinterpret_cast<void*>(aligned);
    }

    // Takes addresses made by KitAlloc and no others, since it reads the raw pointer from the slot
    // below. Null has no such slot and is passed over.
    void KitFree(void* memory)
    {
        if (memory != nullptr)
            g_Allocator->free(reinterpret_cast<void**>(memory)[-1]);
    }


    // A power of two has one bit set, which value - 1 lacks: 8 & 7 is 0, while 6 & 5 is 4. Zero
    // would pass the mask test too, so it is refused by itself.
    bool IsPowerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

    // A null SDK drops the report, which covers an actor that has no scene yet.
    void ReportBad(const NxPhysicsSDK* sdk, const char* what)
    {
        if (sdk != nullptr)
            sdk->report(NXE_INVALID_PARAMETER, what, __FILE__, __LINE__);
    }

    // The distance from a segment to a shape and the closest points.
    float SegmentToShape(const NxShape& shape, const NxVec3& a, const NxVec3& b, NxVec3& onShape, NxVec3& onSegment)
    {
        // The problem is solved in the shape's own frame, where the sphere, box and capsule are
        // centred on the origin and lie along the axes. A rigid pose keeps lengths, so the
        // distance holds in world space as it is and just the two points are carried back at the
        // end.
        const NxMat34 pose = shape.getGlobalPose();
        const NxVec3 la = ApplyInverse(pose, a);
        const NxVec3 lb = ApplyInverse(pose, b);
        NxVec3 ls{0, 0, 0}, lq{0, 0, 0};
        float distance = 0;
        switch (shape.getType())
        {
        case NX_SHAPE_SPHERE:
        {
            // The fraction of the segment, 0 at a and 1 at b, that lies nearest the sphere's
            // centre. A segment of no length stands for a point, as the sphere overlap test uses
            // it.
            const float s = ClosestOnSegment(la, lb, NxVec3{0, 0, 0});
            lq = Add(la, Mul(Sub(lb, la), s));
            const float d = Length(lq);
            // Goes negative once the segment enters the sphere, while the box case stops at 0.
            // Both satisfy the callers' test of distance <= radius.
            distance = d - shape.getRadius();
            // The closest point belongs to the solid ball, not just its surface: with radius 2, a
            // d of 4 scales lq by one half, while a d of 1 leaves lq where it is. At d = 0 there
            // is no direction to divide by, so the centre is used.
            ls = d > 0 ? Mul(lq, std::min(shape.getRadius(), d) / d) : NxVec3{0, 0, 0};
            break;
        }
        case NX_SHAPE_BOX:
        {
            // The distance to a convex set is convex along the segment.
            const NxVec3 h = shape.getDimensions();
            auto at = [&](float s) {
                const NxVec3 p = Add(la, Mul(Sub(lb, la), s));
                return Length(Sub(p, ClosestOnBox(h, p)));
            };
            // Ternary search over the segment: each turn drops the third that cannot hold the
            // minimum, so about 40 turns bring the interval from 1 down to 1e-7. The cap of 60
            // ends the loop even if rounding stops the interval from shrinking.
            float lo = 0, hi = 1;
            for (int i = 0; i < 60 && hi - lo > 1e-7f; ++i)
            {
                const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                if (at(m1) <= at(m2))
                    hi = m2;
                else
                    lo = m1;
            }
            const float s = 0.5f * (lo + hi);
            lq = Add(la, Mul(Sub(lb, la), s));
            ls = ClosestOnBox(h, lq);
            distance = Length(Sub(lq, ls));
            break;
        }
        case NX_SHAPE_CAPSULE:
        {
            // The height is the distance between the centres of the two caps, along local y and
            // without the radii: a height of 2 puts the ends at y = -1 and y = 1.
            const NxVec3 c0{0, -0.5f * shape.getHeight(), 0}, c1{0, 0.5f * shape.getHeight(), 0};
            // Closest points of two segments by alternating projection, which
            // converges for these convex problems.
            float s = 0.5f, u = 0.5f;
            for (int i = 0; i < 32; ++i)
            {
                const NxVec3 q = Add(c0, Mul(Sub(c1, c0), u));
                s = ClosestOnSegment(la, lb, q);
                const NxVec3 p = Add(la, Mul(Sub(lb, la), s));
                u = ClosestOnSegment(c0, c1, p);
            }
            lq = Add(la, Mul(Sub(lb, la), s));
            const NxVec3 axis = Add(c0, Mul(Sub(c1, c0), u));
            const NxVec3 off = Sub(lq, axis);
            const float d = Length(off);
            distance = d - shape.getRadius();
            // Where the segment meets the capsule's axis, d is 0 and gives no direction, so the
            // axis point itself is the answer. Inside the capsule the closest point is the
            // segment's own point, as for the sphere.
            ls = d > 0 ? Add(axis, Mul(off, std::min(shape.getRadius(), d) / d)) : axis;
            break;
        }
        default:
            // Mesh shapes take part in the step and in rays, not in the
            // overlap tests of the queries.
            onShape = onSegment = a;
            // The overlap tests compare this value with a radius, so the largest float reads as no
            // overlap. Both points are set first, so a caller that uses them reads defined values.
            return std::numeric_limits<float>::max();
        }
        onShape = Apply(pose, ls);
        onSegment = Apply(pose, lq);
        return distance;
    }

    // The height field's frame: x = row * rowScale, z = column * columnScale,
    // y = height * heightScale.
    NxVec3 HeightFieldLocalMin(const NxShape& shape)
    {
        // The field starts at its own origin in x and z, so just the height needs looking up. A
        // shape without a field gets an empty box at the origin, here and in HeightFieldLocalMax.
        const NxHeightField* field = shape.getHeightField();
        return NxVec3{0, field != nullptr ? field->getMinHeight() * shape.getHeightScale() : 0, 0};
    }

    NxVec3 HeightFieldLocalMax(const NxShape& shape)
    {
        const NxHeightField* field = shape.getHeightField();
        if (field == nullptr)
            return NxVec3{0, 0, 0};
        // A line of n samples spans n - 1 cells: 5 rows at a row scale of 2 end at x = 8, not 10.
        return NxVec3{float(field->getNbRows() - 1) * shape.getRowScale(), field->getMaxHeight() * shape.getHeightScale(),
            float(field->getNbColumns() - 1) * shape.getColumnScale()};
    }

    NxVec3 HeightFieldVertex(const NxShape& shape, uint32_t row, uint32_t column)
    {
        // Expects a field and indices inside it; RayHeightField has checked for both before it
        // calls.
        return NxVec3{float(row) * shape.getRowScale(), shape.getHeightField()->getHeight(row, column) * shape.getHeightScale(),
            float(column) * shape.getColumnScale()};
    }

    // Moller-Trumbore, both faces.
    bool RayTriangle(const NxVec3& origin, const NxVec3& dir, const NxVec3& a, const NxVec3& b, const NxVec3& c, float& t)
    {
        const NxVec3 e1 = Sub(b, a), e2 = Sub(c, a);
        const NxVec3 p = Cross(dir, e2);
        // The determinant is zero for a ray parallel to the triangle and for a triangle without
        // area. Its sign tells which face the ray meets, and taking the absolute value lets both
        // faces count.
        const float det = Dot(e1, p);
        if (std::fabs(det) < 1e-12f)
            return false;
        const float inv = 1.0f / det;
        const NxVec3 s = Sub(origin, a);
        const float u = Dot(s, p) * inv;
        // The small slack on u and v makes neighbouring triangles overlap by a hair, so a ray
        // along their shared edge cannot slip between them through rounding.
        if (u < -1e-6f || u > 1.0f + 1e-6f)
            return false;
        const NxVec3 q = Cross(s, e1);
        const float v = Dot(dir, q) * inv;
        if (v < -1e-6f || u + v > 1.0f + 1e-6f)
            return false;
        // t counts in lengths of dir, so it is a distance when dir has unit length. A plane behind
        // the origin gives a negative t and is no hit.
        t = Dot(e2, q) * inv;
        return t >= 0;
    }

    // The first hit of a ray (in the field's frame) within maxDistance: the
    // cells under the ray's ground track are visited in order, each as its two
    // triangles; a triangle whose sample material is the hole material is
    // open (a hole material of 0, the default material, opens nothing). The
    // normal faces up.
    bool RayHeightField(const NxShape& shape, const NxVec3& origin, const NxVec3& dir, float maxDistance, float& tHit,
        NxVec3& normal)
    {
        const NxHeightField* field = shape.getHeightField();
        // With fewer than two samples in a direction there is no cell to hit, and the clamps to
        // rows - 2 and columns - 2 further down would have an upper limit below zero.
        if (field == nullptr || field->getNbRows() < 2 || field->getNbColumns() < 2)
            return false;
        const float length = Length(dir);
        // Written as a negation so that a NaN length is refused together with zero.
        if (!(length > 0))
            return false;
        // From here on the direction has unit length, so every t is a distance along the ray and
        // can be compared with maxDistance.
        const NxVec3 d = Mul(dir, 1.0f / length);
        // The part of the ray inside the field's box.
        const NxVec3 lo = HeightFieldLocalMin(shape), hi = HeightFieldLocalMax(shape);
        // Slab clipping: each axis narrows the stretch [t0, t1] to where the ray is between the
        // field's two planes. For x from 0 to 8, origin -2 and direction +1 the crossings are 2
        // and 10; with maxDistance 5 the stretch left is 2 to 5.
        float t0 = 0, t1 = maxDistance;
        for (int i = 0; i < 3; ++i)
        {
            // The box is widened by 1e-4 on both sides because a level field has no thickness in
            // y, and rounding could otherwise clip the whole ray away.
            const float o = Get(origin, i), v = Get(d, i), a = Get(lo, i) - 1e-4f, b = Get(hi, i) + 1e-4f;
            // A ray parallel to this pair of planes has no crossing times to divide for: it is
            // either between them all the way or misses the field.
            if (std::fabs(v) < 1e-12f)
            {
                if (o < a || o > b)
                    return false;
                continue;
            }
            float ta = (a - o) / v, tb = (b - o) / v;
            if (ta > tb)
                std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1)
                return false;
        }
        const int rows = int(field->getNbRows()), columns = int(field->getNbColumns());
        const float rs = shape.getRowScale(), cs = shape.getColumnScale();
        // Walk the cells from t0 to t1 (a 2D grid traversal over x and z).
        const NxVec3 start = Add(origin, Mul(d, t0));
        // The start may sit on the far edge or in the margin just outside it. With 5 rows at scale
        // 2, x = 8 gives index 4, but the last cell is 3, so the index is clamped.
        int cx = std::clamp(int(std::floor(start.x / rs)), 0, rows - 2);
        int cz = std::clamp(int(std::floor(start.z / cs)), 0, columns - 2);
        // A direction component of zero gets a step of -1, which does no harm: its boundary time
        // is infinite, so the comparison in the walk does not choose that axis while the other one
        // is finite.
        const int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
        const float inf = std::numeric_limits<float>::infinity();
        auto nextBoundary = [&](float o, float v, int cell, float scale) {
            if (std::fabs(v) < 1e-12f)
                return inf;
            // The edge the ray leaves the cell by is the upper one going forward and the lower one
            // going back. Times are measured from the ray's origin, not from start: with scale 2,
            // origin x = 1 and direction +1, cell 0 is left at t = 1 and the next cells at 3, 5
            // and so on.
            const float edge = float(v > 0 ? cell + 1 : cell) * scale;
            return (edge - o) / v;
        };
        float tx = nextBoundary(origin.x, d.x, cx, rs), tz = nextBoundary(origin.z, d.z, cz, cs);
        const float dtx = std::fabs(d.x) > 1e-12f ? rs / std::fabs(d.x) : inf;
        const float dtz = std::fabs(d.z) > 1e-12f ? cs / std::fabs(d.z) : inf;
        const uint16_t hole = shape.getHoleMaterial();
        // Each step moves one cell in a fixed direction, so the walk leaves the grid after at most
        // about rows + columns steps. The counter is a hard stop that a normal walk does not
        // reach.
        for (int guard = 0; guard < 2 * (rows + columns) + 4; ++guard)
        {
            const NxVec3 v00 = HeightFieldVertex(shape, uint32_t(cx), uint32_t(cz));
            const NxVec3 v10 = HeightFieldVertex(shape, uint32_t(cx + 1), uint32_t(cz));
            const NxVec3 v01 = HeightFieldVertex(shape, uint32_t(cx), uint32_t(cz + 1));
            const NxVec3 v11 = HeightFieldVertex(shape, uint32_t(cx + 1), uint32_t(cz + 1));
            // The sample at the cell's low corner carries the materials of both its triangles,
            // seven bits each at bits 16 and 24: a sample of 0x05030000 gives 3 for the first and
            // 5 for the second.
            const uint32_t sample = field->getSample(uint32_t(cx), uint32_t(cz));
            const uint16_t first = uint16_t((sample >> 16) & 0x7f), second = uint16_t((sample >> 24) & 0x7f);
            float best = inf;
            NxVec3 bestNormal{0, 1, 0};
            float t = 0;
            // Both triangles share the diagonal from v00 to v11. Their corners are ordered so
            // that, with the positive scales the descriptor demands, the cross products point up.
            if ((hole == 0 || first != hole) && RayTriangle(origin, d, v00, v01, v11, t) && t < best)
            {
                best = t;
                bestNormal = Cross(Sub(v01, v00), Sub(v11, v00));
            }
            if ((hole == 0 || second != hole) && RayTriangle(origin, d, v00, v11, v10, t) && t < best)
            {
                best = t;
                bestNormal = Cross(Sub(v11, v00), Sub(v10, v00));
            }
            // Cells are visited in the order the ray crosses them, so the first hit that falls
            // inside the clipped stretch is the nearest one. The slack keeps a hit lying right on
            // the edge of the box; maxDistance is still applied without any.
            if (best <= t1 + 1e-5f && best >= t0 - 1e-5f && best <= maxDistance)
            {
                if (bestNormal.y < 0)
                    bestNormal = Mul(bestNormal, -1.0f);
                const float n = Length(bestNormal);
                normal = n > 0 ? Mul(bestNormal, 1.0f / n) : NxVec3{0, 1, 0};
                tHit = best;
                return true;
            }
            // The next cell would begin beyond the clipped stretch. A vertical ray has two
            // infinite boundary times and so ends here after its single cell.
            if (std::min(tx, tz) > t1)
                return false;
            // Whichever boundary comes first is crossed, and its time moves on by one whole cell.
            // Equal times step in z first, and the x step follows on the next turn.
            if (tx < tz)
            {
                cx += stepX;
                tx += dtx;
            }
            else
            {
                cz += stepZ;
                tz += dtz;
            }
            if (cx < 0 || cx > rows - 2 || cz < 0 || cz > columns - 2)
                return false;
        }
        return false;
    }

    // Bullet's view of a height field: its own grid (first index along x,
    // the second along z) of float heights, centred on its bounds by Bullet
    // and moved back so that the field starts at the shape's origin.
    class HeightFieldGrid : public btHeightfieldTerrainShape
    {
    public:
        // Axis 1 makes y the up axis. Bullet keeps the heights pointer and does not copy the data,
        // so the owner of this grid must keep the array alive and unmoved.
        HeightFieldGrid(int rows, int columns, const float* heights, float minHeight, float maxHeight)
            : btHeightfieldTerrainShape(rows, columns, heights, minHeight, maxHeight, 1, true)
        {
        }
    };

    // The collision shape of a height field: a compound around a single grid, whose child offset
    // undoes Bullet's centring. It needs no bounds tree for one child, hence the false.
    class HeightFieldChild : public btCompoundShape
    {
    public:
        explicit HeightFieldChild(const NxShape& shape) : btCompoundShape(false)
        {
            const NxHeightField& field = *shape.getHeightField();
            const int rows = int(field.getNbRows()), columns = int(field.getNbColumns());
            m_Heights.resize(size_t(rows) * size_t(columns));
            // Bullet wants the first index to run fastest: row 1 of column 2 in a field of 5 rows
            // lands at 2 * 5 + 1 = 11. The heights are copied with the height scale applied, so
            // later changes to the field or the scale show up only in a newly made child.
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < rows; ++r)
                    m_Heights[size_t(c) * size_t(rows) + size_t(r)] =
                        float(field.getHeight(uint32_t(r), uint32_t(c))) * shape.getHeightScale();
            const float minHeight = field.getMinHeight() * shape.getHeightScale();
            // A level field would give Bullet a range of no height, so the top is kept at least
            // 1e-4 above the bottom.
            const float maxHeight = std::max(field.getMaxHeight() * shape.getHeightScale(), minHeight + 1e-4f);
            m_Grid = std::make_unique<HeightFieldGrid>(rows, columns, m_Heights.data(), minHeight, maxHeight);
            // The y scale stays 1 because the heights already carry theirs; scaling here again
            // would apply it twice.
            m_Grid->setLocalScaling(btVector3(shape.getRowScale(), 1.0f, shape.getColumnScale()));
            // The grid points at the shape just as the wrapper does once MakeChildShape has marked
            // it, so either Bullet object leads back to the same NxShape.
            m_Grid->setUserPointer(const_cast<NxShape*>(&shape));
            btTransform offset;
            offset.setIdentity();
            // Bullet places the middle of the grid at its origin. With 5 rows at scale 2 the grid
            // spans x from -4 to 4, and an offset of 0.5 * 4 * 2 = 4 moves it to 0 to 8, where the
            // ray code and the bounds expect it.
            offset.setOrigin(btVector3(0.5f * float(rows - 1) * shape.getRowScale(), 0.5f * (minHeight + maxHeight),
                0.5f * float(columns - 1) * shape.getColumnScale()));
            addChildShape(offset, m_Grid.get());
        }

    private:
        // Declared before the grid that points into it, so it is destroyed after the grid.
        std::vector<float> m_Heights;
        std::unique_ptr<HeightFieldGrid> m_Grid;
    };

    bool Selected(const NxShape& shape, NxShapesType shapesType, uint32_t groups)
    {
        // Each group is one bit of the mask: groups = 0x5 takes groups 0 and 2. The bound check
        // comes first because shifting a 32-bit value by 32 or more is undefined.
        if (shape.getGroup() >= 32 || ((groups >> shape.getGroup()) & 1u) == 0)
            return false;
        const bool dynamic = shape.getActor().isDynamic();
        return (shapesType & (dynamic ? NX_DYNAMIC_SHAPES : NX_STATIC_SHAPES)) != 0;
    }

    // The exact first contact of a capsule moving by motion with one shape,
    // worked out in the shape's own frame.
    bool SweepCapsuleShape(const NxShape& shape, const NxCapsule& capsule, const NxVec3& motion, float& t)
    {
        // In this frame the shape stands still and lies along the axes. The motion is a direction,
        // so it is rotated but not shifted, and t stays a fraction of the whole motion: 0 at the
        // start, 1 at the end.
        const NxMat34 pose = shape.getGlobalPose();
        const NxVec3 a = ApplyInverse(pose, capsule.segment.p0);
        const NxVec3 b = ApplyInverse(pose, capsule.segment.p1);
        const NxVec3 d = MulMatT(pose.M, motion);
        switch (shape.getType())
        {
        case NX_SHAPE_BOX:
            return SweepCapsuleBox(a, b, capsule.radius, d, shape.getDimensions(), t);
        case NX_SHAPE_SPHERE:
            // A capsule touches a sphere when their axes come within the sum of the radii, so the
            // sphere shrinks to a point and the capsule grows: 0.5 and 0.25 sweep as 0.75 against
            // a point.
            return SweepCapsuleSegment(a, b, capsule.radius + shape.getRadius(), d, NxVec3{0, 0, 0},
                NxVec3{0, 0, 0}, t);
        case NX_SHAPE_CAPSULE:
        {
            const float half = 0.5f * shape.getHeight();
            return SweepCapsuleSegment(a, b, capsule.radius + shape.getRadius(), d, NxVec3{0, -half, 0},
                NxVec3{0, half, 0}, t);
        }
        }
        // The remaining kinds (convex, mesh, height field, wheel) report no contact, so a capsule
        // sweep passes through them.
        return false;
    }

    // Gathers the shapes whose bounds a tree walk reaches. UpdateLeaf stores the NxShape as the
    // leaf's data, which is what makes the cast correct. The result is coarse and in tree order,
    // so callers test each shape and sort.
    struct LeafCollector : btDbvt::ICollide
    {
        std::vector<NxShape*>* out;
        void Process(const btDbvtNode* leaf) override { out->push_back(static_cast<NxShape*>(leaf->data)); }
    };

    // Orders hits nearest first. The order of the tree's leaves depends on its history of updates,
    // so equal distances are settled by serial, which gives the older shape first and the same
    // answer for any tree layout.
    bool ByDistanceThenSerial(const NxRaycastHit& a, const NxRaycastHit& b)
    {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.shape->getSerial() < b.shape->getSerial();
    }

    // Ray lengths given to the bounds tree stay within the world: beyond its
    // bounds there is nothing to hit, and huge lengths lose all precision.
    float ClampRayLength(const btDbvt& tree, const NxVec3& origin, float maxDist)
    {
        // An empty tree has no root to measure; a length of zero suits it, as collectCandidates
        // returns at once in that case.
        if (tree.m_root == nullptr)
            return 0.0f;
        const btVector3 center = tree.m_root->volume.Center();
        const btVector3 extents = tree.m_root->volume.Extents();
        // From any origin this reaches past the far side of all bounds: distance to the centre,
        // plus the half diagonal, plus 1 for rounding. With half extents (3, 4, 0) around the
        // origin and a ray from (10, 0, 0) it is 10 + 5 + 1 = 16, so a huge maxDist becomes 16.
        const float reach = (ToBt(origin) - center).length() + extents.length() + 1.0f;
        return std::min(maxDist, reach);
    }

    // Upper limit on the rotations Bullet may spend on making the inertia tensor diagonal in
    // updateMassFromShapes.
    constexpr int kDiagonalizeSteps = 20;
}

using namespace PhysicsKitDetail;

// ---------------------------------------------------------------------------
// Poses.

NxMat34 NxIdentityPose()
{
    return NxMat34{NxMat33{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, NxVec3{0, 0, 0}};
}

// Expects a quaternion of unit length and does not normalise it; another length gives a matrix
// that is no pure rotation. Rows come first in m[row][column] and vectors are columns: a quarter
// turn about z (z = w = 0.7071) gives the first row (0, -1, 0), so the x axis turns into y.
NxMat33 NxQuatToMat33(const NxQuat& q)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return NxMat33{{{1 - 2 * y * y - 2 * z * z, 2 * x * y - 2 * z * w, 2 * x * z + 2 * y * w},
        {2 * x * y + 2 * z * w, 1 - 2 * x * x - 2 * z * z, 2 * y * z - 2 * x * w},
        {2 * x * z - 2 * y * w, 2 * y * z + 2 * x * w, 1 - 2 * x * x - 2 * y * y}}};
}

// The inverse of NxQuatToMat33 for rotation matrices. Each branch takes its square root from a
// component that is large enough, since the others are found by dividing by it. A quaternion and
// its negative mean the same rotation, and the component from the root comes out positive.
NxQuat NxMat33ToQuat(const NxMat33& mat)
{
    const auto& m = mat.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    NxQuat q;
    if (trace >= 0.0f)
    {
        // Here s is at least 1, so the division is well conditioned. The identity has trace 3: s =
        // 2, w = 1, r = 0.25, and the differences leave x, y and z at 0.
        const float s = std::sqrt(trace + 1.0f);
        q.w = 0.5f * s;
        const float r = 0.5f / s;
        q.x = (m[2][1] - m[1][2]) * r;
        q.y = (m[0][2] - m[2][0]) * r;
        q.z = (m[1][0] - m[0][1]) * r;
        return q;
    }
    // A negative trace means a small w, so the largest diagonal entry picks the component to start
    // from. For a half turn about x the diagonal is (1, -1, -1): i = 0, s = sqrt(1 + 1 + 1 + 1) =
    // 2, so x = 1 and the rest is 0.
    int i = 0;
    if (m[1][1] > m[0][0])
        i = 1;
    if (m[2][2] > m[i][i])
        i = 2;
    // j and k follow i in cyclic order, which lets one set of formulas with the right signs serve
    // all three axes.
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const float s = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
    float v[3];
    v[i] = 0.5f * s;
    const float r = 0.5f / s;
    q.w = (m[k][j] - m[j][k]) * r;
    v[j] = (m[j][i] + m[i][j]) * r;
    v[k] = (m[k][i] + m[i][k]) * r;
    q.x = v[0];
    q.y = v[1];
    q.z = v[2];
    return q;
}

// ---------------------------------------------------------------------------
// Descriptors.

bool NxShapeDesc::isValid() const
{
    // A group must fit one bit of the 32-bit group masks. Material index 0xFFFF is refused, and
    // createMaterial stops before it would hand that index out.
    if (!IsSane(localPose) || group >= 32 || materialIndex == 0xFFFF)
        return false;
    // Exactly -1 is the one negative width accepted; otherwise it must be zero or more. NaN fails
    // both comparisons.
    if (!(skinWidth == -1.0f || (skinWidth >= 0.0f && IsSane(skinWidth))))
        return false;
    switch (type)
    {
    case NX_SHAPE_BOX:
        // Sizes of zero pass, so a flat box is allowed; updateMassFromShapes has a rule for shapes
        // without volume.
        return IsSane(dimensions) && dimensions.x >= 0 && dimensions.y >= 0 && dimensions.z >= 0;
    case NX_SHAPE_SPHERE:
        return IsSane(radius) && radius >= 0;
    case NX_SHAPE_CAPSULE:
        return IsSane(radius) && radius >= 0 && IsSane(height) && height >= 0;
    case NX_SHAPE_CONVEX:
        // The mesh must be of the kind the type names, because one class serves both convex hulls
        // and triangle meshes and later code picks hull or tree by the shape's type alone.
        return mesh != nullptr && static_cast<const NxCollisionMesh*>(mesh)->isConvex();
    case NX_SHAPE_MESH:
        return mesh != nullptr && !static_cast<const NxCollisionMesh*>(mesh)->isConvex() && meshPagingMode == 0;
    case NX_SHAPE_HEIGHTFIELD:
        // The scales must be above zero, not just finite: the ray walk divides by the row and
        // column scales, and the triangles face up only while all are positive.
        return heightField != nullptr && IsSane(heightScale) && heightScale > 0 && IsSane(rowScale) && rowScale > 0 &&
               IsSane(columnScale) && columnScale > 0;
    case NX_SHAPE_WHEEL:
        return IsSane(radius) && radius > 0 && IsSane(suspensionTravel) && suspensionTravel > 0 &&
               IsSane(suspension.spring) && suspension.spring >= 0 && IsSane(suspension.damper) &&
               suspension.damper >= 0 && IsSane(suspension.targetValue) && longitudalTireForceFunction.isValid() &&
               lateralTireForceFunction.isValid() && IsSane(inverseWheelMass) && inverseWheelMass > 0 &&
               IsSane(motorTorque) && IsSane(brakeTorque) && brakeTorque >= 0 && IsSane(steerAngle);
    }
    return false;
}

bool NxBodyDesc::isValid() const
{
    // The wake counter may be negative, which isSleeping reads as asleep; it just has to be
    // finite. Mass and damping may be zero.
    return IsSane(massLocalPose) && IsSane(massSpaceInertia) && IsSane(mass) && mass >= 0 &&
           IsSane(linearVelocity) && IsSane(angularVelocity) && IsSane(linearDamping) && linearDamping >= 0 &&
           IsSane(angularDamping) && angularDamping >= 0 && std::isfinite(wakeUpCounter);
}

bool NxPhysicsSDKDesc::isValid() const
{
    // Zero is refused for each of the counts, as IsPowerOfTwo rejects it, while 1 passes.
    return hwPageSize == 65536 && IsPowerOfTwo(hwPageMax) && IsPowerOfTwo(hwConvexMax) &&
           IsPowerOfTwo(simulationThreads);
}

// ---------------------------------------------------------------------------
// Shapes.

NxShape::~NxShape()
{
    // The backend goes first: the child shape it owns can point into the mesh's tree, which may
    // disappear when this reference is given up.
    delete m_Backend;
    if (m_Mesh != nullptr)
        m_Mesh->release();
}

NxMat34 NxShape::getGlobalPose() const
{
    // The local pose applies first and the actor's pose after it, so the shape follows its actor.
    // It is worked out on each call and there is no cached copy to go stale.
    return Compose(m_Actor->m_Pose, m_LocalPose);
}

NxBounds3 NxShape::getWorldBounds() const
{
    const NxMat34 pose = getGlobalPose();
    // The box along the world axes that encloses the shape, as a centre and half extents. Kinds
    // that are centred on their origin keep the pose's position as the centre; the others replace
    // it.
    NxVec3 extents{0, 0, 0};
    NxVec3 center = pose.t;
    switch (m_Type)
    {
    case NX_SHAPE_BOX:
        // Each half size adds its share through the absolute entries of the row: a box of half
        // extents 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x and in y.
        for (int r = 0; r < 3; ++r)
            Set(extents, r,
                std::fabs(pose.M.m[r][0]) * m_Dimensions.x + std::fabs(pose.M.m[r][1]) * m_Dimensions.y +
                    std::fabs(pose.M.m[r][2]) * m_Dimensions.z);
        break;
    case NX_SHAPE_SPHERE:
        extents = NxVec3{m_Radius, m_Radius, m_Radius};
        break;
    case NX_SHAPE_WHEEL:
        // The wheel anywhere along its travel.
        extents = NxVec3{m_Radius + m_Wheel.travel, m_Radius + m_Wheel.travel, m_Radius + m_Wheel.travel};
        break;
    case NX_SHAPE_CAPSULE:
        // Column 1 is where the capsule's own y axis points in the world. Standing upright with
        // height 2 and radius 0.5 it reaches 1 + 0.5 in y and just 0.5 in x and z.
        for (int r = 0; r < 3; ++r)
            Set(extents, r, std::fabs(pose.M.m[r][1]) * 0.5f * m_Height + m_Radius);
        break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
    {
        // A mesh need not be centred on its origin, so the middle of its local bounds is moved by
        // the pose, and the half sizes are turned as for a box.
        const NxBounds3 local = m_Mesh->getLocalBounds();
        const NxVec3 half = Mul(Sub(local.max, local.min), 0.5f);
        center = Apply(pose, Mul(Add(local.max, local.min), 0.5f));
        for (int r = 0; r < 3; ++r)
            Set(extents, r,
                std::fabs(pose.M.m[r][0]) * half.x + std::fabs(pose.M.m[r][1]) * half.y +
                    std::fabs(pose.M.m[r][2]) * half.z);
        break;
    }
    case NX_SHAPE_HEIGHTFIELD:
    {
        // The field begins at its origin and grows from there, so its middle lies half the field
        // away from the shape's position.
        const NxVec3 lo = HeightFieldLocalMin(*this), hi = HeightFieldLocalMax(*this);
        const NxVec3 half = Mul(Sub(hi, lo), 0.5f);
        center = Apply(pose, Mul(Add(lo, hi), 0.5f));
        for (int r = 0; r < 3; ++r)
            Set(extents, r,
                std::fabs(pose.M.m[r][0]) * half.x + std::fabs(pose.M.m[r][1]) * half.y +
                    std::fabs(pose.M.m[r][2]) * half.z);
        break;
    }
    }
    return NxBounds3{Sub(center, extents), Add(center, extents)};
}

void NxShape::setGroup(uint16_t group)
{
    if (group >= 32)
    {
        // The refused value leaves the old group in place.
        ReportBad(&m_Actor->getScene().getPhysicsSDK(), "NxShape::setGroup: group must be below 32");
        return;
    }
    m_Group = group;
    // Bullet is not touched here. RefreshFilters later recomputes the actor's masks, so several
    // changes cost one refresh.
    m_Actor->getScene().m_FiltersDirty = true;
}

void NxShape::setFlag(uint32_t flag, bool value)
{
    // The flag may be a mask of several bits, all set or cleared together.
    m_Flags = value ? (m_Flags | flag) : (m_Flags & ~flag);
}

void NxShape::setLocalPose(const NxMat34& pose)
{
    if (m_Actor->ReportIfBad(!IsSane(pose), "NxShape::setLocalPose: pose is not finite"))
        return;
    m_LocalPose = pose;
    // The geometry is unchanged, so the Bullet child is kept and just its transform and the bounds
    // are renewed.
    m_Actor->m_Scene->ShapeChanged(*this, false);
}

void NxShape::setGlobalPose(const NxMat34& pose)
{
    if (m_Actor->ReportIfBad(!IsSane(pose), "NxShape::setGlobalPose: pose is not finite"))
        return;
    // Solves actor * local = pose for the local pose. With an unrotated actor at x = 10 and a
    // wanted world x of 12, the local x becomes 2.
    setLocalPose(Compose(InverseRigid(m_Actor->m_Pose), pose));
}

void NxShape::setDimensions(const NxVec3& halfExtents)
{
    if (m_Actor->ReportIfBad(!IsSane(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0,
            "NxBoxShape::setDimensions: invalid dimensions"))
        return;
    m_Dimensions = halfExtents;
    // A new size needs a new Bullet shape, which the true asks for. Mass and inertia stay as they
    // were until updateMassFromShapes is called.
    m_Actor->m_Scene->ShapeChanged(*this, true);
}

void NxShape::setRadius(float radius)
{
    if (m_Actor->ReportIfBad(!IsSane(radius) || radius < 0, "NxShape::setRadius: invalid radius"))
        return;
    m_Radius = radius;
    m_Actor->m_Scene->ShapeChanged(*this, true);
}

void NxShape::setHeight(float height)
{
    if (m_Actor->ReportIfBad(!IsSane(height) || height < 0, "NxCapsuleShape::setHeight: invalid height"))
        return;
    m_Height = height;
    m_Actor->m_Scene->ShapeChanged(*this, true);
}

bool NxShape::raycast(const NxRay& ray, float maxDistance, NxRaycastHit& hit) const
{
    // The negated comparison refuses a NaN distance along with negative ones, while an infinite
    // distance is accepted. Nothing is reported here; the scene's queries do that for their
    // callers.
    if (!IsSane(ray.orig) || !IsSane(ray.dir) || !(maxDistance >= 0.0f))
        return false;
    // The origin is a point and takes the full inverse pose; the direction takes the rotation
    // alone. The kinds below are then tested in their own frame.
    const NxMat34 pose = getGlobalPose();
    const NxVec3 origin = ApplyInverse(pose, ray.orig);
    const NxVec3 dir = MulMatT(pose.M, ray.dir);
    float t = 0;
    NxVec3 normal{0, 0, 0};
    uint32_t face = 0;
    float u = 0, v = 0;
    bool found = false;
    switch (m_Type)
    {
    case NX_SHAPE_BOX:
        found = RayBox(origin, dir, m_Dimensions, maxDistance, t, normal);
        break;
    case NX_SHAPE_SPHERE:
        found = RaySphere(origin, dir, m_Radius, maxDistance, t, normal);
        break;
    case NX_SHAPE_CAPSULE:
        found = RayCapsule(origin, dir, 0.5f * m_Height, m_Radius, maxDistance, t, normal);
        break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
        found = m_Mesh->raycastLocal(origin, dir, maxDistance, t, normal, face, u, v);
        break;
    case NX_SHAPE_HEIGHTFIELD:
        found = RayHeightField(*this, origin, dir, maxDistance, t, normal);
        break;
    case NX_SHAPE_WHEEL:
        // Rays pass through wheels, as the wheel's own ray does.
        break;
    }
    if (!found)
        return false;
    // The hit is written only after a success, so a miss leaves the caller's record as it was.
    hit.shape = const_cast<NxShape*>(this);
    hit.distance = t;
    hit.worldImpact = Add(ray.orig, Mul(ray.dir, t));
    // Normals turn with the shape but do not shift, so the rotation alone brings them back to
    // world space.
    hit.worldNormal = MulMat(pose.M, normal);
    hit.faceID = face;
    hit.u = u;
    hit.v = v;
    return true;
}

bool NxShape::checkOverlapSphere(const NxSphere& sphere) const
{
    NxVec3 a, b;
    // A sphere is treated as a capsule whose segment has no length. Touching counts as overlap
    // because of the <=.
    return SegmentToShape(*this, sphere.center, sphere.center, a, b) <= sphere.radius;
}

bool NxShape::checkOverlapCapsule(const NxCapsule& capsule) const
{
    NxVec3 a, b;
    // The distance is from the capsule's inner segment, so its radius is compared here and the
    // shape's own radius has been taken off already.
    return SegmentToShape(*this, capsule.segment.p0, capsule.segment.p1, a, b) <= capsule.radius;
}

// ---------------------------------------------------------------------------
// Actors.

NxActor::~NxActor()
{
    // Leaves, then the Bullet object, then the compound's children, then the shapes: each step
    // drops pointers to things that a later step destroys. The scene's backend must still exist,
    // which is why the scene deletes its own after all actors.
    for (NxShape* shape : m_Shapes)
        if (shape->m_Backend->leaf != nullptr)
            m_Scene->m_Backend->shapes.remove(shape->m_Backend->leaf);
    if (m_Backend != nullptr)
    {
        // Rigid bodies leave through removeRigidBody, which also takes them off the dynamics
        // world's list of bodies.
        if (btRigidBody* body = btRigidBody::upcast(m_Backend->object.get()))
            m_Scene->m_Backend->world.removeRigidBody(body);
        else
            m_Scene->m_Backend->world.removeCollisionObject(m_Backend->object.get());
        // Taken from the end, because Bullet fills a gap with the last child. The children are
        // owned by the shapes' backends, so the compound has to let go of them before the shapes
        // are deleted.
        while (m_Backend->compound->getNumChildShapes() > 0)
            m_Backend->compound->removeChildShapeByIndex(m_Backend->compound->getNumChildShapes() - 1);
    }
    for (NxShape* shape : m_Shapes)
        delete shape;
    delete m_Backend;
}

bool NxActor::ReportIfBad(bool bad, const char* what) const
{
    // Reports and hands the condition back, so that a caller can check, report and return in a
    // single if.
    if (bad)
        ReportBad(m_Scene != nullptr ? m_Scene->m_SDK : nullptr, what);
    return bad;
}

// Builds the shape from the descriptor, then lets the scene give it bounds, a Bullet shape and a
// place in the compound. Returns null on a refused descriptor. The actor's mass is not changed by
// the new shape.
NxShape* NxActor::createShape(const NxShapeDesc& desc)
{
    if (ReportIfBad(!desc.isValid(), "NxActor::createShape: shape descriptor is invalid"))
        return nullptr;
    NxShape* shape = new NxShape();
    shape->m_Actor = this;
    shape->m_Type = desc.type;
    shape->m_LocalPose = desc.localPose;
    shape->m_Flags = desc.shapeFlags;
    shape->m_Group = desc.group;
    shape->m_Material = desc.materialIndex;
    shape->m_Dimensions = desc.dimensions;
    shape->m_Radius = desc.radius;
    shape->m_Height = desc.height;
    // The capsule flags are kept for capsules alone, so updateMassFromShapes can test for
    // NX_SWEPT_SHAPE without looking at the type.
    shape->m_CapsuleFlags = desc.type == NX_SHAPE_CAPSULE ? desc.capsuleFlags : 0;
    if (desc.type == NX_SHAPE_CONVEX || desc.type == NX_SHAPE_MESH)
    {
        shape->m_Mesh = static_cast<NxCollisionMesh*>(desc.mesh);
        // The shape shares the mesh; the reference taken here is given back in ~NxShape.
        shape->m_Mesh->retain();
        shape->m_MeshFlags = desc.meshFlags;
    }
    if (desc.type == NX_SHAPE_HEIGHTFIELD)
    {
        shape->m_HeightField = desc.heightField;
        shape->m_HeightScale = desc.heightScale;
        shape->m_RowScale = desc.rowScale;
        shape->m_ColumnScale = desc.columnScale;
        shape->m_HoleMaterial = desc.holeMaterial;
        shape->m_MaterialHighBits = desc.materialIndexHighBits;
        shape->m_MeshFlags = desc.meshFlags;
    }
    if (desc.type == NX_SHAPE_WHEEL)
    {
        shape->m_Radius = desc.radius;
        shape->m_Wheel.travel = desc.suspensionTravel;
        shape->m_Wheel.suspension = desc.suspension;
        shape->m_Wheel.longitudal = desc.longitudalTireForceFunction;
        shape->m_Wheel.lateral = desc.lateralTireForceFunction;
        shape->m_Wheel.inverseMass = desc.inverseWheelMass;
        shape->m_Wheel.flags = desc.wheelFlags;
        shape->m_Wheel.motorTorque = desc.motorTorque;
        shape->m_Wheel.brakeTorque = desc.brakeTorque;
        shape->m_Wheel.steerAngle = desc.steerAngle;
    }
    shape->m_CCDSkeleton = desc.ccdSkeleton;
    shape->m_Density = desc.density;
    shape->userData = desc.userData;
    shape->m_Serial = g_NextShapeSerial.fetch_add(1);
    // ShapeAdded fills the leaf and the child shape into this backend, so it has to exist first.
    // The shape is also listed before the call, which keeps the order of m_Shapes equal to the
    // order of the compound's children, as ShapeChanged relies on.
    shape->m_Backend = new NxShapeBackend();
    m_Shapes.push_back(shape);
    m_Scene->ShapeAdded(*shape);
    return shape;
}

void NxActor::releaseShape(NxShape& shape)
{
    // A shape of another actor, or one no longer listed, is ignored.
    auto found = std::find(m_Shapes.begin(), m_Shapes.end(), &shape);
    if (found == m_Shapes.end())
        return;
    // Pair flags are stored per serial, so entries for this shape on either side of a pair would
    // otherwise stay in the list with nothing left to match them.
    m_Scene->m_ShapePairFlags.erase(std::remove_if(m_Scene->m_ShapePairFlags.begin(), m_Scene->m_ShapePairFlags.end(),
                                        [&](const auto& entry) {
                                            return entry.first.first == shape.m_Serial ||
                                                   entry.first.second == shape.m_Serial;
                                        }),
        m_Scene->m_ShapePairFlags.end());
    if (shape.m_Backend->leaf != nullptr)
        m_Scene->m_Backend->shapes.remove(shape.m_Backend->leaf);
    shape.m_Backend->leaf = nullptr;
    // The scene drops what it remembers of the shape while the shape is still whole and listed.
    m_Scene->ForgetShape(shape);
    m_Shapes.erase(found);
    // The compound is rebuilt from the remaining shapes before the delete, because deleting the
    // shape destroys its Bullet child, and the compound or the object itself may still point at
    // it.
    m_Scene->RebuildCompound(*this);
    delete &shape;
}

void NxActor::PoseChanged()
{
    m_Scene->ActorMoved(*this);
}

void NxActor::setGlobalPose(const NxMat34& pose)
{
    if (ReportIfBad(!IsSane(pose), "NxActor::setGlobalPose: pose is not finite"))
        return;
    // Takes effect at once as a teleport: the query tree and the Bullet object follow in
    // ActorMoved, and the stored velocities are kept.
    m_Pose = pose;
    PoseChanged();
}

void NxActor::setGlobalPosition(const NxVec3& position)
{
    if (ReportIfBad(!IsSane(position), "NxActor::setGlobalPosition: position is not finite"))
        return;
    m_Pose.t = position;
    PoseChanged();
}

void NxActor::setGlobalOrientation(const NxMat33& rotation)
{
    if (ReportIfBad(!IsSane(rotation), "NxActor::setGlobalOrientation: orientation is not finite"))
        return;
    m_Pose.M = rotation;
    PoseChanged();
}

void NxActor::setGlobalOrientationQuat(const NxQuat& rotation)
{
    // Not checked here: a quaternion with a NaN gives a matrix with a NaN, which
    // setGlobalOrientation refuses.
    setGlobalOrientation(NxQuatToMat33(rotation));
}

void NxActor::moveGlobalPose(const NxMat34& pose)
{
    // Static actors are ignored without a report, because the first test ends the condition.
    if (!m_IsDynamic || ReportIfBad(!IsSane(pose), "NxActor::moveGlobalPose: pose is not finite"))
        return;
    // Only the target is stored; the actor's pose does not change in this call. A second call
    // replaces the first target.
    m_KinematicTarget = pose;
    m_HasKinematicTarget = true;
}

void NxActor::moveGlobalPosition(const NxVec3& position)
{
    // Starts from a pending target if there is one, so moving the position and then the
    // orientation combine into one target. Starting from the current pose each time would lose the
    // first of the two.
    NxMat34 target = m_HasKinematicTarget ? m_KinematicTarget : m_Pose;
    target.t = position;
    moveGlobalPose(target);
}

void NxActor::moveGlobalOrientation(const NxMat33& rotation)
{
    NxMat34 target = m_HasKinematicTarget ? m_KinematicTarget : m_Pose;
    target.M = rotation;
    moveGlobalPose(target);
}

void NxActor::moveGlobalOrientationQuat(const NxQuat& rotation)
{
    moveGlobalOrientation(NxQuatToMat33(rotation));
}

// Pushes the actor's stored body state into Bullet. The actor's fields are the master copy,
// velocities included, so they must be current whenever this runs, or an unrelated setter would
// put old velocities back. A static actor has no rigid body and is left alone.
void NxActor::SyncBody()
{
    btRigidBody* body = btRigidBody::upcast(m_Backend->object.get());
    if (body == nullptr)
        return;
    const bool kinematic = (m_BodyFlags & NX_BF_KINEMATIC) != 0;
    // Other collision flags are preserved; just the kinematic bit is taken out and put back as
    // needed.
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Bullet takes a mass of 0 as immovable, which is what a kinematic body needs. The actor's own
    // mass is kept, so clearing the flag brings it back.
    body->setMassProps(kinematic ? 0.0f : m_Mass, ToBt(m_MassSpaceInertia));
    // A factor of 0 on an axis cancels motion along it, so each frozen flag switches off one axis.
    body->setLinearFactor(btVector3((m_BodyFlags & NX_BF_FROZEN_POS_X) ? 0 : 1, (m_BodyFlags & NX_BF_FROZEN_POS_Y) ? 0 : 1,
        (m_BodyFlags & NX_BF_FROZEN_POS_Z) ? 0 : 1));
    body->setAngularFactor(btVector3((m_BodyFlags & NX_BF_FROZEN_ROT_X) ? 0 : 1,
        (m_BodyFlags & NX_BF_FROZEN_ROT_Y) ? 0 : 1, (m_BodyFlags & NX_BF_FROZEN_ROT_Z) ? 0 : 1));
    // The flag stops the world from giving the body its gravity again, which Bullet does when a
    // body is added or the world's gravity changes. Setting a zero gravity alone would be undone
    // then.
    int bodyFlags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body->setFlags((m_BodyFlags & NX_BF_DISABLE_GRAVITY) ? bodyFlags | BT_DISABLE_WORLD_GRAVITY : bodyFlags);
    // Comes after setMassProps, because Bullet turns the acceleration into a force with the mass
    // the body has at this moment.
    body->setGravity((m_BodyFlags & NX_BF_DISABLE_GRAVITY) ? btVector3(0, 0, 0) : ToBt(m_Scene->m_Gravity));
    body->setLinearVelocity(ToBt(m_LinearVelocity));
    body->setAngularVelocity(ToBt(m_AngularVelocity));
    // Bullet's damping is a fraction from 0 to 1, so a larger value is cut for Bullet while the
    // actor keeps the value it was given: 2.5 goes in as 1.
    body->setDamping(std::min(m_LinearDamping, 1.0f), std::min(m_AngularDamping, 1.0f));
    // Sleep thresholds: the body's own, else the SDK's squared defaults.
    const NxPhysicsSDK& sdk = m_Scene->getPhysicsSDK();
    // A negative threshold means the actor has none of its own. Bullet takes plain speeds while
    // the parameters hold squares: the default of 0.15 * 0.15 comes out as 0.15.
    const float linear = m_SleepLinearVelocity >= 0
        ? m_SleepLinearVelocity
        : std::sqrt(std::max(0.0f, sdk.getParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED)));
    const float angular = m_SleepAngularVelocity >= 0
        ? m_SleepAngularVelocity
        : std::sqrt(std::max(0.0f, sdk.getParameter(NX_DEFAULT_SLEEP_ANG_VEL_SQUARED)));
    // The state change that follows uses forceActivationState because Bullet's plain
    // setActivationState does nothing on a body that is in DISABLE_DEACTIVATION, and so could not
    // lead a body out of it.
    body->setSleepingThresholds(linear, angular);
    // Kinematic bodies follow their targets and never sleep on their own.
    if (kinematic && body->getActivationState() != DISABLE_DEACTIVATION)
        body->forceActivationState(DISABLE_DEACTIVATION);
    else if (!kinematic && body->getActivationState() == DISABLE_DEACTIVATION)
        body->forceActivationState(ACTIVE_TAG);
}

void NxActor::raiseBodyFlag(uint32_t flag)
{
    if (!m_IsDynamic)
        return;
    m_BodyFlags |= flag;
    SyncBody();
}

void NxActor::clearBodyFlag(uint32_t flag)
{
    if (!m_IsDynamic)
        return;
    m_BodyFlags &= ~flag;
    // A target left over from the kinematic time must not be picked up if the body becomes
    // kinematic again later.
    if (flag & NX_BF_KINEMATIC)
        m_HasKinematicTarget = false;
    SyncBody();
}

void NxActor::setMass(float mass)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(mass) || mass < 0, "NxActor::setMass: mass must be finite and not negative"))
        return;
    // The inertia is not scaled with the new mass; it is set on its own or through
    // updateMassFromShapes.
    m_Mass = mass;
    SyncBody();
}

void NxActor::setCMassOffsetLocalPosition(const NxVec3& position)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(position), "NxActor::setCMassOffsetLocalPosition: not finite"))
        return;
    m_MassLocalPose.t = position;
    // The children are placed relative to the mass frame, so moving that frame means placing all
    // of them anew. The shapes stay where they are in the world.
    m_Scene->RebuildCompound(*this);
}

void NxActor::setCMassOffsetLocalPose(const NxMat34& pose)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(pose), "NxActor::setCMassOffsetLocalPose: not finite"))
        return;
    m_MassLocalPose = pose;
    m_Scene->RebuildCompound(*this);
}

NxVec3 NxActor::getCMassGlobalPosition() const
{
    // The mass pose is given in the actor's frame, so the actor's pose carries its position into
    // the world.
    return Apply(m_Pose, m_MassLocalPose.t);
}

void NxActor::setMassSpaceInertiaTensor(const NxVec3& inertia)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(inertia) || inertia.x < 0 || inertia.y < 0 || inertia.z < 0,
                            "NxActor::setMassSpaceInertiaTensor: invalid inertia"))
        return;
    m_MassSpaceInertia = inertia;
    SyncBody();
}

// Works out mass, centre of mass and inertia from the shapes and stores them on the actor. A
// totalMass above 0 wins over the density. Returns false and changes nothing for a static actor,
// for bad values or when no shape counts.
bool NxActor::updateMassFromShapes(float density, float totalMass)
{
    if (!m_IsDynamic ||
        ReportIfBad(!IsSane(density) || !IsSane(totalMass) || density < 0 || totalMass < 0,
            "NxActor::updateMassFromShapes: invalid density or mass"))
        return false;
    struct Part
    {
        const NxShape* shape;
        float volume;
    };
    std::vector<Part> parts;
    float totalVolume = 0;
    for (const NxShape* shape : m_Shapes)
    {
        // Triggers and swept capsules have no part in the body's weight. Skipped shapes do not
        // enter the list at all, so they do not take an equal share among flat ones either.
        if (shape->getFlag(NX_TRIGGER_ENABLE) || (shape->m_CapsuleFlags & NX_SWEPT_SHAPE))
            continue;
        float volume = 0;
        switch (shape->m_Type)
        {
        case NX_SHAPE_BOX:
            // The dimensions are half extents, so the full edges give 2 * 2 * 2 = 8 times their
            // product.
            volume = 8.0f * shape->m_Dimensions.x * shape->m_Dimensions.y * shape->m_Dimensions.z;
            break;
        case NX_SHAPE_SPHERE:
        case NX_SHAPE_WHEEL:
            volume = 4.0f / 3.0f * 3.1415927f * shape->m_Radius * shape->m_Radius * shape->m_Radius;
            break;
        case NX_SHAPE_CAPSULE:
            // A cylinder plus one whole sphere from the two caps. With height 0 it is the sphere's
            // 4/3 pi r^3.
            volume = 3.1415927f * shape->m_Radius * shape->m_Radius *
                     (shape->m_Height + 4.0f / 3.0f * shape->m_Radius);
            break;
        case NX_SHAPE_CONVEX:
            volume = shape->m_Mesh->getHullVolume();
            break;
        default:
            // A triangle mesh encloses no volume.
            break;
        }
        parts.push_back(Part{shape, volume});
        totalVolume += volume;
    }
    if (parts.empty())
        return false;
    // With a density of 2 and a total volume of 8 the mass is 16; given a totalMass of 5 the mass
    // is 5, and the volumes only decide how it is divided.
    const float mass = totalMass > 0 ? totalMass : density * totalVolume;
    // Flat shapes have no volume: they share the mass equally.
    auto share = [&](const Part& part) {
        // Volumes of 6 and 2 share the mass as 0.75 and 0.25. When all volumes are 0, two plates
        // get one half each, which also avoids dividing by zero.
        return totalVolume > 0 ? part.volume / totalVolume : 1.0f / static_cast<float>(parts.size());
    };
    NxVec3 center{0, 0, 0};
    // The average of the shapes' positions, weighted by their share of the mass. The shares add up
    // to 1, so no division follows.
    for (const Part& part : parts)
        center = Add(center, Mul(part.shape->m_LocalPose.t, share(part)));
    // The inertia tensor about the centre of mass, in the actor frame.
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Part& part : parts)
    {
        // Each shape adds its inertia about its own centre, turned into the actor's frame, and
        // then a term for its distance from the common centre.
        const float m = mass * share(part);
        btVector3 principal(0, 0, 0);
        const NxShape& s = *part.shape;
        switch (s.m_Type)
        {
        case NX_SHAPE_BOX:
        {
            // The halves turn the 12 of the usual formula into 3: with half extents 1 and m = 3
            // each axis gets 3 * (1 + 1) / 3 = 2, the same as 3 * (4 + 4) / 12 with edges of 2.
            const float x2 = s.m_Dimensions.x * s.m_Dimensions.x, y2 = s.m_Dimensions.y * s.m_Dimensions.y,
                        z2 = s.m_Dimensions.z * s.m_Dimensions.z;
            // m (b^2 + c^2) / 12 with full edges b = 2y, c = 2z.
            principal = btVector3(m * (y2 + z2) / 3.0f, m * (x2 + z2) / 3.0f, m * (x2 + y2) / 3.0f);
            break;
        }
        case NX_SHAPE_SPHERE:
        case NX_SHAPE_WHEEL:
        {
            const float i = 0.4f * m * s.m_Radius * s.m_Radius;
            principal = btVector3(i, i, i);
            break;
        }
        case NX_SHAPE_CAPSULE:
        {
            // A cylinder of the segment's length with the caps' mass at its ends
            // approximated as a cylinder of the full length.
            const float r2 = s.m_Radius * s.m_Radius, l = s.m_Height + 2 * s.m_Radius;
            // The y axis runs along the capsule, so the middle entry is the spin about its length
            // and the two others are the tumbling about its middle.
            const float side = m * (3 * r2 + l * l) / 12.0f;
            principal = btVector3(side, 0.5f * m * r2, side);
            break;
        }
        case NX_SHAPE_CONVEX:
        case NX_SHAPE_MESH:
        {
            // The box of the mesh's bounds.
            const NxBounds3 b = s.m_Mesh->getLocalBounds();
            const NxVec3 h = Mul(Sub(b.max, b.min), 0.5f);
            const float x2 = h.x * h.x, y2 = h.y * h.y, z2 = h.z * h.z;
            principal = btVector3(m * (y2 + z2) / 3.0f, m * (x2 + z2) / 3.0f, m * (x2 + y2) / 3.0f);
            break;
        }
        }
        const btMatrix3x3 rotation = ToBt(s.m_LocalPose).getBasis();
        btMatrix3x3 local(principal.x(), 0, 0, 0, principal.y(), 0, 0, 0, principal.z());
        // Turns the diagonal tensor from the shape's axes to the actor's: into the shape's frame,
        // scaled there, and back.
        tensor = tensor + rotation * local * rotation.transpose();
        const btVector3 d = ToBt(Sub(s.m_LocalPose.t, center));
        const float d2 = d.length2();
        // The parallel axis term. A mass of 3 at d = (2, 0, 0) has d2 = 4 and adds 0 about x and
        // 12 about y and z; the entries off the diagonal appear once d has two components that are
        // not zero.
        tensor = tensor + btMatrix3x3(m * (d2 - d.x() * d.x()), -m * d.x() * d.y(), -m * d.x() * d.z(),
                              -m * d.y() * d.x(), m * (d2 - d.y() * d.y()), -m * d.y() * d.z(), -m * d.z() * d.x(),
                              -m * d.z() * d.y(), m * (d2 - d.z() * d.z()));
    }
    btMatrix3x3 axes;
    axes.setIdentity();
    // Bullet wants a diagonal inertia, so the tensor is turned to its principal axes. Afterwards
    // it is diagonal within the tolerance, and axes leads from the principal frame back to the
    // actor's, which is just what the mass pose stores.
    tensor.diagonalize(axes, 1e-5f, kDiagonalizeSteps);
    m_Mass = mass;
    m_MassSpaceInertia = NxVec3{tensor[0][0], tensor[1][1], tensor[2][2]};
    NxMat34 massPose = NxIdentityPose();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            massPose.M.m[r][c] = axes[r][c];
    massPose.t = center;
    m_MassLocalPose = massPose;
    // The new mass frame moves the children and the Bullet object, which is done here; mass and
    // inertia reach the body in the SyncBody that follows.
    m_Scene->RebuildCompound(*this);
    SyncBody();
    return true;
}

void NxActor::setLinearVelocity(const NxVec3& velocity)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(velocity), "NxActor::setLinearVelocity: velocity is not finite"))
        return;
    // Stored first and then pushed. The velocity alone does not wake a sleeping body; wakeUp does
    // that.
    m_LinearVelocity = velocity;
    SyncBody();
}

NxVec3 NxActor::getLinearVelocity() const { return m_LinearVelocity; }

void NxActor::setAngularVelocity(const NxVec3& velocity)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(velocity), "NxActor::setAngularVelocity: velocity is not finite"))
        return;
    m_AngularVelocity = velocity;
    SyncBody();
}

NxVec3 NxActor::getAngularVelocity() const { return m_AngularVelocity; }

void NxActor::setLinearDamping(float damping)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(damping) || damping < 0, "NxActor::setLinearDamping: invalid damping"))
        return;
    m_LinearDamping = damping;
    SyncBody();
}

void NxActor::setAngularDamping(float damping)
{
    if (!m_IsDynamic || ReportIfBad(!IsSane(damping) || damping < 0, "NxActor::setAngularDamping: invalid damping"))
        return;
    m_AngularDamping = damping;
    SyncBody();
}

void NxActor::wakeUp(float wakeCounter)
{
    if (!m_IsDynamic)
        return;
    // A counter of 0 or less makes isSleeping true again at once, even though the Bullet object is
    // activated below.
    m_WakeCounter = wakeCounter;
    // Activation resets Bullet's timer, so the timer is set after it. Bullet counts up to
    // kKitWakeCounter before a body may sleep: a counter of half that value starts the timer
    // halfway, and a larger counter is cut to a start at 0.
    m_Backend->object->activate(true);
    // The wake counter is the time left before the body may sleep.
    m_Backend->object->setDeactivationTime(std::max(0.0f, kKitWakeCounter - wakeCounter));
}

void NxActor::putToSleep()
{
    if (!m_IsDynamic)
        return;
    m_WakeCounter = 0;
    m_LinearVelocity = m_AngularVelocity = NxVec3{0, 0, 0};
    // The zero velocities are pushed before the body is put to sleep. SyncBody may also change the
    // activation state, so the sleeping state has to be set last.
    SyncBody();
    m_Backend->object->setActivationState(ISLAND_SLEEPING);
}

bool NxActor::isSleeping() const
{
    // Answers from the actor's own counter, not from Bullet's state. A static actor is not asleep
    // by this test.
    return m_IsDynamic && m_WakeCounter <= 0.0f;
}

void NxActor::addForce(const NxVec3& force, NxForceMode mode, bool wakeup)
{
    // Static and kinematic actors ignore forces without a report, since the bad value is looked at
    // last.
    if (!m_IsDynamic || (m_BodyFlags & NX_BF_KINEMATIC) ||
        ReportIfBad(!IsSane(force), "NxActor::addForce: force is not finite"))
        return;
    switch (mode)
    {
    case NX_FORCE:
    case NX_SMOOTH_IMPULSE:
        // Gathered in m_Force and added to what is already there; the velocity does not change in
        // this call.
        m_Force = Add(m_Force, force);
        break;
    case NX_ACCELERATION:
    case NX_SMOOTH_VELOCITY_CHANGE:
        // Turned into a force by the mass: an acceleration of 3 on a mass of 2 adds 6.
        m_Force = Add(m_Force, Mul(force, m_Mass));
        break;
    case NX_IMPULSE:
        // An impulse changes the velocity at once: 10 on a mass of 2 adds 5. A body without mass
        // ignores it, which avoids a division by zero.
        if (m_Mass > 0)
            m_LinearVelocity = Add(m_LinearVelocity, Mul(force, 1.0f / m_Mass));
        break;
    case NX_VELOCITY_CHANGE:
        m_LinearVelocity = Add(m_LinearVelocity, force);
        break;
    }
    if (!IsSane(m_Force) || !IsSane(m_LinearVelocity))
    {
        // Accumulating sane values can still overflow.
        m_Force = NxVec3{0, 0, 0};
        ReportIfBad(true, "NxActor::addForce: the accumulated force overflowed");
    }
    SyncBody();
    if (wakeup)
        wakeUp();
}

void NxActor::addLocalForce(const NxVec3& force, NxForceMode mode, bool wakeup)
{
    // The force turns with the actor but is not shifted, as a force has a direction and no place.
    addForce(MulMat(m_Pose.M, force), mode, wakeup);
}

void NxActor::addTorque(const NxVec3& torque, NxForceMode mode, bool wakeup)
{
    if (!m_IsDynamic || (m_BodyFlags & NX_BF_KINEMATIC) ||
        ReportIfBad(!IsSane(torque), "NxActor::addTorque: torque is not finite"))
        return;
    // Angular rates change through the inverse inertia, in the mass frame.
    auto throughInertia = [&](const NxVec3& t) {
        // The inertia is diagonal only in the mass frame, so the torque is turned into that frame,
        // divided axis by axis and turned back. An impulse of 6 about an axis of inertia 3 adds a
        // rate of 2. An axis with zero inertia does not respond.
        const NxMat33 frame = MulMat33(m_Pose.M, m_MassLocalPose.M);
        NxVec3 local = MulMatT(frame, t);
        local.x = m_MassSpaceInertia.x > 0 ? local.x / m_MassSpaceInertia.x : 0;
        local.y = m_MassSpaceInertia.y > 0 ? local.y / m_MassSpaceInertia.y : 0;
        local.z = m_MassSpaceInertia.z > 0 ? local.z / m_MassSpaceInertia.z : 0;
        return MulMat(frame, local);
    };
    switch (mode)
    {
    case NX_FORCE:
    case NX_SMOOTH_IMPULSE:
        m_Torque = Add(m_Torque, torque);
        break;
    case NX_ACCELERATION:
    case NX_SMOOTH_VELOCITY_CHANGE:
        m_Torque = Add(m_Torque, torque);
        break;
    case NX_IMPULSE:
        m_AngularVelocity = Add(m_AngularVelocity, throughInertia(torque));
        break;
    case NX_VELOCITY_CHANGE:
        // A velocity change is added as given, without going through the inertia.
        m_AngularVelocity = Add(m_AngularVelocity, torque);
        break;
    }
    if (!IsSane(m_Torque) || !IsSane(m_AngularVelocity))
    {
        m_Torque = NxVec3{0, 0, 0};
        ReportIfBad(true, "NxActor::addTorque: the accumulated torque overflowed");
    }
    SyncBody();
    if (wakeup)
        wakeUp();
}

void NxActor::addLocalTorque(const NxVec3& torque, NxForceMode mode, bool wakeup)
{
    // As in addLocalForce, the rotation alone brings the vector into world space.
    addTorque(MulMat(m_Pose.M, torque), mode, wakeup);
}

void NxActor::addForceAtPos(const NxVec3& force, const NxVec3& position, NxForceMode mode, bool wakeup)
{
    if (!m_IsDynamic || (m_BodyFlags & NX_BF_KINEMATIC) ||
        ReportIfBad(!IsSane(force) || !IsSane(position), "NxActor::addForceAtPos: not finite"))
        return;
    addForce(force, mode, wakeup);
    // The turning part is the lever arm from the centre of mass crossed with the force, so a force
    // through that centre adds no torque: an arm of (2, 0, 0) and a force of (0, 3, 0) give (0, 0,
    // 6).
    addTorque(Cross(Sub(position, getCMassGlobalPosition()), force), mode, wakeup);
}

bool NxActor::saveBodyToDesc(NxBodyDesc& desc) const
{
    // A static actor leaves the descriptor untouched and answers false.
    if (!m_IsDynamic)
        return false;
    desc.massLocalPose = m_MassLocalPose;
    desc.massSpaceInertia = m_MassSpaceInertia;
    desc.mass = m_Mass;
    desc.linearVelocity = m_LinearVelocity;
    desc.angularVelocity = m_AngularVelocity;
    desc.wakeUpCounter = m_WakeCounter;
    desc.linearDamping = m_LinearDamping;
    desc.angularDamping = m_AngularDamping;
    desc.maxAngularVelocity = m_MaxAngularVelocity;
    desc.CCDMotionThreshold = m_CCDMotionThreshold;
    desc.flags = m_BodyFlags;
    desc.sleepLinearVelocity = m_SleepLinearVelocity;
    desc.sleepAngularVelocity = m_SleepAngularVelocity;
    desc.solverIterationCount = m_SolverIterationCount;
    desc.sleepEnergyThreshold = m_SleepEnergyThreshold;
    desc.sleepDamping = m_SleepDamping;
    desc.contactReportThreshold = m_ContactReportThreshold;
    return true;
}

uint32_t NxActor::linearSweep(const NxVec3& motion, uint32_t flags, uint32_t capacity, NxSweepQueryHit* hits) const
{
    // Nothing is reported for a motion that is refused; the caller just sees no hits.
    if (!IsSane(motion) || capacity == 0)
        return 0;
    // Spheres and capsules sweep as capsules; boxes against boxes by their
    // separating axes, and against spheres and capsules as these swept the
    // other way. Every answer is the exact first touch.
    std::vector<NxSweepQueryHit> all;
    NxSweepQueryHit buffer[128];
    std::vector<NxShape*> candidates;
    // The sweep flags carry the shape type bits as well, so masking them gives the filter for
    // static and dynamic shapes.
    const NxShapesType shapesType = static_cast<NxShapesType>(flags & NX_ALL_SHAPES);
    for (const NxShape* shape : m_Shapes)
    {
        // Triggers do not block, so they do not sweep along with the actor.
        if (shape->getFlag(NX_TRIGGER_ENABLE))
            continue;
        const NxMat34 pose = shape->getGlobalPose();
        if (shape->m_Type != NX_SHAPE_BOX)
        {
            NxCapsule capsule;
            // A half length of 0 folds the capsule's segment into a point, which makes it a
            // sphere.
            const float half = shape->m_Type == NX_SHAPE_CAPSULE ? 0.5f * shape->m_Height : 0.0f;
            capsule.segment.p0 = Apply(pose, NxVec3{0, -half, 0});
            capsule.segment.p1 = Apply(pose, NxVec3{0, half, 0});
            capsule.radius = shape->m_Radius;
            // All hits are asked for, whatever the caller wanted: the scene knows nothing of this
            // actor, so its nearest hit may be one of the actor's own shapes and would hide the
            // real one. Those are dropped from the buffer below.
            const uint32_t count =
                m_Scene->linearCapsuleSweep(capsule, motion, flags | NX_SF_ALL_HITS, 128, buffer, 0xFFFFFFFFu);
            for (uint32_t i = 0; i < count; ++i)
                if (&buffer[i].hitShape->getActor() != this)
                    all.push_back(buffer[i]);
            continue;
        }
        const NxVec3 h = shape->m_Dimensions;
        NxBounds3 bounds;
        for (int i = 0; i < 3; ++i)
        {
            // The bounds of the turned box over its whole path: the centre runs from c to c + m,
            // and reach is added at both ends. With c = 0, m = 4 and reach 1 they are -1 and 5.
            float reach = 0;
            for (int j = 0; j < 3; ++j)
                reach += std::fabs(pose.M.m[i][j]) * Get(h, j);
            const float c = Get(pose.t, i), m = Get(motion, i);
            Set(bounds.min, i, std::min(c, c + m) - reach);
            Set(bounds.max, i, std::max(c, c + m) + reach);
        }
        candidates.clear();
        m_Scene->collectCandidates(bounds, candidates);
        for (NxShape* other : candidates)
        {
            if (&other->getActor() == this || !Selected(*other, shapesType, 0xFFFFFFFFu))
                continue;
            NxSweepQueryHit record;
            record.hitShape = other;
            const NxMat34 otherPose = other->getGlobalPose();
            if (other->getType() == NX_SHAPE_BOX)
            {
                // The other shape stands still, so t is the fraction of this actor's motion, as in
                // the branch below, and all records can be sorted together.
                if (!SweepBoxBox(pose, h, motion, otherPose, other->getDimensions(), record.t, record.normal))
                    continue;
                // The point of the other box nearest to where this one's centre stands then.
                const NxVec3 centre = ApplyInverse(otherPose, Add(pose.t, Mul(motion, record.t)));
                record.point = Apply(otherPose, ClosestOnBox(other->getDimensions(), centre));
            }
            else
            {
                // Seen from this box, the other shape comes towards it by the opposite motion.
                // Sweeping it as a capsule in the box's frame gives the same t as moving the box
                // would.
                const float half = other->getType() == NX_SHAPE_CAPSULE ? 0.5f * other->getHeight() : 0.0f;
                const NxVec3 p0 = Apply(otherPose, NxVec3{0, -half, 0});
                const NxVec3 p1 = Apply(otherPose, NxVec3{0, half, 0});
                if (!SweepCapsuleBox(ApplyInverse(pose, p0), ApplyInverse(pose, p1), other->getRadius(),
                        MulMatT(pose.M, Mul(motion, -1.0f)), h, record.t))
                    continue;
                // The other shape is placed where it stands relative to the unmoved box at the
                // touch. With motion (4, 0, 0), a box of half extents 1 at the origin and a sphere
                // of radius 1 at x = 4, t is 0.5 and the sphere is moved back by 2 to x = 2.
                const NxVec3 back = Mul(motion, -record.t);
                NxVec3 onBox, onAxis;
                SegmentToShape(*shape, Add(p0, back), Add(p1, back), onBox, onAxis);
                // Points from the other shape towards this one. In the example above it goes from
                // x = 2 to x = 1, so the normal is (-1, 0, 0); the touched point is 2 - 1 = 1
                // there, and taking the shift off again puts it at x = 3.
                const NxVec3 away = Sub(onBox, onAxis);
                const float awayLength = Length(away);
                record.normal = awayLength > 0 ? Mul(away, 1.0f / awayLength) : NxVec3{0, 1, 0};
                // The touched point of the other shape, where it stands.
                record.point = Sub(Add(onAxis, Mul(record.normal, other->getRadius())), back);
            }
            all.push_back(record);
        }
    }
    // Hits of several shapes were gathered one shape after the other, so they need sorting by
    // time. Equal times keep the order in which they were found.
    std::stable_sort(all.begin(), all.end(), [](const NxSweepQueryHit& a, const NxSweepQueryHit& b) {
        return a.t < b.t;
    });
    // Without NX_SF_ALL_HITS the caller gets just the nearest hit, whatever the capacity. The
    // array must have room for the count written, which does not exceed capacity.
    const uint32_t limit = (flags & NX_SF_ALL_HITS) ? capacity : 1;
    const uint32_t count = std::min<uint32_t>(limit, static_cast<uint32_t>(all.size()));
    std::copy(all.begin(), all.begin() + count, hits);
    return count;
}

// ---------------------------------------------------------------------------
// Scenes.

NxScene::~NxScene()
{
    // Cloths go first, then joints, actors and materials, and the backend last. releaseActor would
    // visit cloths and joints still in the lists, and the actors' destructors take their objects
    // out of the world and the tree the backend owns.
    while (!m_Cloths.empty())
        releaseCloth(*m_Cloths.back());
    for (NxJoint* joint : m_Joints)
        delete joint;
    m_Joints.clear();
    // releaseActor takes the actor off the list, which is what ends this loop.
    while (!m_Actors.empty())
        releaseActor(*m_Actors.back());
    // Released materials have left null entries, which delete ignores.
    for (NxMaterial* material : m_Materials)
        delete material;
    delete m_Backend;
}

void NxScene::Report(NxErrorCode code, const char* message) const
{
    m_SDK->report(code, message, __FILE__, __LINE__);
}

void NxScene::setGravity(const NxVec3& gravity)
{
    if (!IsSane(gravity))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::setGravity: gravity is not finite");
        return;
    }
    // Kept on the scene as well, because SyncBody reads it from here when it sets a body's
    // gravity.
    m_Gravity = gravity;
    m_Backend->world.setGravity(ToBt(gravity));
}

void NxScene::setTiming(float maxTimestep, uint32_t maxIter, int method)
{
    if (!IsSane(maxTimestep) || maxTimestep <= 0)
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::setTiming: invalid time step");
        return;
    }
    m_MaxTimestep = maxTimestep;
    m_MaxIter = maxIter;
    m_TimeStepMethod = method;
}

// Refuses a bad descriptor before anything is created, so there is nothing to undo. A dynamic
// actor may start without shapes, a static one may not. The shapes are added through createShape,
// as they would be later on.
NxActor* NxScene::createActor(const NxActorDesc& desc)
{
    if (!IsSane(desc.globalPose) || (desc.body != nullptr && !desc.body->isValid()))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::createActor: actor descriptor is invalid");
        return nullptr;
    }
    for (const NxShapeDesc* shape : desc.shapes)
    {
        if (shape == nullptr || !shape->isValid())
        {
            Report(NXE_INVALID_PARAMETER, "NxScene::createActor: shape descriptor is invalid");
            return nullptr;
        }
    }
    if (desc.body == nullptr && desc.shapes.empty())
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::createActor: a static actor needs a shape");
        return nullptr;
    }
    NxActor* actor = new NxActor();
    actor->m_Scene = this;
    actor->m_Pose = desc.globalPose;
    actor->m_Group = desc.group;
    actor->m_ActorFlags = desc.flags;
    actor->userData = desc.userData;
    // Compound and object must exist before the first shape: createShape adds a child to the
    // compound and synchronises the object.
    actor->m_Backend = new NxActorBackend();
    actor->m_Backend->compound = std::make_unique<btCompoundShape>(true, 0);
    if (const NxBodyDesc* body = desc.body)
    {
        actor->m_IsDynamic = true;
        actor->m_MassLocalPose = body->massLocalPose;
        actor->m_MassSpaceInertia = body->massSpaceInertia;
        actor->m_Mass = body->mass;
        actor->m_LinearVelocity = body->linearVelocity;
        actor->m_AngularVelocity = body->angularVelocity;
        actor->m_WakeCounter = body->wakeUpCounter;
        actor->m_LinearDamping = body->linearDamping;
        actor->m_AngularDamping = body->angularDamping;
        actor->m_MaxAngularVelocity = body->maxAngularVelocity;
        actor->m_CCDMotionThreshold = body->CCDMotionThreshold;
        actor->m_BodyFlags = body->flags;
        actor->m_SleepLinearVelocity = body->sleepLinearVelocity;
        actor->m_SleepAngularVelocity = body->sleepAngularVelocity;
        actor->m_SolverIterationCount = body->solverIterationCount;
        actor->m_SleepEnergyThreshold = body->sleepEnergyThreshold;
        actor->m_SleepDamping = body->sleepDamping;
        actor->m_ContactReportThreshold = body->contactReportThreshold;
        btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, actor->m_Backend->compound.get(),
            ToBt(body->massSpaceInertia));
        actor->m_Backend->object = std::make_unique<btRigidBody>(info);
        btRigidBody* rigid = static_cast<btRigidBody*>(actor->m_Backend->object.get());
        // Added before SyncBody, because adding a body gives it the world's gravity; SyncBody then
        // corrects that for a body that has gravity switched off.
        m_Backend->world.addRigidBody(rigid);
        actor->SyncBody();
    }
    else
    {
        actor->m_Backend->object = std::make_unique<btCollisionObject>();
        actor->m_Backend->object->setCollisionShape(actor->m_Backend->compound.get());
        m_Backend->world.addCollisionObject(actor->m_Backend->object.get());
    }
    // Leads from a Bullet object back to its actor.
    actor->m_Backend->object->setUserPointer(actor);
    m_Actors.push_back(actor);
    for (const NxShapeDesc* shape : desc.shapes)
        actor->createShape(*shape);
    // A density above 0 replaces the mass, inertia and mass pose from the body descriptor with
    // those of the shapes.
    if (desc.body != nullptr && desc.density > 0)
        actor->updateMassFromShapes(desc.density, 0);
    // Each added shape has synchronised the actor already, but an actor without shapes has not
    // been placed yet and gets its transform here.
    ActorMoved(*actor);
    return actor;
}

// Cuts all ties to the actor while it is still whole, and deletes it last. An actor that is not in
// this scene is ignored.
void NxScene::releaseActor(NxActor& actor)
{
    auto found = std::find(m_Actors.begin(), m_Actors.end(), &actor);
    if (found == m_Actors.end())
        return;
    // Pair flags are keyed by serial, so all entries naming one of the actor's shapes on either
    // side are taken out.
    for (NxShape* shape : actor.m_Shapes)
    {
        const uint64_t serial = shape->m_Serial;
        m_ShapePairFlags.erase(std::remove_if(m_ShapePairFlags.begin(), m_ShapePairFlags.end(),
                                   [&](const auto& entry) {
                                       return entry.first.first == serial || entry.first.second == serial;
                                   }),
            m_ShapePairFlags.end());
    }
    for (NxShape* shape : actor.m_Shapes)
        ForgetShape(*shape);
    // Joints and cloths hold on to actors, so they have to give this one up before its memory
    // goes.
    ForgetActor(actor);
    ReleaseJointsOf(actor);
    for (NxCloth* cloth : m_Cloths)
        cloth->ForgetActor(actor);
    m_Actors.erase(found);
    delete &actor;
}

// The query tree and the Bullet objects are kept exact after every change
// of a pose, a shape or a size: Bullet itself refreshes bounds only inside
// its step, and never those of static objects. Each change touches only what
// it moved: one leaf for a shape, the actor's leaves for an actor.
namespace PhysicsKitDetail
{
    // The frame of the Bullet object within the actor: the mass frame for a body, because Bullet
    // takes the object's origin as the centre of mass, and the actor's own frame for a static
    // object.
    NxMat34 BodyFrame(const NxActor& actor, const NxMat34& massLocalPose)
    {
        return actor.isDynamic() ? massLocalPose : NxIdentityPose();
    }

    // Makes the Bullet shape that matches the geometry the shape has now. It does not follow later
    // changes, so a new size needs a new child. The caller owns the result and must keep it alive
    // while a compound or an object points at it.
    std::unique_ptr<btCollisionShape> MakeChildShape(const NxShape& shape)
    {
        std::unique_ptr<btCollisionShape> child;
        switch (shape.getType())
        {
        case NX_SHAPE_BOX:
            child = std::make_unique<btBoxShape>(ToBt(shape.getDimensions()));
            break;
        case NX_SHAPE_SPHERE:
            child = std::make_unique<btSphereShape>(shape.getRadius());
            break;
        case NX_SHAPE_CAPSULE:
            // Bullet's capsule lies along y and takes the height between the cap centres, the same
            // convention as here.
            child = std::make_unique<btCapsuleShape>(shape.getRadius(), shape.getHeight());
            break;
        case NX_SHAPE_CONVEX:
        {
            // The points are a flat list of x, y, z, so 24 numbers are 8 points, with a stride of
            // three scalars.
            const NxCollisionMeshBackend& mesh = shape.getMesh()->backend();
            auto hull = std::make_unique<btConvexHullShape>(mesh.points.data(), int(mesh.points.size() / 3),
                int(3 * sizeof(btScalar)));
            // Bullet pads a hull by its margin, so a small one keeps the contact surface close to
            // the true hull.
            hull->setMargin(0.01f);
            child = std::move(hull);
            break;
        }
        case NX_SHAPE_MESH:
            // The mesh's tree is shared; the wrapper only points at it.
            child = std::make_unique<btScaledBvhTriangleMeshShape>(shape.getMesh()->backend().bvh.get(),
                btVector3(1, 1, 1));
            break;
        case NX_SHAPE_HEIGHTFIELD:
            child = std::make_unique<HeightFieldChild>(shape);
            break;
        case NX_SHAPE_WHEEL:
            // A wheel meets the ground through its own ray, never through
            // Bullet's contacts.
            child = std::make_unique<btEmptyShape>();
            break;
        }
        // Lets code that is handed a Bullet child find the NxShape behind it.
        child->setUserPointer(const_cast<NxShape*>(&shape));
        return child;
    }
}

void NxScene::UpdateLeaf(NxShape& shape)
{
    btDbvt& tree = m_Backend->shapes;
    // The leaf takes the shape's exact bounds in the world, so this must run after each change of
    // pose or size. The first call inserts the leaf with the shape as its data; later calls move
    // the same leaf.
    const NxBounds3 bounds = shape.getWorldBounds();
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(bounds.min), ToBt(bounds.max));
    if (shape.m_Backend->leaf == nullptr)
        shape.m_Backend->leaf = tree.insert(volume, &shape);
    else
        tree.update(shape.m_Backend->leaf, volume);
}

void NxScene::SyncObject(NxActor& actor)
{
    NxActorBackend& backend = *actor.m_Backend;
    // An actor of one shape at its body frame collides through that shape
    // itself: Bullet's compound against compound is several times the cost of
    // its box against box. Pairs cached for the old shape are dropped.
    btCollisionShape* wanted = backend.compound.get();
    // With a single child whose transform is the identity within a small tolerance, the child can
    // stand in for the compound. A shape offset from the centre of mass fails the test and goes
    // through the compound.
    if (backend.compound->getNumChildShapes() == 1)
    {
        const btTransform& child = backend.compound->getChildTransform(0);
        const btMatrix3x3& basis = child.getBasis();
        bool identity = child.getOrigin().length2() < 1e-12f;
        for (int r = 0; r < 3 && identity; ++r)
            for (int c = 0; c < 3 && identity; ++c)
                identity = std::fabs(basis[r][c] - (r == c ? 1.0f : 0.0f)) < 1e-6f;
        if (identity)
            wanted = backend.compound->getChildShape(0);
    }
    if (backend.object->getCollisionShape() != wanted)
    {
        // The pairs are cleaned because Bullet caches a collision algorithm per pair, chosen by
        // the kinds of the two shapes; one made for a compound must not run on a box. An object
        // outside the world has no broadphase handle and no pairs.
        backend.object->setCollisionShape(wanted);
        if (backend.object->getBroadphaseHandle() != nullptr)
            m_Backend->world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                backend.object->getBroadphaseHandle(), m_Backend->world.getDispatcher());
    }
    // Places the object at the actor's pose times its body frame. The children are stored relative
    // to that same frame, so the two cancel and each shape ends at the actor's pose times its
    // local pose.
    const btTransform frame = ToBt(Compose(actor.m_Pose, BodyFrame(actor, actor.m_MassLocalPose)));
    backend.object->setWorldTransform(frame);
    // A pose set directly is a teleport: a kinematic body's next step must
    // not read it as motion.
    backend.object->setInterpolationWorldTransform(frame);
    if (backend.object->getBroadphaseHandle() != nullptr)
        m_Backend->world.updateSingleAabb(backend.object.get());
}

void NxScene::ActorMoved(NxActor& actor)
{
    // All shapes move with their actor, so every leaf is renewed before the single Bullet object
    // is.
    for (NxShape* shape : actor.m_Shapes)
        UpdateLeaf(*shape);
    SyncObject(actor);
}

void NxScene::ShapeAdded(NxShape& shape)
{
    NxActor& actor = *shape.m_Actor;
    UpdateLeaf(shape);
    shape.m_Backend->shape = MakeChildShape(shape);
    // The child's place relative to the body frame: with the mass centre at x = 1 and the shape at
    // x = 3 in the actor, the child sits at x = 2.
    const NxMat34 toBody = InverseRigid(BodyFrame(actor, actor.m_MassLocalPose));
    actor.m_Backend->compound->addChildShape(ToBt(Compose(toBody, shape.m_LocalPose)), shape.m_Backend->shape.get());
    // The new shape can bring a group the actor did not have yet, which changes its collision
    // masks.
    m_FiltersDirty = true;
    SyncObject(actor);
}

void NxScene::ShapeChanged(NxShape& shape, bool geometry)
{
    NxActor& actor = *shape.m_Actor;
    UpdateLeaf(shape);
    btCompoundShape& compound = *actor.m_Backend->compound;
    // Children and shapes are kept in the same order, so the place in the list is the child's
    // index. If the compound has no child there, it is rebuilt as a whole.
    const auto index = std::find(actor.m_Shapes.begin(), actor.m_Shapes.end(), &shape) - actor.m_Shapes.begin();
    if (index >= compound.getNumChildShapes())
    {
        RebuildCompound(actor);
        return;
    }
    if (geometry)
    {
        // The old child stays alive until the compound points at the new one.
        std::unique_ptr<btCollisionShape> child = MakeChildShape(shape);
        // The new child exists before the old one dies, so its address is different. SyncObject
        // relies on that: when the object collides through the child directly, it sees a changed
        // pointer and replaces the old one.
        compound.getChildList()[index].m_childShape = child.get();
        shape.m_Backend->shape = std::move(child);
    }
    const NxMat34 toBody = InverseRigid(BodyFrame(actor, actor.m_MassLocalPose));
    // Run after a change of geometry too, because it also recomputes the compound's bounds from
    // the child.
    compound.updateChildTransform(static_cast<int>(index), ToBt(Compose(toBody, shape.m_LocalPose)), true);
    SyncObject(actor);
}

void NxScene::RebuildCompound(NxActor& actor)
{
    btCompoundShape& compound = *actor.m_Backend->compound;
    // Emptied from the end and filled in the order of m_Shapes, so that child indices match the
    // list again. Existing child shapes are reused.
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    const NxMat34 toBody = InverseRigid(BodyFrame(actor, actor.m_MassLocalPose));
    for (NxShape* shape : actor.m_Shapes)
    {
        UpdateLeaf(*shape);
        if (!shape->m_Backend->shape)
            shape->m_Backend->shape = MakeChildShape(*shape);
        compound.addChildShape(ToBt(Compose(toBody, shape->m_LocalPose)), shape->m_Backend->shape.get());
    }
    m_FiltersDirty = true;
    SyncObject(actor);
}

uint32_t NxScene::getNbStaticShapes() const
{
    uint32_t count = 0;
    for (const NxActor* actor : m_Actors)
        if (!actor->m_IsDynamic)
            count += actor->getNbShapes();
    return count;
}

// Fills the first gap left by a released material before it grows the list, so indices stay small.
// Slot 0 belongs to the default material and is not searched. Returns null when the list is full.
NxMaterial* NxScene::createMaterial(const NxMaterialDesc& desc)
{
    for (size_t i = 1; i < m_Materials.size(); ++i)
    {
        if (m_Materials[i] == nullptr)
        {
            m_Materials[i] = new NxMaterial();
            m_Materials[i]->m_Index = static_cast<uint16_t>(i);
            m_Materials[i]->loadFromDesc(desc);
            return m_Materials[i];
        }
    }
    // Keeps 0xFFFF from becoming an index; shape descriptors refuse that value.
    if (m_Materials.size() >= 0xFFFF)
        return nullptr;
    NxMaterial* material = new NxMaterial();
    material->m_Index = static_cast<uint16_t>(m_Materials.size());
    material->loadFromDesc(desc);
    m_Materials.push_back(material);
    return material;
}

void NxScene::releaseMaterial(NxMaterial& material)
{
    // The default material cannot be released, and a material of another scene fails the pointer
    // comparison.
    if (material.m_Index == 0 || material.m_Index >= m_Materials.size() || m_Materials[material.m_Index] != &material)
        return;
    // Leaves a gap and does not shift the others, because shapes hold materials by index. Until
    // the gap is filled, getMaterialFromIndex answers null for it.
    m_Materials[material.m_Index] = nullptr;
    delete &material;
}

NxMaterial* NxScene::getMaterialFromIndex(uint16_t index)
{
    return index < m_Materials.size() ? m_Materials[index] : nullptr;
}

uint32_t NxScene::getNbMaterials() const
{
    return static_cast<uint32_t>(std::count_if(m_Materials.begin(), m_Materials.end(), [](NxMaterial* m) {
        return m != nullptr;
    }));
}

void NxScene::setGroupCollisionFlag(uint16_t group1, uint16_t group2, bool enable)
{
    if (group1 >= 32 || group2 >= 32)
        return;
    // The matrix has one row of bits per group and is kept symmetric: switching off 1 and 3 clears
    // bit 3 in row 1 and bit 1 in row 3.
    auto set = [&](uint16_t a, uint16_t b) {
        m_GroupCollision[a] = enable ? (m_GroupCollision[a] | (1u << b)) : (m_GroupCollision[a] & ~(1u << b));
    };
    set(group1, group2);
    set(group2, group1);
    m_FiltersDirty = true;
}

// Brings Bullet's broadphase filters up to date with the groups. It does nothing until a new or
// removed shape, a changed group or a changed matrix has set the flag.
void NxScene::RefreshFilters()
{
    if (!m_FiltersDirty)
        return;
    m_FiltersDirty = false;
    // Actors whose shapes' groups cannot collide never become a broadphase
    // pair, so layers kept apart by the group matrix cost nothing; the
    // filter only drops pairs in which no shape pair could touch.
    for (NxActor* actor : m_Actors)
    {
        NxActorBackend& backend = *actor->m_Backend;
        uint32_t groups = 0, mask = 0;
        for (const NxShape* shape : actor->m_Shapes)
        {
            // The union over the actor's shapes: groups 1 and 4 give 0x12, and the mask is their
            // two matrix rows combined. This can let a pair through that no two shapes allow;
            // shapesMayPair decides for single shapes.
            groups |= 1u << shape->m_Group;
            mask |= m_GroupCollision[shape->m_Group];
        }
        // Without shapes there is no group to go by, so the actor is given all bits.
        if (actor->m_Shapes.empty())
            groups = mask = 0xFFFFFFFFu;
        const int group = static_cast<int>(groups), filter = static_cast<int>(mask);
        // An actor with unchanged masks is skipped, since taking it out of the world would throw
        // away its cached pairs.
        if (group == backend.filterGroup && filter == backend.filterMask)
            continue;
        backend.filterGroup = group;
        backend.filterMask = filter;
        btDiscreteDynamicsWorld& world = m_Backend->world;
        if (btRigidBody* body = btRigidBody::upcast(backend.object.get()))
        {
            // Bullet fixes group and mask when the object enters the broadphase, so new ones need
            // a removal and a new entry.
            world.removeRigidBody(body);
            world.addRigidBody(body, group, filter);
        }
        else
        {
            world.removeCollisionObject(backend.object.get());
            world.addCollisionObject(backend.object.get(), group, filter);
        }
    }
}

bool NxScene::getGroupCollisionFlag(uint16_t group1, uint16_t group2) const
{
    // Groups out of range count as colliding, while the setter ignores them.
    if (group1 >= 32 || group2 >= 32)
        return true;
    return (m_GroupCollision[group1] >> group2) & 1u;
}

void NxScene::setActorGroupPairFlags(uint16_t group1, uint16_t group2, uint32_t flags)
{
    if (group1 >= 3 || group2 >= 3)
        return;
    // Written in both orders, so the getter need not sort its arguments. Actor groups here run
    // from 0 to 2.
    m_ActorGroupPairFlags[group1][group2] = m_ActorGroupPairFlags[group2][group1] = flags;
}

uint32_t NxScene::getActorGroupPairFlags(uint16_t group1, uint16_t group2) const
{
    return group1 < 3 && group2 < 3 ? m_ActorGroupPairFlags[group1][group2] : 0;
}

void NxScene::setShapePairFlags(NxShape& a, NxShape& b, uint32_t flags)
{
    // The smaller serial comes first, so (a, b) and (b, a) meet in the same entry. Serials are not
    // used twice, so a new shape cannot inherit the flags of a dead one.
    const std::pair<uint64_t, uint64_t> key = std::minmax(a.m_Serial, b.m_Serial);
    for (auto& entry : m_ShapePairFlags)
    {
        if (entry.first == key)
        {
            entry.second = flags;
            return;
        }
    }
    m_ShapePairFlags.push_back({key, flags});
}

// A pair without an entry has no flags, so 0 is the default and cannot be told from a stored 0.
uint32_t NxScene::getShapePairFlags(NxShape& a, NxShape& b) const
{
    const std::pair<uint64_t, uint64_t> key = std::minmax(a.m_Serial, b.m_Serial);
    for (const auto& entry : m_ShapePairFlags)
        if (entry.first == key)
            return entry.second;
    return 0;
}

// Tells whether two shapes may touch: not within one actor, not when the group matrix forbids it,
// and not when the pair is marked NX_IGNORE_PAIR.
bool NxScene::shapesMayPair(const NxShape& a, const NxShape& b) const
{
    if (&a.getActor() == &b.getActor())
        return false;
    if (!getGroupCollisionFlag(a.getGroup(), b.getGroup()))
        return false;
    return (getShapePairFlags(const_cast<NxShape&>(a), const_cast<NxShape&>(b)) & NX_IGNORE_PAIR) == 0;
}

// Appends the shapes whose bounds the segment from one point to the other may cross. The list is
// coarse and not filtered; out is not cleared first.
void NxScene::collectCandidates(const NxVec3& from, const NxVec3& to, std::vector<NxShape*>& out) const
{
    const btDbvt& tree = m_Backend->shapes;
    if (tree.m_root == nullptr)
        return;
    LeafCollector collector;
    collector.out = &out;
    btDbvt::rayTest(tree.m_root, ToBt(from), ToBt(to), collector);
}

void NxScene::collectCandidates(const NxBounds3& bounds, std::vector<NxShape*>& out) const
{
    const btDbvt& tree = m_Backend->shapes;
    if (tree.m_root == nullptr)
        return;
    LeafCollector collector;
    collector.out = &out;
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(bounds.min), ToBt(bounds.max));
    // collideTV keeps its stack in a local array: safe for concurrent readers.
    const_cast<btDbvt&>(tree).collideTV(tree.m_root, volume, collector);
}

namespace
{
    // The hits of a ray on the scene's selected shapes, nearest first.
    void RayHits(const NxScene& scene, const NxRay& ray, NxShapesType shapesType, uint32_t groups, float maxDist,
        float reach, std::vector<NxRaycastHit>& hits)
    {
        // The tree is walked with the shortened reach, but each candidate is tested against the
        // full maxDist, so the shortening affects precision and not the result for a ray of unit
        // direction.
        std::vector<NxShape*> candidates;
        scene.collectCandidates(ray.orig, Add(ray.orig, Mul(ray.dir, reach)), candidates);
        for (NxShape* shape : candidates)
        {
            if (!Selected(*shape, shapesType, groups) || shape->getFlag(NX_SF_DISABLE_RAYCASTING))
                continue;
            NxRaycastHit hit;
            if (shape->raycast(ray, maxDist, hit))
                hits.push_back(hit);
        }
        // The tree gives its leaves in no useful order, and raycastClosestShape takes the front of
        // this list as its answer.
        std::sort(hits.begin(), hits.end(), ByDistanceThenSerial);
    }

    bool RayUsable(const NxRay& ray, float maxDist)
    {
        return IsSane(ray.orig) && IsSane(ray.dir) && maxDist >= 0.0f && !std::isnan(maxDist);
    }
}

NxShape* NxScene::raycastClosestShape(const NxRay& ray, NxShapesType shapesType, NxRaycastHit& hit, uint32_t groups,
    float maxDist) const
{
    if (!RayUsable(ray, maxDist))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::raycastClosestShape: invalid ray or distance");
        return nullptr;
    }
    std::vector<NxRaycastHit> hits;
    // All hits are found and sorted, because the nearest bounds do not have to hold the nearest
    // surface.
    RayHits(*this, ray, shapesType, groups, maxDist, ClampRayLength(m_Backend->shapes, ray.orig, maxDist), hits);
    if (hits.empty())
        return nullptr;
    // Written only on a hit; a miss returns null and leaves the caller's record alone.
    hit = hits.front();
    return hit.shape;
}

bool NxScene::raycastAnyShape(const NxRay& ray, NxShapesType shapesType, uint32_t groups, float maxDist) const
{
    NxRaycastHit hit;
    return raycastClosestShape(ray, shapesType, hit, groups, maxDist) != nullptr;
}

uint32_t NxScene::raycastAllShapes(const NxRay& ray, NxUserRaycastReport& report, NxShapesType shapesType,
    uint32_t groups, float maxDist) const
{
    if (!RayUsable(ray, maxDist))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::raycastAllShapes: invalid ray or distance");
        return 0;
    }
    std::vector<NxRaycastHit> hits;
    RayHits(*this, ray, shapesType, groups, maxDist, ClampRayLength(m_Backend->shapes, ray.orig, maxDist), hits);
    uint32_t reported = 0;
    for (const NxRaycastHit& hit : hits)
    {
        // Counted before the report is asked, so the hit at which the report stops the walk is
        // part of the result.
        ++reported;
        if (!report.onHit(hit))
            break;
    }
    return reported;
}

uint32_t NxScene::linearCapsuleSweep(const NxCapsule& capsule, const NxVec3& motion, uint32_t flags, uint32_t capacity,
    NxSweepQueryHit* hits, uint32_t groups) const
{
    if (!IsSane(capsule.segment.p0) || !IsSane(capsule.segment.p1) || !IsSane(capsule.radius) ||
        capsule.radius < 0 || !IsSane(motion))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::linearCapsuleSweep: invalid capsule or motion");
        return 0;
    }
    if (capacity == 0)
        return 0;
    const float length = Length(motion);
    NxBounds3 bounds;
    for (int i = 0; i < 3; ++i)
    {
        // The smallest and largest coordinate among both ends at the start and at the end of the
        // motion, widened by the radius, enclose the whole path. Ends 0 and 2 moving by -3 with
        // radius 1 give -4 and 3.
        const float a = Get(capsule.segment.p0, i), b = Get(capsule.segment.p1, i), m = Get(motion, i);
        Set(bounds.min, i, std::min({a, b, a + m, b + m}) - capsule.radius);
        Set(bounds.max, i, std::max({a, b, a + m, b + m}) + capsule.radius);
    }
    std::vector<NxShape*> candidates;
    collectCandidates(bounds, candidates);
    const NxShapesType shapesType = static_cast<NxShapesType>(flags & NX_ALL_SHAPES);
    std::vector<NxSweepQueryHit> found;
    for (NxShape* shape : candidates)
    {
        if (!Selected(*shape, shapesType, groups))
            continue;
        float t = 0;
        if (!SweepCapsuleShape(*shape, capsule, motion, t))
            continue;
        NxVec3 onShape{0, 0, 0}, onSegment{0, 0, 0};
        const NxVec3 offset = Mul(motion, t);
        // The sweep gives just the time. The capsule is moved to where it touches, and the closest
        // points there give the contact point and the normal.
        SegmentToShape(*shape, Add(capsule.segment.p0, offset), Add(capsule.segment.p1, offset), onShape, onSegment);
        NxSweepQueryHit record;
        record.t = t;
        record.hitShape = shape;
        record.point = onShape;
        // Points from the shape to the capsule. If the capsule's axis touches or enters the shape
        // there is no such direction, so the opposite of the motion is used, or straight up when
        // there is no motion.
        const NxVec3 away = Sub(onSegment, onShape);
        const float awayLength = Length(away);
        record.normal = awayLength > 0 ? Mul(away, 1.0f / awayLength)
                                       : (length > 0 ? Mul(motion, -1.0f / length) : NxVec3{0, 1, 0});
        found.push_back(record);
    }
    std::stable_sort(found.begin(), found.end(), [](const NxSweepQueryHit& a, const NxSweepQueryHit& b) {
        if (a.t != b.t)
            return a.t < b.t;
        // Equal times are settled by serial, so the result does not depend on the layout of the
        // tree.
        return a.hitShape->getSerial() < b.hitShape->getSerial();
    });
    // Asking without NX_SF_ALL_HITS gives at most the first contact. hits needs room for that many
    // records, up to capacity.
    const uint32_t limit = (flags & NX_SF_ALL_HITS) ? capacity : 1;
    const uint32_t count = std::min<uint32_t>(limit, static_cast<uint32_t>(found.size()));
    std::copy(found.begin(), found.begin() + count, hits);
    return count;
}

uint32_t NxScene::overlapSphereShapes(const NxSphere& sphere, NxShapesType shapesType, NxUserEntityReport& report,
    uint32_t groups) const
{
    if (!IsSane(sphere.center) || !IsSane(sphere.radius) || sphere.radius < 0)
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::overlapSphereShapes: invalid sphere");
        return 0;
    }
    const NxVec3 r{sphere.radius, sphere.radius, sphere.radius};
    std::vector<NxShape*> candidates;
    collectCandidates(NxBounds3{Sub(sphere.center, r), Add(sphere.center, r)}, candidates);
    std::vector<NxShape*> selected;
    for (NxShape* shape : candidates)
        if (Selected(*shape, shapesType, groups))
            selected.push_back(shape);
    // Sorted by serial so that the report sees the same order however the tree is laid out.
    std::sort(selected.begin(), selected.end(), [](NxShape* a, NxShape* b) { return a->getSerial() < b->getSerial(); });
    // The report is called once with the whole list, and not at all when the list is empty. The
    // array belongs to this call, so a report that wants to keep the shapes has to copy them.
    if (!selected.empty())
        report.onEvent(static_cast<uint32_t>(selected.size()), selected.data());
    return static_cast<uint32_t>(selected.size());
}

bool NxScene::checkOverlapSphere(const NxSphere& sphere, NxShapesType shapesType, uint32_t groups) const
{
    // A capsule whose two ends are the same point is a sphere, so the check of values and the
    // search are shared.
    NxCapsule capsule{NxSegment{sphere.center, sphere.center}, sphere.radius};
    return checkOverlapCapsule(capsule, shapesType, groups);
}

bool NxScene::checkOverlapCapsule(const NxCapsule& capsule, NxShapesType shapesType, uint32_t groups) const
{
    if (!IsSane(capsule.segment.p0) || !IsSane(capsule.segment.p1) || !IsSane(capsule.radius) || capsule.radius < 0)
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::checkOverlapCapsule: invalid capsule");
        return false;
    }
    NxBounds3 bounds;
    for (int i = 0; i < 3; ++i)
    {
        // The bounds only pick candidates; the shape's own test decides. The walk stops at the
        // first overlap, since the question is just whether there is one.
        Set(bounds.min, i, std::min(Get(capsule.segment.p0, i), Get(capsule.segment.p1, i)) - capsule.radius);
        Set(bounds.max, i, std::max(Get(capsule.segment.p0, i), Get(capsule.segment.p1, i)) + capsule.radius);
    }
    std::vector<NxShape*> candidates;
    collectCandidates(bounds, candidates);
    for (NxShape* shape : candidates)
        if (Selected(*shape, shapesType, groups) && shape->checkOverlapCapsule(capsule))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// The SDK.

NxPhysicsSDK* NxCreatePhysicsSDK(uint32_t version, NxUserAllocator* allocator, NxUserOutputStream* outputStream,
    const NxPhysicsSDKDesc& desc, int* errorCode)
{
    // Reports through the arguments of the call, because no SDK exists yet to report with. Both
    // the error code and the stream are optional.
    auto fail = [&](NxErrorCode code, const char* message) -> NxPhysicsSDK* {
        if (errorCode != nullptr)
            *errorCode = code;
        if (outputStream != nullptr)
            outputStream->reportError(code, message, __FILE__, __LINE__);
        return nullptr;
    };
    if (version != NX_PHYSICS_SDK_VERSION)
        return fail(NXE_INVALID_PARAMETER, "NxCreatePhysicsSDK: wrong SDK version");
    if (allocator == nullptr || !desc.isValid())
        return fail(NXE_INVALID_PARAMETER, "NxCreatePhysicsSDK: invalid SDK descriptor");
    if (g_SDK != nullptr)
        return fail(NXE_INVALID_OPERATION, "NxCreatePhysicsSDK: an SDK exists already");
    g_Allocator = allocator;
    // Set before any Bullet object of this SDK is made, so that each block is freed by the same
    // pair of functions that allocated it.
    btAlignedAllocSetCustomAligned(&KitAlloc, &KitFree);
    NxPhysicsSDK* sdk = new NxPhysicsSDK();
    sdk->m_Allocator = allocator;
    sdk->m_Output = outputStream;
    sdk->m_Parameters[NX_SKIN_WIDTH] = 0.025f;
    // These two parameters hold squared speeds; SyncBody takes the root before it hands them to
    // Bullet.
    sdk->m_Parameters[NX_DEFAULT_SLEEP_LIN_VEL_SQUARED] = 0.15f * 0.15f;
    sdk->m_Parameters[NX_DEFAULT_SLEEP_ANG_VEL_SQUARED] = 0.14f * 0.14f;
    sdk->m_Parameters[NX_BOUNCE_THRESHOLD] = -2.0f;
    sdk->m_Parameters[NX_MAX_ANGULAR_VELOCITY] = 7.0f;
    g_SDK = sdk;
    // A body may sleep once it has been slow for the wake counter's time.
    gDeactivationTime = kKitWakeCounter;
    if (errorCode != nullptr)
        *errorCode = NXE_NO_ERROR;
    return sdk;
}

NxPhysicsSDK::~NxPhysicsSDK()
{
    // Each call takes the last scene off the list, so the loop ends with an empty list.
    while (!m_Scenes.empty())
        releaseScene(*m_Scenes.back());
}

void NxPhysicsSDK::release()
{
    // The scenes die inside this delete and free their Bullet memory through KitFree, so the
    // allocator must still be set here. After the call the pointer is no longer valid, and a new
    // SDK may be created.
    delete this;
    // Bullet objects are all gone with the scenes: its allocator goes back
    // to the default.
    btAlignedAllocSetCustomAligned(nullptr, nullptr);
    g_Allocator = nullptr;
    g_SDK = nullptr;
}

void NxPhysicsSDK::report(NxErrorCode code, const char* message, const char* file, int line) const
{
    // Without an output stream the reports are dropped; the refusals themselves do not depend on
    // it.
    if (m_Output != nullptr)
        m_Output->reportError(code, message, file, line);
}

float NxPhysicsSDK::getParameter(NxParameter parameter) const
{
    // Parameter 0 and all values out of range read as 0, without a report.
    if (parameter <= 0 || parameter >= NX_PARAMS_NUM_VALUES)
        return 0.0f;
    return m_Parameters[parameter];
}

bool NxPhysicsSDK::setParameter(NxParameter parameter, float value)
{
    if (parameter <= 0 || parameter >= NX_PARAMS_NUM_VALUES || !IsSane(value))
    {
        report(NXE_INVALID_PARAMETER, "NxPhysicsSDK::setParameter: unknown parameter or value not finite", __FILE__,
            __LINE__);
        return false;
    }
    // Only stored: a new default sleep speed reaches a body the next time SyncBody runs for it.
    m_Parameters[parameter] = value;
    return true;
}

NxScene* NxPhysicsSDK::createScene(const NxSceneDesc& desc)
{
    if (!IsSane(desc.gravity) || !IsSane(desc.maxTimestep) || desc.maxTimestep <= 0)
    {
        report(NXE_INVALID_PARAMETER, "NxPhysicsSDK::createScene: scene descriptor is invalid", __FILE__, __LINE__);
        return nullptr;
    }
    NxScene* scene = new NxScene();
    // SDK and backend are set first, because setGravity below reports through the one and writes
    // to the world in the other.
    scene->m_SDK = this;
    scene->m_Backend = new NxSceneBackend();
    scene->m_Backend->world.owner = scene;
    // All bits set, so every group collides with every other one until setGroupCollisionFlag says
    // otherwise.
    std::fill(std::begin(scene->m_GroupCollision), std::end(scene->m_GroupCollision), 0xFFFFFFFFu);
    scene->userData = desc.userData;
    scene->m_MaxTimestep = desc.maxTimestep;
    scene->m_MaxIter = desc.maxIter;
    scene->m_TimeStepMethod = desc.timeStepMethod;
    scene->setGravity(desc.gravity);
    // Material 0, the default, always exists.
    NxMaterial* defaultMaterial = new NxMaterial();
    NxMaterialDesc defaults;
    defaults.dynamicFriction = defaults.staticFriction = 0.5f;
    defaultMaterial->loadFromDesc(defaults);
    // Goes in first and so gets index 0, the slot that createMaterial and releaseMaterial leave
    // alone.
    scene->m_Materials.push_back(defaultMaterial);
    m_Scenes.push_back(scene);
    return scene;
}

void NxPhysicsSDK::releaseScene(NxScene& scene)
{
    auto found = std::find(m_Scenes.begin(), m_Scenes.end(), &scene);
    if (found == m_Scenes.end())
        return;
    m_Scenes.erase(found);
    delete &scene;
}

void* NxPhysicsSDK::createCCDSkeleton(const NxVec3* vertices, uint32_t vertexCount, const uint32_t* triangles,
    uint32_t triangleCount)
{
    if (vertices == nullptr || triangles == nullptr || vertexCount == 0 || triangleCount == 0)
        return nullptr;
    for (uint32_t i = 0; i < vertexCount; ++i)
        if (!IsSane(vertices[i]))
            return nullptr;
    // An index must be below the vertex count: with 8 vertices, 7 is the last one allowed. The
    // triangles are checked but not stored.
    for (uint32_t i = 0; i < triangleCount * 3; ++i)
        if (triangles[i] >= vertexCount)
            return nullptr;
    ++m_Skeletons;
    // The handle is a copy of the vertices behind a void pointer, so the caller may free the
    // input. It has to come back through releaseCCDSkeleton, which knows the true type.
    return new std::vector<NxVec3>(vertices, vertices + vertexCount);
}

void NxPhysicsSDK::releaseCCDSkeleton(void* skeleton)
{
    if (skeleton == nullptr)
        return;
    // Expects a handle from createCCDSkeleton that has not been released yet; the counter follows
    // the live ones.
    --m_Skeletons;
    delete static_cast<std::vector<NxVec3>*>(skeleton);
}

bool NxInitCooking(NxUserAllocator* allocator, NxUserOutputStream* outputStream)
{
    (void)outputStream;
    // Cooking keeps no state of its own: it needs an allocator, either the one passed in or that
    // of a running SDK. That is why NxCloseCooking has nothing to undo.
    return allocator != nullptr || g_Allocator != nullptr;
}

void NxCloseCooking() {}
