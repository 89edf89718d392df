/*
 * Builds and checks skeletons and poses, and converts joint rotations between local space, global
 * space and muscle values. Whole-pose conversions are single passes that rely on parents coming
 * before children, which ValidateSkeleton checks. The chain versions follow parent links between
 * an index and a stop node, and each has a twin for rotations alone. InitNodeAxes derives two
 * frames per joint from a reference pose, and the muscle conversions apply them in one direction
 * or strip them in the other.
 */
#include "Runtime/Kinovar/Skeleton.h"

#include <cmath>

namespace kinovar
{
using namespace math;

// Null means a count of 0 as well as failed memory. The alignment is raised to at least that of
// Axes, and placement new gives each record its defaults.
Axes* AllocateAxes(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    void* memory = allocator.Allocate(sizeof(Axes) * count, alignment < alignof(Axes) ? alignof(Axes) : alignment);
    if (memory == nullptr)
        return nullptr;
    Axes* axes = static_cast<Axes*>(memory);
    for (std::uint32_t i = 0; i < count; ++i)
        new (axes + i) Axes();
    return axes;
}

xform* AllocateIdentityXforms(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    void* memory = allocator.Allocate(sizeof(xform) * count, alignment < alignof(xform) ? alignof(xform) : alignment);
    if (memory == nullptr)
        return nullptr;
    xform* x = static_cast<xform*>(memory);
    for (std::uint32_t i = 0; i < count; ++i)
        new (x + i) xform();
    return x;
}

// A failed array leaves its pointer null while the counts stay set; ValidateSkeleton refuses such
// a skeleton. New nodes are roots without axes until the caller fills them in.
Skeleton* CreateSkeleton(std::uint32_t nodeCount, std::uint32_t axesCount, memory::Allocator& allocator)
{
    Skeleton* skeleton = allocator.Construct<Skeleton>();
    if (skeleton == nullptr)
        return nullptr;
    skeleton->m_Count = nodeCount;
    if (nodeCount > 0)
    {
        SetOffsetPtr(skeleton->m_Node, allocator.ConstructArray<Node>(nodeCount));
        SetOffsetPtr(skeleton->m_ID, allocator.ConstructArray<std::uint32_t>(nodeCount));
    }
    skeleton->m_AxesCount = axesCount;
    if (axesCount > 0)
        SetOffsetPtr(skeleton->m_AxesArray, AllocateAxes(allocator, axesCount));
    return skeleton;
}

void DestroySkeleton(Skeleton* skeleton, memory::Allocator& allocator)
{
    if (skeleton == nullptr)
        return;
    allocator.Deallocate(skeleton->m_AxesArray.Get());
    allocator.Deallocate(skeleton->m_ID.Get());
    allocator.Deallocate(skeleton->m_Node.Get());
    allocator.Deallocate(skeleton);
}

// If the transforms cannot be allocated, the pose is still returned with its count set and m_X
// null, so callers need to check both.
SkeletonPose* CreateSkeletonPose(std::uint32_t count, memory::Allocator& allocator)
{
    void* memory = allocator.Allocate(sizeof(SkeletonPose), 16);
    if (memory == nullptr)
        return nullptr;
    SkeletonPose* pose = new (memory) SkeletonPose();
    pose->m_Count = count;
    SetOffsetPtr(pose->m_X, AllocateIdentityXforms(allocator, count));
    return pose;
}

SkeletonPose* CreateSkeletonPose(const Skeleton& skeleton, memory::Allocator& allocator)
{
    return CreateSkeletonPose(skeleton.m_Count, allocator);
}

void DestroySkeletonPose(SkeletonPose* pose, memory::Allocator& allocator)
{
    if (pose == nullptr)
        return;
    if (!pose->m_X.IsNull())
        allocator.Deallocate(pose->m_X.Get());
    allocator.Deallocate(pose);
}

// The conversions do not test these links themselves. With each parent before its child, a forward
// loop finds the parent's global already done, and a climb is bound to end at a root.
bool ValidateSkeleton(const Skeleton& skeleton)
{
    if (skeleton.m_Count > 0 && (skeleton.m_Node.IsNull() || skeleton.m_ID.IsNull()))
        return false;
    if (skeleton.m_AxesCount > 0 && skeleton.m_AxesArray.IsNull())
        return false;
    for (std::uint32_t i = 0; i < skeleton.m_Count; ++i)
    {
        const Node& node = skeleton.m_Node[i];
        // A parent comes before its child; only node 0 may be a root
        // before any other, but later roots are allowed.
        if (node.m_ParentId >= static_cast<std::int64_t>(i) || node.m_ParentId < -1)
            return false;
        if (node.m_AxesId < -1 || (node.m_AxesId >= 0 && static_cast<std::uint32_t>(node.m_AxesId) >= skeleton.m_AxesCount))
            return false;
    }
    return true;
}

void SkeletonPoseCopy(const SkeletonPose& source, SkeletonPose& destination)
{
    const std::uint32_t count = source.m_Count < destination.m_Count ? source.m_Count : destination.m_Count;
    for (std::uint32_t i = 0; i < count; ++i)
        destination.m_X[i] = source.m_X[i];
}

// Scatters source i to indices[i]. Every index must be valid, as the -1 entries that
// SkeletonBuildIndexMap can produce are not skipped here; for a repeated index the last source
// wins.
void SkeletonPoseCopyIndexed(const SkeletonPose& source, SkeletonPose& destination, std::uint32_t count, const std::int32_t* indices)
{
    for (std::uint32_t i = 0; i < count; ++i)
        destination.m_X[indices[i]] = source.m_X[i];
}

std::int32_t SkeletonFindNode(const Skeleton& skeleton, std::uint32_t id)
{
    for (std::uint32_t i = 0; i < skeleton.m_Count; ++i)
        if (skeleton.m_ID[i] == id)
            return static_cast<std::int32_t>(i);
    return -1;
}

// map needs from.m_Count entries and gets -1 for nodes that the other skeleton lacks. Each entry
// costs a linear search, in which the lowest node wins among duplicate identifiers.
void SkeletonBuildIndexMap(std::int32_t* map, const Skeleton& from, const Skeleton& to)
{
    for (std::uint32_t i = 0; i < from.m_Count; ++i)
        map[i] = SkeletonFindNode(to, from.m_ID[i]);
}

void SkeletonBuildReverseIndexMap(std::int32_t* reverse, const std::int32_t* map, const Skeleton& from, const Skeleton& to)
{
    // Nodes that nothing maps to must read -1, so all are set first. A map of {1, -1, 0} onto
    // three nodes gives {2, 0, -1}; when two entries share a target, the later one stays.
    for (std::uint32_t j = 0; j < to.m_Count; ++j)
        reverse[j] = -1;
    for (std::uint32_t i = 0; i < from.m_Count; ++i)
        if (map[i] != -1)
            reverse[map[i]] = static_cast<std::int32_t>(i);
}

void SkeletonPoseCopyById(const Skeleton& fromSkeleton, const SkeletonPose& fromPose, const Skeleton& toSkeleton, SkeletonPose& toPose)
{
    for (std::uint32_t i = 0; i < fromSkeleton.m_Count; ++i)
    {
        const std::int32_t j = SkeletonFindNode(toSkeleton, fromSkeleton.m_ID[i]);
        if (j >= 0)
            toPose.m_X[j] = fromPose.m_X[i];
    }
}

// Runs forward so that the parent's global is ready when a child needs it. Since local i is read
// before global i is written, both may be the same pose.
void LocalToGlobalPose(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global)
{
    if (skeleton.m_Count == 0)
        return;
    global.m_X[0] = local.m_X[0];
    for (std::uint32_t i = 1; i < skeleton.m_Count; ++i)
    {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        global.m_X[i] = parent < 0 ? local.m_X[i] : XformMul(global.m_X[parent], local.m_X[i]);
    }
}

void GlobalToLocalPose(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local)
{
    if (skeleton.m_Count == 0)
        return;
    // Runs backward so that each parent is still global when its children use it, even if both
    // poses are one. Node 0 is left for after the loop, because an unsigned i could not drop below
    // 0 to end it.
    for (std::uint32_t i = skeleton.m_Count - 1; i >= 1; --i)
    {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        local.m_X[i] = parent < 0 ? global.m_X[i] : XformInvMul(global.m_X[parent], global.m_X[i]);
    }
    local.m_X[0] = global.m_X[0];
}

namespace skeleton_detail
{
// The nodes from index up to stop (or the root), applied top-down without
// recursion: the path is counted, then handled in blocks from the top, each
// block gathered into a small buffer by climbing from index.
template<class Apply>
void ForPathFromTop(const Skeleton& skeleton, std::int32_t index, std::int32_t stop, Apply apply)
{
    // The count includes index itself. If stop is not an ancestor, the climb ends at the root.
    std::uint32_t depth = 1;
    for (std::int32_t i = index; skeleton.m_Node[i].m_ParentId != -1 && i != stop; i = skeleton.m_Node[i].m_ParentId)
        ++depth;
    const std::uint32_t kBlock = 256;
    std::int32_t path[kBlock];
    // end is how many nodes, counted from index, are still to do. A path of 600 goes as 256, 256
    // and 88: the first round climbs 344 steps and gathers the topmost 256.
    for (std::uint32_t end = depth; end > 0;)
    {
        const std::uint32_t n = end < kBlock ? end : kBlock;
        std::int32_t i = index;
        for (std::uint32_t k = 0; k < end - n; ++k)
            i = skeleton.m_Node[i].m_ParentId;
        for (std::uint32_t k = 0; k < n; ++k, i = skeleton.m_Node[i].m_ParentId)
            path[k] = i;
        // The buffer was filled going up, so reading it backwards gives parents before children.
        for (std::uint32_t k = n; k > 0; --k)
            apply(path[k - 1]);
        end -= n;
    }
}
}

void ComputeNodeGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, std::int32_t index, std::int32_t stop)
{
    // Each step multiplies onto the parent's global that the step before has refreshed; just the
    // first may depend on what global held already.
    skeleton_detail::ForPathFromTop(skeleton, index, stop, [&](std::int32_t i) {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        global.m_X[i] = parent == -1 ? local.m_X[i] : XformMul(global.m_X[parent], local.m_X[i]);
    });
}

void ComputeNodeGlobalRotation(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, std::int32_t index, std::int32_t stop)
{
    skeleton_detail::ForPathFromTop(skeleton, index, stop, [&](std::int32_t i) {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        global.m_X[i].q = parent == -1 ? local.m_X[i].q : Normalize4(QuatMul(global.m_X[parent].q, local.m_X[i].q));
    });
}

// Covers index up to stop, both included, and reads global alone, so the globals of stop's parent
// and of the nodes between must be valid. A root copies its global and ends the climb even if stop
// was not met.
void ChainGlobalToLocal(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, std::int32_t index, std::int32_t stop)
{
    std::int32_t i = index;
    for (;;)
    {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        if (parent == -1)
        {
            local.m_X[i] = global.m_X[i];
            return;
        }
        local.m_X[i] = XformInvMul(global.m_X[parent], global.m_X[i]);
        if (i == stop)
            return;
        i = parent;
    }
}

void ChainGlobalToLocalRotation(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, std::int32_t index, std::int32_t stop)
{
    std::int32_t i = index;
    for (;;)
    {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        if (parent == -1)
        {
            local.m_X[i].q = global.m_X[i].q;
            return;
        }
        // Translations in local stay as they are, so bone offsets are not disturbed.
        local.m_X[i].q = Normalize4(QuatMul(QuatConj(global.m_X[parent].q), global.m_X[i].q));
        if (i == stop)
            return;
        i = parent;
    }
}

// Fits the joint's axes to a reference pose. With an identity offset, zero muscles then give back
// the local rotation the node has in globalPose, because the frame inside m_PreQ and m_PostQ
// cancels out.
void InitNodeAxes(Skeleton& skeleton, const SkeletonPose& globalPose, const AxesDescription& d, std::int32_t node,
                  std::int32_t referenceNode, bool sideFlag, float factor)
{
    const std::int32_t axesId = skeleton.m_Node[node].m_AxesId;
    if (axesId < 0)
        return;
    Axes& a = skeleton.m_AxesArray[axesId];
    const float toRadians = 0.017453292f;
    a.m_Limit.m_Min = float4(d.m_Min[0], d.m_Min[1], d.m_Min[2], 0) * toRadians;
    a.m_Limit.m_Max = float4(d.m_Max[0], d.m_Max[1], d.m_Max[2], 0) * toRadians;
    float4 offset(d.m_Offset[0], d.m_Offset[1], d.m_Offset[2], d.m_Offset[3]);
    if (sideFlag)
        a.m_Sgn = float4(d.m_Sign[0], d.m_Sign[1], d.m_Sign[2], 1);
    else
    {
        // The other side mirrors the joint: the x and z signs flip, and negating w turns a unit
        // offset into its inverse rotation.
        a.m_Sgn = float4(-d.m_Sign[0], d.m_Sign[1], -d.m_Sign[2], -1);
        offset.w = -offset.w;
    }
    a.m_Type = static_cast<std::uint32_t>(d.m_Type);
    const xform& g = globalPose.m_X[node];
    float4 v(0, 0, 0, 0);
    if (referenceNode != -1)
    {
        v = (globalPose.m_X[referenceNode].t - g.t) * factor;
        v.w = 0;
        a.m_Length = Length(v);
    }
    else
        a.m_Length = std::fabs(factor);
    float4 axis;
    switch (d.m_Axis)
    {
    // Selector 0 takes the direction to the reference node; the default covers -3 and any value
    // not listed.
    case 0: axis = Normalize3(v); break;
    case 1: axis = float4(1, 0, 0, 0); break;
    case 2: axis = float4(0, 1, 0, 0); break;
    case 3: axis = float4(0, 0, 1, 0); break;
    case -1: axis = float4(-1, 0, 0, 0); break;
    case -2: axis = float4(0, -1, 0, 0); break;
    default: axis = float4(0, 0, -1, 0); break;
    }
    float4 frame = QuatIdentity();
    // Selector 0 without a reference node has no direction to build on, so the frame stays
    // identity.
    if (!(d.m_Axis == 0 && referenceNode == -1))
        frame = QuatFromAxes(axis, float4(d.m_Reference[0], d.m_Reference[1], d.m_Reference[2], 0));
    const std::int32_t parent = skeleton.m_Node[node].m_ParentId;
    const float4 parentQ = parent >= 0 ? globalPose.m_X[parent].q : QuatIdentity();
    a.m_PostQ = Normalize4(QuatMul(QuatConj(g.q), frame));
    a.m_PreQ = Normalize4(QuatMul(QuatConj(parentQ), QuatMul(Normalize4(offset), frame)));
}

namespace skeleton_detail
{
// Scales each side by its own limit, without clamping: -0.5 with a minimum of -80 degrees gives
// -40. A limit of 0 locks that side, and one of the opposite sign, such as the defaults of 1 and
// -1, passes the value through.
float MuscleToAngle(float u, float mn, float mx)
{
    if (u < 0)
        return mn < 0 ? -u * mn : (mn > 0 ? u : 0.0f);
    return mx > 0 ? u * mx : (mx < 0 ? u : 0.0f);
}

// Inverse of MuscleToAngle: -40 degrees with a minimum of -80 gives -0.5. A side locked at 0 reads
// as 0 whatever the angle.
float AngleToMuscle(float a, float mn, float mx)
{
    if (a < 0)
        return mn < 0 ? a / -mn : (mn > 0 ? a : 0.0f);
    return mx > 0 ? a / mx : (mx < 0 ? a : 0.0f);
}

// A half turn has a w of 0; the tiny value makes the tangent huge, and its arctangent still comes
// out near a quarter turn.
float SafeW(float w) { return w == 0.0f ? 0.000001f : w; }
}

float4 AxesMusclesToRotation(const Axes* axes, const float4& u)
{
    using namespace skeleton_detail;
    if (axes == nullptr)
        return Normalize4(float4(u.x, u.y, u.z, 1));
    float4 c;
    if (axes->m_Type == 3)
    {
        // Type 3 reads the values as radians and uses neither limits nor signs; x is applied
        // first, then y, then z.
        const float4 rx(std::sin(u.x * 0.5f), 0, 0, std::cos(u.x * 0.5f));
        const float4 ry(0, std::sin(u.y * 0.5f), 0, std::cos(u.y * 0.5f));
        const float4 rz(0, 0, std::sin(u.z * 0.5f), std::cos(u.z * 0.5f));
        c = Normalize4(QuatMul(QuatMul(rz, ry), rx));
    }
    else
    {
        const Limit& l = axes->m_Limit;
        const float ax = MuscleToAngle(u.x, l.m_Min.x, l.m_Max.x) * CopySign1(axes->m_Sgn.x);
        const float ay = MuscleToAngle(u.y, l.m_Min.y, l.m_Max.y) * CopySign1(axes->m_Sgn.y);
        const float az = MuscleToAngle(u.z, l.m_Min.z, l.m_Max.z) * CopySign1(axes->m_Sgn.z);
        const float tx = HalfTan(ax), ty = HalfTan(ay), tz = HalfTan(az);
        // Once normalized, (tan(a/2), 0, 0, 1) is the unit quaternion for a turn by a. Types 1 and
        // 2 differ in the order of twist and swing, and AxesRotationToMuscles has to undo the same
        // order.
        const float4 twist(tx, 0, 0, 1), swing(0, ty, tz, 1);
        if (axes->m_Type == 1)
            c = Normalize4(QuatMul(swing, twist));
        else if (axes->m_Type == 2)
            c = Normalize4(QuatMul(twist, swing));
        else
            c = Normalize4(float4(tx, ty, tz, 1));
    }
    return Normalize4(QuatMul(QuatMul(axes->m_PreQ, c), QuatConj(axes->m_PostQ)));
}

float4 AxesRotationToMuscles(const Axes* axes, const float4& q)
{
    using namespace skeleton_detail;
    if (axes == nullptr)
    {
        const float w = SafeW(q.w);
        return float4(q.x / w, q.y / w, q.z / w, 0);
    }
    const float4 p = Normalize4(QuatMul(QuatMul(QuatConj(axes->m_PreQ), Normalize4(q)), axes->m_PostQ));
    float4 angle;
    if (axes->m_Type == 3)
    {
        const float x = p.x, y = p.y, z = p.z, w = p.w;
        const float s = w * y - x * z;
        // s is half the sine of the y angle. Within about 0.1 degrees of a quarter turn, x and z
        // turn about the same line, so z is set to 0 and x takes it all. This also keeps the asin
        // argument in range.
        if (s >= 0.4999990f || s <= -0.4999990f)
        {
            angle.x = std::atan2(w * x - y * z, w * w + y * y - 0.5f);
            angle.y = s > 0 ? 1.5707964f : -1.5707964f;
            angle.z = 0;
        }
        else
        {
            angle.x = std::atan2(w * x + y * z, w * w + z * z - 0.5f);
            angle.y = static_cast<float>(std::asin(2.0 * static_cast<double>(s)));
            angle.z = std::atan2(w * z + x * y, w * w + x * x - 0.5f);
        }
    }
    else
    {
        const float w = SafeW(p.w);
        const float4 t(p.x / w, p.y / w, p.z / w, 0);
        float tx = t.x, ty = t.y, tz = t.z;
        const float d = 1.0f + tx * tx;
        if (axes->m_Type == 1)
        {
            // Undoes the type 1 product, where t.y = ty + tx * tz and t.z = tz - tx * ty. With tx
            // 1, ty 0.5 and tz 0, t is 0.5 and -0.5, and this returns (0.5 + 0.5) / 2 = 0.5.
            ty = (t.y - tx * t.z) / d;
            tz = (t.z + tx * t.y) / d;
        }
        else if (axes->m_Type == 2)
        {
            ty = (t.y + tx * t.z) / d;
            tz = (t.z - tx * t.y) / d;
        }
        angle = float4(2.0f * std::atan(tx), 2.0f * std::atan(ty), 2.0f * std::atan(tz), 0);
        angle.x *= CopySign1(axes->m_Sgn.x);
        angle.y *= CopySign1(axes->m_Sgn.y);
        angle.z *= CopySign1(axes->m_Sgn.z);
    }
    const Limit& l = axes->m_Limit;
    return float4(AngleToMuscle(angle.x, l.m_Min.x, l.m_Max.x), AngleToMuscle(angle.y, l.m_Min.y, l.m_Max.y),
                  AngleToMuscle(angle.z, l.m_Min.z, l.m_Max.z), 0);
}

void MusclesToNodeRotation(const Skeleton& skeleton, SkeletonPose& pose, const float4& muscles, std::int32_t node)
{
    pose.m_X[node].q = AxesMusclesToRotation(NodeAxes(skeleton, node), muscles);
}

void NodeRotationToMuscles(float4& muscles, const Skeleton& skeleton, const SkeletonPose& pose, std::int32_t node)
{
    muscles = AxesRotationToMuscles(NodeAxes(skeleton, node), pose.m_X[node].q);
}
}
