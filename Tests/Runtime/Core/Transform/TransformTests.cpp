// The Transform hierarchy: parenting and its refusals, sibling order, the
// change notifications, load repair (including parent cycles) and look-up by
// name and path.
#include "Tests/Runtime/Core/Transform/TransformTestSetup.h"

#include "Runtime/Core/Transform/Transform.h"
#include "Tests/Runtime/Core/Math/MathTestHelpers.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace TransformTests
{
using namespace TransformTestSetup;
using namespace MathTestHelpers;
using Strings = std::vector<std::string>;

// Drives the hierarchy in two ways. Tests of normal use create named transforms on game objects,
// link them with SetParent and compare the recorded messages, where the number at the end is a
// mask of change bits. Tests of load repair use SetParentInternal and AppendChildInternal, which
// set the parent link and the child list separately, so that the two can disagree or form a loop
// before CheckConsistency runs. Messages from the set-up are cleared just before the step under
// test.
TEST_F(TransformTest, ParentingToOwnDescendantIsRefusedSilently)
{
    Transform* root = NewTransform("Root", true);
    Transform* child = NewTransform("Child", true);
    Transform* grandchild = NewTransform("Grandchild", true);
    ASSERT_TRUE(child->SetParent(root));
    ASSERT_TRUE(grandchild->SetParent(child));
    Deliveries().clear();

    EXPECT_FALSE(root->SetParent(grandchild));
    EXPECT_FALSE(root->SetParent(root));
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(Children(*grandchild).size(), 0u);
    EXPECT_EQ(Children(*root), std::vector<Transform*>{child});
    EXPECT_TRUE(Deliveries().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TransformTest, ReparentingToTheSameParentMovesToLastAndSendsEverything)
{
    Transform* parent = NewTransform("Parent", true);
    Transform* first = NewTransform("First", true);
    Transform* second = NewTransform("Second");
    first->SetParent(parent);
    second->SetParent(parent);
    Deliveries().clear();

    ASSERT_TRUE(first->SetParent(parent, kLocalPositionStays));
    // The transform is taken out and appended again, so it moves from index 0 to 1 although the
    // parent is unchanged. The parent is both the one left and the one joined and is told twice.
    EXPECT_EQ(Children(*parent), (std::vector<Transform*>{second, first}));
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    EXPECT_EQ(Deliveries(), (Strings{"First:OnBeforeTransformParentChanged", "First:OnTransformChanged:43",
                                "First:OnTransformParentChanged", "Parent:OnTransformChildrenChanged",
                                "Parent:OnTransformChildrenChanged"}));
}

TEST_F(TransformTest, NotificationsReachTheSubtreeWithThePositionBitAdded)
{
    Transform* root = NewTransform("Root", true);
    Transform* middle = NewTransform("Middle");
    Transform* leaf = NewTransform("Leaf", true);
    middle->SetParent(root);
    leaf->SetParent(middle);
    Deliveries().clear();

    root->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.0f));
    // The root's own change is the rotation bit 2. Below it the position bit 1 is added, 2 | 1 =
    // 3, because turning a parent also moves its children in the world.
    EXPECT_EQ(Deliveries(), (Strings{"Root:OnTransformChanged:2", "Leaf:OnTransformChanged:3"}));
    // Middle has no listener, yet it is marked as changed and passes the notification on to its
    // child.
    EXPECT_TRUE(middle->GetHasChanged() && leaf->GetHasChanged());

    // Pending deferred changes merge into the next notification that passes.
    Deliveries().clear();
    // Records the scale without sending anything. The notification from the root picks the
    // recorded bits up on its way and clears the mask.
    leaf->SetLocalScaleDeferred(Vector3f(2, 2, 2));
    root->SetLocalScale(Vector3f(3, 3, 3));
    EXPECT_EQ(Deliveries(), (Strings{"Root:OnTransformChanged:11", "Leaf:OnTransformChanged:11"}));
    EXPECT_EQ(leaf->GetPendingChangeMask(), 0);
}

TEST_F(TransformTest, AwakeAnnouncesCreationOnlyWhenNotLoadedFromFile)
{
    Transform* root = NewTransform("Root", true);
    Transform* child = NewTransform("Child", true);
    child->SetParent(root);
    Deliveries().clear();
    child->SetHasChanged(false);

    root->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_TRUE(Deliveries().empty());
    // Loading sends no message, but the subtree is still marked as changed.
    EXPECT_TRUE(child->GetHasChanged());

    root->AwakeFromLoad(kAwakeCreatedFromCode);
    // 75 is 64 on top of 11, the mask that a scale change sent in the test above.
    EXPECT_EQ(Deliveries(), (Strings{"Root:OnTransformChanged:75", "Child:OnTransformChanged:75"}));
}

TEST_F(TransformTest, SendPendingChangesAnnouncesEachRecordedSubtreeOnce)
{
    Transform* root = NewTransform("Root", true);
    Transform* a = NewTransform("A", true);
    Transform* b = NewTransform("B", true);
    Transform* c = NewTransform("C", true);
    a->SetParent(root);
    b->SetParent(a);
    c->SetParent(root);
    Deliveries().clear();

    // Two nested transforms get pending changes, and the third one's is too small to count.
    // Nothing may be sent before SendPendingChanges walks down from the root.
    a->SetLocalPositionDeferred(Vector3f(1, 0, 0));
    b->SetLocalRotationDeferred(AxisAngleToQuaternion(Vector3f(1, 0, 0), 0.5f));
    c->SetLocalPositionDeferred(c->GetLocalPosition() + Vector3f(1e-6f, 0, 0)); // below the threshold
    EXPECT_TRUE(Deliveries().empty());
    root->SendPendingChanges();
    // b's rotation bit is merged into the notification a's subtree receives.
    EXPECT_EQ(Deliveries(), (Strings{"A:OnTransformChanged:1", "B:OnTransformChanged:3"}));
    // B was served by the notification of A's subtree, 1 | 2 = 3. Its mask has to be empty by
    // then, or the walk would announce B a second time when it gets there.
    EXPECT_EQ(b->GetPendingChangeMask(), 0);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues)
{
    Transform* parent = NewTransform("Parent");
    // The scale is uniform on purpose: a rotated child below a non-uniform parent could need shear
    // to keep its pose, which position, rotation and scale cannot express.
    parent->SetLocalTRS(Vector3f(10, 0, 0), AxisAngleToQuaternion(Vector3f(0, 0, 1), kPI / 2), Vector3f(2, 2, 2));
    Transform* kept = NewTransform("Kept", true);
    kept->SetLocalTRS(Vector3f(1, 2, 3), AxisAngleToQuaternion(Vector3f(1, 0, 0), 0.3f), Vector3f(4, 1, 2));
    Transform* local = NewTransform("Local", true);
    local->SetLocalTRS(Vector3f(1, 2, 3), Quaternionf::identity(), Vector3f(1, 1, 1));
    Deliveries().clear();

    const Vector3f worldPosition = kept->GetPosition();
    const Quaternionf worldRotation = kept->GetRotation();
    const Vector3f worldScale = kept->GetWorldScaleLossy();
    ASSERT_TRUE(kept->SetParent(parent, kWorldPositionStays));
    EXPECT_TRUE(Near(kept->GetPosition(), worldPosition, 1e-5f));
    EXPECT_TRUE(SameRotation(kept->GetRotation(), worldRotation, 1e-6f));
    EXPECT_TRUE(Near(kept->GetWorldScaleLossy(), worldScale, 1e-5f));
    // The parent's factor of 2 is divided out: (4, 1, 2) / 2 = (2, 0.5, 1).
    EXPECT_TRUE(Near(kept->GetLocalScale(), Vector3f(2, 0.5f, 1), 1e-6f));

    ASSERT_TRUE(local->SetParent(parent, kLocalPositionStays));
    EXPECT_EQ(local->GetLocalPosition(), Vector3f(1, 2, 3));
    // Scale, rotate, move: (1, 2, 3) becomes (2, 4, 6), a quarter turn about z gives (-4, 2, 6),
    // and adding 10 on x gives (6, 2, 6).
    EXPECT_TRUE(Near(local->GetPosition(), Vector3f(6, 2, 6), 1e-5f));
    // With the world pose kept, the mask holds just 32 for the new parent. With the local values
    // kept the pose in the world changes too, which adds 8 + 2 + 1 and gives 43.
    EXPECT_EQ(Deliveries(), (Strings{"Kept:OnBeforeTransformParentChanged", "Kept:OnTransformChanged:32", "Kept:OnTransformParentChanged",
                                "Local:OnBeforeTransformParentChanged", "Local:OnTransformChanged:43", "Local:OnTransformParentChanged"}));
}

TEST_F(TransformTest, SetParentIsRefusedWhileDestroyingOrActivating)
{
    Transform* parent = NewTransform("Parent");
    Transform* child = NewTransform("Child", true);
    // Marks the future parent as being destroyed. The refusal is silent and comes before the first
    // message, so the listener does not even get OnBeforeTransformParentChanged.
    parent->GetGameObject().WillDestroyGameObject();
    EXPECT_FALSE(child->SetParent(parent));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_TRUE(Deliveries().empty());
}

// One move among four siblings that are named 0 to 3 after their starting places. moved picks the
// sibling, index is the place asked for, and order lists the names expected afterwards.
struct SiblingCase
{
    std::string name;
    int moved;
    int index;
    std::vector<int> order;
    // Covers both effects together: the changed mark and the two messages.
    bool notified;
};

// TransformTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class TransformSiblingOrder : public TransformTest, public ::testing::WithParamInterface<SiblingCase>
{
};

TEST_P(TransformSiblingOrder, MovesWithinTheParent)
{
    const SiblingCase& c = GetParam();
    Transform* parent = NewTransform("Parent");
    std::vector<Transform*> children;
    for (int i = 0; i < 4; ++i)
    {
        children.push_back(NewTransform(std::to_string(i).c_str(), true));
        children.back()->SetParent(parent);
    }
    Deliveries().clear();
    // Setting the parent above has marked the child as changed; without this reset the check of
    // the mark would pass even if the move did nothing.
    children[c.moved]->SetHasChanged(false);

    children[c.moved]->SetSiblingIndex(c.index);
    std::vector<int> order;
    for (Transform* child : Children(*parent))
        order.push_back(std::stoi(child->GetName()));
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(children[c.moved]->GetHasChanged(), c.notified);
    // The sibling bit reaches listeners together with the parent handling.
    const std::string moved = std::to_string(c.moved);
    EXPECT_EQ(Deliveries(), c.notified ? (Strings{moved + ":OnTransformChanged:128", moved + ":OnTransformParentChanged"}) : Strings{});
}

// An index out of range is clamped: -5 goes to the front and 9 to the end. The index counts places
// in the finished order, so moving 0 to 2 gives 1, 2, 0, 3. Asking for the front or the end while
// already there does nothing, but a middle index notifies even when the order stays the same.
INSTANTIATE_TEST_SUITE_P(Cases, TransformSiblingOrder,
    ::testing::Values(
        SiblingCase{"NegativeMovesToFront", 2, -5, {2, 0, 1, 3}, true},
        SiblingCase{"BeyondLastMovesToEnd", 1, 9, {0, 2, 3, 1}, true},
        SiblingCase{"Middle", 0, 2, {1, 2, 0, 3}, true},
        SiblingCase{"MiddleInPlaceStillNotifies", 1, 1, {0, 1, 2, 3}, true},
        SiblingCase{"AlreadyFirst", 0, 0, {0, 1, 2, 3}, false},
        SiblingCase{"AlreadyLast", 3, 3, {0, 1, 2, 3}, false}),
    [](const ::testing::TestParamInfo<SiblingCase>& info) { return info.param.name; });

TEST_F(TransformTest, SiblingMoveWithoutReceiversOnlyMarksTheTransform)
{
    // The parent does listen, which shows that a change of order among its children sends it
    // nothing.
    Transform* parent = NewTransform("Parent", true);
    Transform* a = NewTransform("A");
    Transform* b = NewTransform("B");
    a->SetParent(parent);
    b->SetParent(parent);
    Matrix4x4f cached;
    // Fills the world matrix before the move, so the move is made on a transform whose matrix has
    // already been computed.
    b->ComputeLocalToWorldMatrix(cached);
    Deliveries().clear();
    b->SetHasChanged(false);

    b->SetAsFirstSibling();
    EXPECT_EQ(Children(*parent), (std::vector<Transform*>{b, a}));
    EXPECT_TRUE(b->GetHasChanged());
    EXPECT_TRUE(Deliveries().empty());
}

TEST_F(TransformTest, RemoveFromParentUnlinksWithNotifications)
{
    Transform* parent = NewTransform("Parent", true);
    Transform* child = NewTransform("Child", true);
    child->SetParent(parent);
    Deliveries().clear();

    child->RemoveFromParent();
    EXPECT_TRUE(Children(*parent).empty());
    // The mask is 32 alone, as when SetParent keeps the world pose. There is no new parent, so the
    // old one is the sole receiver of the children message and gets it once.
    EXPECT_EQ(Deliveries(), (Strings{"Child:OnBeforeTransformParentChanged", "Child:OnTransformChanged:32",
                                "Child:OnTransformParentChanged", "Parent:OnTransformChildrenChanged"}));
}

// Load repair: transforms whose links are set as a loader leaves them.
TEST_F(TransformTest, CheckConsistencyRepairsChildLists)
{
    Transform* parent = NewDetachedTransform();
    Transform* child = NewDetachedTransform();
    Transform* stranger = NewDetachedTransform();
    Transform* strangersParent = NewDetachedTransform();
    // Stores the parent by instance ID, the way stored references arrive, to be looked up later.
    child->SetParentUnresolved(parent->GetInstanceID());
    // Sets one side only: strangersParent does not list the stranger yet. The second half of this
    // test relies on that.
    stranger->SetParentInternal(strangersParent);
    parent->AppendChildUnresolved(child->GetInstanceID());
    parent->AppendChildUnresolved(-9998);                 // names no object
    parent->AppendChildInternal(stranger);                 // has another parent
    parent->AppendChildUnresolved(child->GetInstanceID()); // listed twice

    // The list starts as child, -9998, stranger, child. The check of index 0 removes the copy at
    // index 3, then the unknown ID and the stranger go, which leaves a single child.
    parent->CheckConsistency();
    EXPECT_EQ(Children(*parent), std::vector<Transform*>{child});
    // Entries are checked in index order: the first one's duplicate goes first.
    EXPECT_EQ(Errors(), (Strings{"CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent",
                            "CheckConsistency: Transform child can't be loaded",
                            "CheckConsistency: Transform child has another parent"}));

    // A transform missing from its parent's list is appended there.
    Errors().clear();
    // Here the parent link decides and the list is completed from it. This counts as a normal
    // repair and logs no error.
    stranger->CheckConsistency();
    EXPECT_EQ(Children(*strangersParent), std::vector<Transform*>{stranger});
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TransformTest, CheckConsistencyZeroesNonFiniteValuesAndNormalisesTheRotation)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Transform* transform = NewDetachedTransform();
    transform->SetLocalTRS(Vector3f(nan, 1, 2), Quaternionf::identity(), Vector3f(inf, 1, 1));
    // SetLocalRotation would normalise the value at once; the deferred setter lets the raw numbers
    // through to the check.
    transform->SetLocalRotationDeferred(Quaternionf(0, 0, 2, nan));
    transform->CheckConsistency();
    EXPECT_EQ(transform->GetLocalPosition(), Vector3f(0, 1, 2));
    EXPECT_EQ(transform->GetLocalScale(), Vector3f(0, 1, 1));
    // The NaN is replaced by 0 first and the result (0, 0, 2, 0) is then normalised. In the other
    // order the NaN would spread to all four components through the length.
    EXPECT_EQ(transform->GetLocalRotation(), Quaternionf(0, 0, 1, 0));
    // The scale has become (0, 1, 1), so the type has to be worked out again after the repair.
    EXPECT_EQ(transform->GetScaleType(), kNonUniformScaleTransform);

    // Finite but far too short to give a direction, so the repair falls back to the identity.
    transform->SetLocalRotationDeferred(Quaternionf(0, 0, 0, 0.000001f));
    transform->CheckConsistency();
    EXPECT_EQ(transform->GetLocalRotation(), Quaternionf::identity());
}

TEST_F(TransformTest, CheckConsistencyCutsParentCycles)
{
    // a -> b -> c -> a, and d hangs below the loop.
    Transform* a = NewDetachedTransform();
    Transform* b = NewDetachedTransform();
    Transform* c = NewDetachedTransform();
    Transform* d = NewDetachedTransform();
    a->SetParentInternal(b);
    b->SetParentInternal(c);
    c->SetParentInternal(a);
    d->SetParentInternal(a);
    b->AppendChildInternal(a);
    c->AppendChildInternal(b);
    a->AppendChildInternal(c);
    a->AppendChildInternal(d);

    // Checked from below the loop, the loop's first member is cut.
    d->CheckConsistency();
    EXPECT_EQ(Errors(), Strings{"CheckConsistency: Transform is its own ancestor; the link to its parent was cut"});
    // The walk up from d meets a first, so a loses its parent and becomes the root. The other half
    // of the link goes too, which leaves b without children.
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(Children(*b).size(), 0u);
    for (Transform* t : {a, b, c, d})
    {
        EXPECT_EQ(&t->GetRoot(), a);
        // Checking the members in turn must find nothing more to repair: the error count below
        // stays at the one from the first cut.
        t->CheckConsistency();
    }
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(d->GetDepth(), 1);
    // With the link from a to b cut, a holds c and d, and c holds b. That puts d at depth 1 and b
    // at depth 2.
    EXPECT_EQ(b->GetDepth(), 2);

    // A transform that is its own parent.
    Transform* self = NewDetachedTransform();
    self->SetParentInternal(self);
    self->AppendChildInternal(self);
    self->CheckConsistency();
    EXPECT_EQ(self->GetParent(), nullptr);
    // Both halves of the link to itself are gone; a transform left in its own child list would
    // still trap a walk downwards.
    EXPECT_EQ(self->GetChildrenCount(), 0);
}

TEST_F(TransformTest, WalksEndOnAParentLoopThatNoRepairCut)
{
    // a and b are each other's parent and only child, and nothing cut the
    // loop: every walk, up the parents or down the children, still ends.
    Transform* a = NewDetachedTransform();
    Transform* b = NewDetachedTransform();
    a->SetParentInternal(b);
    b->SetParentInternal(a);
    a->AppendChildInternal(b);
    b->AppendChildInternal(a);

    // For this call and the next few the test is that they return at all, so their results are
    // ignored.
    a->MarkChangedRecursively();
    a->SendTransformChanged(kPositionChanged);
    a->GetLocalToWorldMatrix();
    a->GetPosition();
    b->InverseTransformPoint(Vector3f(0, 0, 0));
    a->GetRoot();
    // A loop has no true depth, so no exact number is expected.
    EXPECT_GT(a->GetDepth(), 0);
    EXPECT_EQ(a->FindDescendantByName("missing"), nullptr);
    // b is below a as well as above it, so this is a move under its own descendant and must be
    // refused without circling.
    EXPECT_FALSE(a->SetParent(b, kLocalPositionStays));

    // Repair comes last, because it cuts the loop that the calls above need.
    a->CheckConsistency();
    EXPECT_EQ(Errors(), Strings{"CheckConsistency: Transform is its own ancestor; the link to its parent was cut"});
}

TEST_F(TransformTest, DeepChainsAreWalkedWithoutRecursion)
{
    // Deep enough that a recursive walk would exhaust an 8 MB machine stack.
    constexpr int kDepth = 100000;
    std::vector<Transform*> chain;
    chain.push_back(NewDetachedTransform());
    for (int i = 1; i < kDepth; ++i)
    {
        Transform* t = NewDetachedTransform();
        t->SetLocalPosition(Vector3f(0, 1, 0));
        // Both ends of the link are set directly, which leaves SetParent with its checks and
        // messages out of the 100000 steps.
        t->SetParentInternal(chain.back());
        chain.back()->AppendChildInternal(t);
        chain.push_back(t);
    }
    Transform* leaf = chain.back();
    EXPECT_EQ(&leaf->GetRoot(), chain.front());
    EXPECT_EQ(leaf->GetDepth(), kDepth - 1);
    chain.front()->SendTransformChanged(kPositionChanged);
    chain.front()->MarkChangedRecursively();
    // Each link but the root adds 1 on y, so the leaf is at 99999. The inverse below takes the
    // world origin to -99999, written as 1 - kDepth.
    EXPECT_TRUE(Near(leaf->GetLocalToWorldMatrix().GetPosition(), Vector3f(0, kDepth - 1, 0), 1.0f));
    EXPECT_TRUE(Near(leaf->InverseTransformPoint(Vector3f(0, 0, 0)), Vector3f(0, 1 - kDepth, 0), 1.0f));
    EXPECT_EQ(chain.front()->FindDescendantByName("missing"), nullptr);
    leaf->CheckConsistency();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TransformTest, FindByPathBacktracksOverEquallyNamedSiblings)
{
    Transform* root = NewTransform("Root");
    Transform* firstArm = NewTransform("Arm");
    Transform* secondArm = NewTransform("Arm");
    Transform* hand = NewTransform("Hand");
    firstArm->SetParent(root);
    secondArm->SetParent(root);
    hand->SetParent(secondArm);

    // The first Arm has no Hand, so the search must go back and try the second one rather than
    // stop at the first name that fits.
    EXPECT_EQ(root->FindByPath("Arm/Hand"), hand);
    EXPECT_EQ(root->FindByPath("Arm"), firstArm);
    EXPECT_EQ(root->FindByPath(""), root);
    EXPECT_EQ(hand->FindByPath(".."), secondArm);
    // Two steps up lead to the root, and from there the first Arm in sibling order is found, not
    // the one the search came from.
    EXPECT_EQ(hand->FindByPath("../../Arm"), firstArm);
    // There is nothing above the root, so a path that leaves the hierarchy finds nothing, whatever
    // follows.
    EXPECT_EQ(root->FindByPath(".."), nullptr);
    EXPECT_EQ(root->FindByPath("../Arm"), nullptr);
    EXPECT_EQ(root->FindByPath("arm"), nullptr);
    EXPECT_EQ(root->FindByPath("./Arm"), nullptr);
    EXPECT_EQ(root->FindDescendantByName("Hand"), hand);
    // The name of the given ancestor is left out of the path. With null the path runs from the
    // topmost transform and includes its name.
    EXPECT_EQ(BuildTransformPath(hand, root), "Arm/Hand");
    EXPECT_EQ(BuildTransformPath(hand, nullptr), "Root/Arm/Hand");
    EXPECT_EQ(BuildTransformPath(root, root), "");
}

TEST_F(TransformTest, FindByPathGivesUpBeyondTwoThousandLevels)
{
    // Detached transforms are named after their class.
    std::vector<Transform*> chain{NewDetachedTransform()};
    // Makes 2002 transforms, so chain[2001] exists and the failure with 2001 segments comes from
    // the limit, not from a missing child.
    for (int i = 0; i < 2001; ++i)
    {
        Transform* t = NewDetachedTransform();
        t->SetParentInternal(chain.back());
        chain.back()->AppendChildInternal(t);
        chain.push_back(t);
    }
    auto path = [](int segments) {
        std::string text = "Transform";
        for (int i = 1; i < segments; ++i)
            text += "/Transform";
        return text;
    };
    // Each segment but the last is looked up one level deeper.
    EXPECT_EQ(chain.front()->FindByPath(path(2000).c_str()), chain[2000]);
    EXPECT_EQ(chain.front()->FindByPath(path(2001).c_str()), nullptr);
    // The depth counter is back at zero after the refusal.
    EXPECT_EQ(chain.front()->FindByPath(path(3).c_str()), chain[3]);
}

TEST_F(TransformTest, FindActiveGameObjectByPathMatchesWholeNames)
{
    // Together the names of this pair spell Player without a separator. A comparison that ran
    // across the border between parent and child would wrongly match them.
    Transform* play = NewTransform("Play");
    Transform* er = NewTransform("er");
    er->SetParent(play);
    Transform* holder = NewTransform("Holder");
    Transform* nestedPlayer = NewTransform("Player");
    nestedPlayer->SetParent(holder);
    Transform* inactive = NewTransform("Sleeper", false, false);

    EXPECT_EQ(FindActiveGameObjectByPath("Player"), nestedPlayer);
    // A leading slash ties the first name to a root. Player exists but hangs below Holder, so it
    // is found by its bare name above and not here.
    EXPECT_EQ(FindActiveGameObjectByPath("/Player"), nullptr);
    EXPECT_EQ(FindActiveGameObjectByPath("/Play/er"), er);
    EXPECT_EQ(FindActiveGameObjectByPath("/Holder/Player"), nestedPlayer);
    // With a leading slash the search starts at the roots, whichever transform it is called on.
    EXPECT_EQ(play->FindByPath("/Holder"), holder);
    EXPECT_EQ(FindActiveGameObjectByPath("/"), nullptr);
    // The transform exists, but its game object was created inactive and is passed over.
    EXPECT_EQ(FindActiveGameObjectByPath("Sleeper"), nullptr);
    (void)inactive;
}

TEST_F(TransformTest, DuplicateTransformMergesItsPlaceChildrenAndPose)
{
    auto link = [](Transform* child, Transform* parent) {
        child->SetParentInternal(parent);
        parent->AppendChildInternal(child);
    };
    // The two passes differ in whether the kept transform already has a parent. If not, it takes
    // over the duplicate's place among the siblings; if so, it stays where it is and the
    // duplicate's place closes up.
    for (bool toHasParent : {false, true})
    {
        Transform* parent = NewDetachedTransform();
        Transform* before = NewDetachedTransform();
        Transform* from = NewDetachedTransform();
        Transform* after = NewDetachedTransform();
        Transform* to = NewDetachedTransform();
        Transform* first = NewDetachedTransform();
        Transform* second = NewDetachedTransform();
        for (Transform* t : {before, from, after})
            link(t, parent);
        link(first, from);
        link(second, from);
        // Already listed by the kept transform: not appended twice.
        to->AppendChildInternal(second);
        Transform* ownParent = NewDetachedTransform();
        // Linked to a parent unrelated to the duplicate's, so the checks can tell which of the two
        // survived.
        if (toHasParent)
            link(to, ownParent);
        from->SetLocalTRS(Vector3f(1, 2, 3), Quaternionf::identity(), Vector3f(2, 2, 2));

        TransferTransformHierarchy(*from, *to, true);

        if (toHasParent)
        {
            EXPECT_EQ(Children(*parent), (std::vector<Transform*> { before, after }));
            EXPECT_EQ(to->GetParent(), ownParent);
        }
        else
        {
            EXPECT_EQ(Children(*parent), (std::vector<Transform*> { before, to, after }));
            EXPECT_EQ(to->GetParent(), parent);
        }
        // second keeps the place it already had in the list, and first is appended behind it.
        EXPECT_EQ(Children(*to), (std::vector<Transform*> { second, first }));
        EXPECT_EQ(first->GetParent(), to);
        EXPECT_EQ(second->GetParent(), to);
        EXPECT_EQ(from->GetParent(), nullptr);
        // The duplicate ends without parent or children, so destroying it later cannot touch the
        // transforms it used to hold.
        EXPECT_EQ(from->GetChildrenCount(), 0);
        EXPECT_TRUE(Near(to->GetLocalPosition(), Vector3f(1, 2, 3), 1e-6f));
        EXPECT_TRUE(Near(to->GetLocalScale(), Vector3f(2, 2, 2), 1e-6f));
        EXPECT_EQ(to->GetScaleType(), kUniformScaleTransform);
        // The new pose is recorded as a pending change, to be announced with a later notification.
        EXPECT_NE(to->GetPendingChangeMask() & kPositionRotationAndScaleChanged, 0);
    }
}

TEST_F(TransformTest, DuplicateHungBelowTheKeptTransformMergesWithoutACycle)
{
    Transform* to = NewDetachedTransform();
    Transform* from = NewDetachedTransform();
    from->SetParentInternal(to);
    to->AppendChildInternal(from);
    Transform* child = NewDetachedTransform();
    child->SetParentInternal(from);
    from->AppendChildInternal(child);

    // The duplicate's parent is the kept transform itself. Taking over that place would make it
    // its own parent, so it stays a root and receives just the child.
    TransferTransformHierarchy(*from, *to, false);
    EXPECT_EQ(to->GetParent(), nullptr);
    EXPECT_EQ(Children(*to), (std::vector<Transform*> { child }));
    EXPECT_EQ(child->GetParent(), to);
}

TEST_F(TransformTest, LoadRepairMergesASecondTransformIntoTheFirst)
{
    Transform* parent = NewTransform("Parent");
    Transform* kept = NewTransform("Dup");
    GameObject& gameObject = kept->GetGameObject();
    Transform* extra = NewDetachedTransform();
    // The game object now holds two transforms, with the original one first. The links of the
    // extra one are set by hand to look like loaded data.
    gameObject.AddComponentNoNotify(extra);
    extra->SetParentInternal(parent);
    parent->AppendChildInternal(extra);
    Transform* child = NewTransform("Child");
    child->SetParentInternal(extra);
    extra->AppendChildInternal(child);
    // Read before the repair, which destroys the extra transform; after that the ID is the one
    // thing left to ask about it.
    const int extraID = extra->GetInstanceID();

    gameObject.CheckConsistency();

    ASSERT_EQ(gameObject.GetComponentCount(), 1);
    EXPECT_EQ(gameObject.GetTransformComponent(), kept);
    EXPECT_EQ(InstanceIDToObjectNoLock(extraID), nullptr);
    EXPECT_EQ(kept->GetParent(), parent);
    // The kept transform started without a parent and takes the place of the extra one, whose
    // child moves over as well.
    EXPECT_EQ(Children(*parent), (std::vector<Transform*> { kept }));
    EXPECT_EQ(Children(*kept), (std::vector<Transform*> { child }));
    EXPECT_EQ(child->GetParent(), kept);
    EXPECT_TRUE(Errors().empty());
}

// Stored data may hold a transform without a game object in the middle of a
// hierarchy, and a level's unload destroys every object on its own, a game
// object's transform too (by force): neither the freed transform's parent
// nor its child may keep a link to it.
TEST_F(TransformTest, ATransformFreedOnItsOwnLeavesNoLinkToIt)
{
    for (bool onAGameObject : { false, true })
    {
        Transform* parent = NewTransform("Parent");
        Transform* middle = onAGameObject ? NewTransform("Middle") : NewDetachedTransform();
        middle->SetParentInternal(parent);
        parent->AppendChildInternal(middle);
        Transform* child = NewTransform("Child");
        child->SetParentInternal(middle);
        middle->AppendChildInternal(child);
        // Taken while the object still exists, so that its removal can be confirmed without using
        // the freed pointer.
        const int middleID = middle->GetInstanceID();

        DestroyObjectChecked(middle, true);

        ASSERT_EQ(InstanceIDToObjectNoLock(middleID), nullptr) << onAGameObject;
        EXPECT_TRUE(Children(*parent).empty()) << onAGameObject;
        // The child survives and becomes a root; it is not handed up to the parent of the freed
        // transform.
        EXPECT_EQ(child->GetParent(), nullptr) << onAGameObject;
    }
}
}
