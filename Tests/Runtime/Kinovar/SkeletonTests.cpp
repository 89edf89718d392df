// Skeletons and poses: transform arithmetic against a double-precision
// reference, whole-pose, node and chain conversions, identifier maps, the
// validator and the muscle conversions of every joint type.
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/Skeleton.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <cmath>
#include <vector>

namespace SkeletonTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

// Checks the arithmetic first, against exact constants and a double-precision reference, then the
// pose code built on it. Most skeleton tests follow one path: build a small hierarchy from an
// allocator, create poses for it, fill one with known or random transforms, convert it, and
// compare with a reference or with the starting values after the way back. Skeletons and poses
// come from the allocator of their own test, so no test relies on another. Within a test the order
// matters, since later steps reuse poses that earlier ones filled.
TEST(KinovarArithmeticTest, ReciprocalsAndLengthsFollowTheRefinedForms)
{
    struct Case
    {
        float x;
        float rcp, rsqrt, sqrt;
    };
    const Case cases[] = {
        { 4.0f, 0.25f, 0.5f, 2.0f },
        { 0.01f, 100.0f, 10.0f, 0.1f },
        { 2.0f, 0.5f, 0.70710678f, 1.41421356f },
    };
    for (const Case& c : cases)
    {
        // The tolerance scales with the expected value, so the check is relative: for 0.01 the
        // reciprocal 100 may be off by 1e-4, while for 4 the reciprocal 0.25 may be off by just
        // 2.5e-7.
        EXPECT_NEAR(Rcp(c.x), c.rcp, c.rcp * 1e-6f) << c.x;
        EXPECT_NEAR(Rsqrt(c.x), c.rsqrt, c.rsqrt * 1e-6f) << c.x;
        EXPECT_NEAR(Sqrt(c.x), c.sqrt, c.sqrt * 1e-6f) << c.x;
    }
    // Zero has to come out exactly. A root formed as x times an infinite reciprocal root would be
    // NaN here, and a zero-length vector would pass that on to its users.
    EXPECT_EQ(Sqrt(0.0f), 0.0f);
    EXPECT_EQ(Length(float4(0, 0, 0, 0)), 0.0f);
    // A zero lane: the estimate clamps, so the result is huge, never NaN.
    EXPECT_FALSE(std::isnan(Rcp(0.0f)));
    // The tangent polynomial stays close to tan over the muscle range.
    for (float a = -2.5f; a <= 2.5f; a += 0.25f)
        EXPECT_NEAR(HalfTan(a), std::tan(a * 0.5), 2e-3 * (1 + std::fabs(std::tan(a * 0.5)))) << a;
    // Saturating conversions.
    EXPECT_EQ(SaturateToInt(NAN), 0);
    // Values beyond the int range clamp to its ends; a plain cast of such a float is undefined
    // behaviour in C++.
    EXPECT_EQ(SaturateToInt(1e20f), 2147483647);
    EXPECT_EQ(SaturateToInt(-1e20f), -2147483647 - 1);
    // The fraction is cut off towards zero: -2.75 gives -2, where rounding down would give -3.
    EXPECT_EQ(SaturateToInt(-2.75f), -2);
}

// Two properties over 200 random pairs: the float product agrees with the same product in doubles,
// and multiplying by the inverse of the parent gives the child back.
TEST(KinovarArithmeticTest, TransformProductsMatchADoubleReferenceAndInvert)
{
    Random random(7);
    for (int i = 0; i < 200; ++i)
    {
        const xform p = random.Xform(true), c = random.Xform(true);
        const xform m = XformMul(p, c);
        const DX ref = DXMul(D(p), D(c));
        ExpectNear4(m.t, ref.t, 2e-5);
        ExpectSameRotation(m.q, float4(float(ref.q.x), float(ref.q.y), float(ref.q.z), float(ref.q.w)), 1e-5);
        // With m = p * c, taking p off from the left must leave c.
        const xform back = XformInvMul(p, m);
        // The errors of two operations add up here, so the translation is allowed 1e-4 instead of
        // the 2e-5 of the single product above.
        ExpectNear4(back.t, c.t, 1e-4, "t");
        ExpectSameRotation(back.q, c.q, 1e-5);
        ExpectNear4(back.s, c.s, 1e-5, "s");
    }
}

TEST(SkeletonTest, PosesConvertBetweenLocalAndGlobal)
{
    memory::ChainedAllocator allocator(4096);
    Random random(11);
    // A branching hierarchy: 0 root; 1, 2 under 0; 3 under 1; 4 under 3; 5 under 2.
    Skeleton* skeleton = build::FromParents({ -1, 0, 0, 1, 3, 2 }, allocator);
    ASSERT_TRUE(ValidateSkeleton(*skeleton));
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* back = CreateSkeletonPose(*skeleton, allocator);
    for (std::uint32_t i = 0; i < skeleton->m_Count; ++i)
        local->m_X[i] = random.Xform(false);
    LocalToGlobalPose(*skeleton, *local, *global);
    // The reference is accumulated in doubles, so it doesn't share the float rounding of the pose
    // under test.
    std::vector<DX> reference(skeleton->m_Count);
    for (std::uint32_t i = 0; i < skeleton->m_Count; ++i)
    {
        const std::int32_t parent = skeleton->m_Node[i].m_ParentId;
        // One forward pass is enough because each parent in this hierarchy has a lower index than
        // its child. Node 4, for example, multiplies the finished entry of node 3, which already
        // holds nodes 0, 1 and 3. The root has parent -1 and takes its local transform as it is.
        reference[i] = parent < 0 ? D(local->m_X[i]) : DXMul(reference[parent], D(local->m_X[i]));
        ExpectNear4(global->m_X[i].t, reference[i].t, 5e-5, "global t");
    }
    // The way back goes into a third pose, so local stays intact for the comparison.
    GlobalToLocalPose(*skeleton, *global, *back);
    for (std::uint32_t i = 0; i < skeleton->m_Count; ++i)
    {
        ExpectNear4(back->m_X[i].t, local->m_X[i].t, 1e-4, "local t");
        ExpectSameRotation(back->m_X[i].q, local->m_X[i].q, 1e-5);
    }
    // In place, both ways.
    SkeletonPoseCopy(*local, *back);
    // Input and output are the same pose here. Going to global, a child needs its parent's
    // finished global; going back to local, it needs that global before it is overwritten. A pass
    // that visits nodes in the wrong order breaks the comparison below.
    LocalToGlobalPose(*skeleton, *back, *back);
    GlobalToLocalPose(*skeleton, *back, *back);
    for (std::uint32_t i = 0; i < skeleton->m_Count; ++i)
        ExpectNear4(back->m_X[i].t, local->m_X[i].t, 1e-4, "in place");

    // A node and its chain: with stop = index only that node is recomputed
    // from its parent's current global; with stop -1 the whole path.
    SkeletonPose* partial = CreateSkeletonPose(*skeleton, allocator);
    // Starts from correct globals and then moves node 3 to x = 100, a value its own local can't
    // produce, so the result for node 4 shows whether node 3 was read or recomputed.
    SkeletonPoseCopy(*global, *partial);
    partial->m_X[3].t = float4(100, 0, 0, 0);
    ComputeNodeGlobal(*skeleton, *local, *partial, 4, 4);
    ExpectNear4(partial->m_X[4].t, XformMul(partial->m_X[3], local->m_X[4]).t, 1e-5, "stop at index");
    // The path 0, 1, 3, 4 is rebuilt from the locals, which replaces the planted 100 in node 3 and
    // brings node 4 back to its whole-pose value.
    ComputeNodeGlobal(*skeleton, *local, *partial, 4, -1);
    ExpectNear4(partial->m_X[3].t, global->m_X[3].t, 1e-5, "path recomputed");
    ExpectNear4(partial->m_X[4].t, global->m_X[4].t, 1e-5, "path recomputed");
    // The chain back to local, stopping at node 3 (node 1 untouched).
    SkeletonPose* chain = CreateSkeletonPose(*skeleton, allocator);
    // The stop node is included: both 4 and 3 are converted. Node 3 still needs the global of its
    // parent, node 1, which is read from the global pose.
    ChainGlobalToLocal(*skeleton, *global, *chain, 4, 3);
    ExpectNear4(chain->m_X[4].t, local->m_X[4].t, 1e-4, "chain 4");
    ExpectNear4(chain->m_X[3].t, local->m_X[3].t, 1e-4, "chain 3");
    // Node 1 still holds the zero translation the new pose was created with, which shows that the
    // walk ended at node 3.
    EXPECT_EQ(chain->m_X[1].t, float4(0, 0, 0, 0));
    // Stop -1 walks 5, 2, 0 up to the root. The root has no parent to remove, so its local
    // rotation equals its global one.
    ChainGlobalToLocalRotation(*skeleton, *global, *chain, 5, -1);
    ExpectSameRotation(chain->m_X[5].q, local->m_X[5].q, 1e-5);
    ExpectSameRotation(chain->m_X[0].q, local->m_X[0].q, 1e-6);
}

TEST(SkeletonTest, DeepChainsComputeWithoutRecursion)
{
    // As deep as a rope of twenty thousand links: the node path is walked,
    // not recursed.
    memory::ChainedAllocator allocator(1 << 20);
    const std::uint32_t count = 20000;
    Skeleton* skeleton = build::Chain(count, allocator);
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* whole = CreateSkeletonPose(*skeleton, allocator);
    for (std::uint32_t i = 0; i < count; ++i)
        local->m_X[i].t = float4(0.001f, 0, 0, 0);
    // The whole-pose pass serves as the reference for the single-node walk, which has to arrive at
    // the same end of the chain.
    LocalToGlobalPose(*skeleton, *local, *whole);
    ComputeNodeGlobal(*skeleton, *local, *global, count - 1, -1);
    ExpectNear4(global->m_X[count - 1].t, whole->m_X[count - 1].t, 1e-3);
    // 20000 links of 0.001 add up to 20. The tolerance of 0.01 leaves room for the rounding of
    // that many float additions.
    EXPECT_NEAR(global->m_X[count - 1].t.x, 20.0f, 0.01f);
    // No local rotation was set, so the product of 20000 identities must still be the identity,
    // without drift.
    ComputeNodeGlobalRotation(*skeleton, *local, *global, count - 1, -1);
    ExpectNear4(global->m_X[count - 1].q, float4(0, 0, 0, 1), 1e-6);
}

TEST(SkeletonTest, IdentifiersMapAndPosesCopy)
{
    memory::ChainedAllocator allocator(4096);
    // Nodes 1 and 3 share identifier 20 on purpose, and 10 has no partner in the target, so the
    // maps below meet both a duplicate and a miss.
    Skeleton* from = build::FromParents({ -1, 0, 0, 1 }, allocator, { 10, 20, 30, 20 });
    Skeleton* to = build::FromParents({ -1, 0, 1 }, allocator, { 30, 20, 99 });
    EXPECT_EQ(SkeletonFindNode(*to, 20), 1);
    EXPECT_EQ(SkeletonFindNode(*to, 12345), -1);
    std::int32_t map[4], reverse[3];
    // The map has one entry per source node and holds target indices: 10 is not found and gives
    // -1, both nodes with 20 give 1, and 30 gives 0.
    SkeletonBuildIndexMap(map, *from, *to);
    EXPECT_EQ(std::vector<std::int32_t>(map, map + 4), (std::vector<std::int32_t> { -1, 1, 0, 1 }));
    // The reverse map has one entry per target node. Target 0 comes from source 2, target 1 from
    // source 3, and target 2 (identifier 99) has no source and gets -1.
    SkeletonBuildReverseIndexMap(reverse, map, *from, *to);
    // Two source nodes map to target 1: the higher index wins.
    EXPECT_EQ(std::vector<std::int32_t>(reverse, reverse + 3), (std::vector<std::int32_t> { 2, 3, -1 }));

    SkeletonPose* ten = CreateSkeletonPose(10, allocator);
    SkeletonPose* four = CreateSkeletonPose(4, allocator);
    for (std::uint32_t i = 0; i < 10; ++i)
        ten->m_X[i].t = float4(float(i), 0, 0, 0);
    // The poses differ in size, so the copy is bounded by the smaller count: four entries here.
    SkeletonPoseCopy(*ten, *four);
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(four->m_X[i].t.x, float(i));
    SkeletonPoseCopy(*four, *ten);  // the other way copies the 4 too
    // Entry 9 lies past the four copied ones and keeps its own value.
    EXPECT_EQ(ten->m_X[9].t.x, 9.0f);

    SkeletonPose* fromPose = CreateSkeletonPose(*from, allocator);
    SkeletonPose* toPose = CreateSkeletonPose(*to, allocator);
    for (std::uint32_t i = 0; i < 4; ++i)
        fromPose->m_X[i].t = float4(float(i + 1), 0, 0, 0);
    // A value that no source node holds, so an unwanted write to the unmatched target would show.
    toPose->m_X[2].t = float4(-7, 0, 0, 0);
    SkeletonPoseCopyById(*from, *fromPose, *to, *toPose);
    EXPECT_EQ(toPose->m_X[0].t.x, 3.0f);
    EXPECT_EQ(toPose->m_X[1].t.x, 4.0f);  // the later source node wins
    EXPECT_EQ(toPose->m_X[2].t.x, -7.0f);  // no match: kept
    const std::int32_t indices[] = { 3, 0, 2, 1 };
    // The indices name destinations: source i goes to indices[i]. Source 0 (x = 1) lands in 3 and
    // source 3 (x = 4) in 1. Read the other way round, entry 3 would come from source 1 and be 2.
    SkeletonPoseCopyIndexed(*fromPose, *four, 4, indices);
    EXPECT_EQ(four->m_X[3].t.x, 1.0f);
    EXPECT_EQ(four->m_X[1].t.x, 4.0f);

    // Destroying a null pose or skeleton is accepted, so callers need no check of their own.
    DestroySkeletonPose(nullptr, allocator);
    DestroySkeleton(nullptr, allocator);
}

TEST(SkeletonTest, TheValidatorRefusesBadHierarchies)
{
    memory::ChainedAllocator allocator(4096);
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> parents;
        std::int32_t axesId;  // given to the last node
        bool valid;
    };
    // The rule on parents: each is either exactly -1 or lower than the node's own index. Several
    // roots are fine, while -5 is refused although it is negative like a root. The forward passes
    // over a pose depend on this order. An axes id of -1 means no axes; other ids must lie within
    // the axes array.
    const Case cases[] = {
        { "chain", { -1, 0, 1 }, -1, true },
        { "a second root", { -1, 0, -1 }, -1, true },
        { "parent after the child", { -1, 2, 0 }, -1, false },
        { "parent is itself", { -1, 1 }, -1, false },
        { "parent below -1", { -1, -5 }, -1, false },
        { "axes beyond the axes count", { -1, 0 }, 3, false },
    };
    for (const Case& c : cases)
    {
        Skeleton* skeleton = build::FromParents(c.parents, allocator);
        skeleton->m_Node[c.parents.size() - 1].m_AxesId = c.axesId;
        EXPECT_EQ(ValidateSkeleton(*skeleton), c.valid) << c.name;
    }
}

TEST(SkeletonTest, MusclesConvertToRotationsAndBack)
{
    memory::ChainedAllocator allocator(4096);
    Skeleton* skeleton = build::Chain(2, allocator, true);
    SkeletonPose* pose = CreateSkeletonPose(*skeleton, allocator);
    // A reference into the skeleton's own array, so each change below applies to the next
    // conversion of node 1.
    Axes& axes = skeleton->m_AxesArray[1];
    // The limits are lopsided and differ per axis, so a mixed-up axis or a swapped minimum and
    // maximum changes the result.
    axes.m_Limit.m_Min = float4(-0.5f, -0.6f, -0.7f, 0);
    axes.m_Limit.m_Max = float4(0.8f, 0.9f, 1.0f, 0);

    // Muscles (1, -1, 0) on type-1 axes reach angles (0.8, -0.6, 0): the
    // rotation is swing(0, tan -0.3, 0) x twist(tan 0.4).
    axes.m_Type = 1;
    MusclesToNodeRotation(*skeleton, *pose, float4(1, -1, 0, 0), 1);
    // The tangents are of half the angles: 0.8 / 2 = 0.4 and -0.6 / 2 = -0.3. With w = 1 these
    // quaternions are not unit length, hence the division by n before comparing.
    const D4 ref = DMul({ 0, std::tan(-0.3), 0, 1 }, { std::tan(0.4), 0, 0, 1 });
    const double n = std::sqrt(ref.x * ref.x + ref.y * ref.y + ref.z * ref.z + ref.w * ref.w);
    ExpectNear4(pose->m_X[1].q, D4 { ref.x / n, ref.y / n, ref.z / n, ref.w / n }, 2e-4);

    // Round trips on axes with set-up frames and negative signs.
    Random random(3);
    struct Case
    {
        std::uint32_t type;
        bool defaultLimits;
    };
    const Case cases[] = { { 1, false }, { 2, false }, { 0, false }, { 3, true } };
    for (const Case& c : cases)
    {
        axes.m_Type = c.type;
        // New random frames for each case, so a round trip can't succeed merely because the frames
        // are the identity.
        axes.m_PreQ = random.Quat();
        axes.m_PostQ = random.Quat();
        axes.m_Sgn = float4(-1, 1, -1, 1);
        if (c.defaultLimits)
            axes.m_Limit = Limit();
        else
        {
            axes.m_Limit.m_Min = float4(-0.5f, -0.6f, -0.7f, 0);
            axes.m_Limit.m_Max = float4(0.8f, 0.9f, 1.0f, 0);
        }
        for (int i = 0; i < 50; ++i)
        {
            // The muscles stay within -1 to 1, the range that maps onto the limits, and w is 0
            // because a muscle vector has three components.
            const float4 muscles(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1), 0);
            float4 back;
            MusclesToNodeRotation(*skeleton, *pose, muscles, 1);
            NodeRotationToMuscles(back, *skeleton, *pose, 1);
            ExpectNear4(back, muscles, 3e-3, "round trip");
        }
    }

    // A node without axes: muscles are the rotation's vector part over w,
    // and w 0 divides by 0.000001.
    skeleton->m_Node[0].m_AxesId = -1;
    // A half turn about x has w = 0, the input for which a division by w needs the small
    // substitute.
    pose->m_X[0].q = float4(1, 0, 0, 0);
    float4 muscles;
    NodeRotationToMuscles(muscles, *skeleton, *pose, 0);
    EXPECT_EQ(muscles, float4(1.0f / 0.000001f, 0, 0, 0));
    // The inverse puts 1 in w and normalises: (0.5, 0, 0, 1) has length 1.1180, which gives 0.4472
    // and 0.8944.
    MusclesToNodeRotation(*skeleton, *pose, float4(0.5f, 0, 0, 0), 0);
    ExpectNear4(pose->m_X[0].q, float4(0.4472136f, 0, 0, 0.8944272f), 1e-6);
}

TEST(SkeletonTest, AxesAreSetUpFromADescription)
{
    memory::ChainedAllocator allocator(4096);
    Skeleton* skeleton = build::Chain(2, allocator, true);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    // Puts node 1 two units above node 0, which sets both the bone's direction, +y, and its length
    // before scaling.
    global->m_X[1].t = float4(0, 2, 0, 0);
    const AxesDescription description = { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { -40, -50, -60, 0 }, { 40, 50, 60, 0 }, { 1, -1, 1, 0 }, 1, 0 };
    // Right side: signs as given; left: x and z flipped and w -1.
    InitNodeAxes(*skeleton, *global, description, 0, 1, true, 1.5f);
    const Axes& right = skeleton->m_AxesArray[0];
    EXPECT_FLOAT_EQ(right.m_Length, 3.0f);
    ExpectNear4(right.m_Limit.m_Min, float4(-40 * 0.017453292f, -50 * 0.017453292f, -60 * 0.017453292f, 0), 1e-6);
    EXPECT_EQ(right.m_Sgn, float4(1, -1, 1, 1));
    EXPECT_EQ(right.m_Type, 1u);
    // The bone axis points along +y: the post rotation takes x onto y.
    ExpectNear4(QuatRotate(right.m_PostQ, float4(1, 0, 0, 0)), float4(0, 1, 0, 0), 1e-5);
    // With -1 there is no second node to measure to, so the length comes from the last argument
    // alone, by its magnitude: -0.5 gives 0.5.
    InitNodeAxes(*skeleton, *global, description, 1, -1, false, -0.5f);
    const Axes& left = skeleton->m_AxesArray[1];
    EXPECT_EQ(left.m_Sgn, float4(-1, -1, -1, -1));
    EXPECT_FLOAT_EQ(left.m_Length, 0.5f);
}
}
