// Memory serialization over the engine core's own classes: reference
// collection through a game object hierarchy's structural links, and a copy
// between transforms that takes the pose but keeps each one's place in its
// hierarchy.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <set>

#define NUVRA_CORE_CLASS(ClassName) void RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS

namespace MemorySerializeCoreClassesTests
{
class MemorySerializeCoreClassesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
#define NUVRA_CORE_CLASS(ClassName) RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        GameObject::InitializeMessageHandlers();
    }

    void TearDown() override
    {
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }
};

TEST_F(MemorySerializeCoreClassesTest, CollectionFollowsComponentsChildrenAndTheirGameObjects)
{
    using namespace SceneBuilding;
    Transform* root = NewTransform("Root");
    Transform* child = NewTransform("Child");
    Transform* grandchild = NewTransform("Grandchild");
    Transform* unrelated = NewTransform("Unrelated");
    LinkWithoutNotification(*child, *root);
    LinkWithoutNotification(*grandchild, *child);

    std::set<int> ids;
    CollectReferencedObjects(GameObjectOf(root), ids);
    EXPECT_EQ(ids, (std::set<int> { GameObjectOf(root).GetInstanceID(), root->GetInstanceID(), GameObjectOf(child).GetInstanceID(),
        child->GetInstanceID(), GameObjectOf(grandchild).GetInstanceID(), grandchild->GetInstanceID() }));
    EXPECT_EQ(ids.count(unrelated->GetInstanceID()), 0u);

    // The parent link is not a strong reference: from the middle of the
    // hierarchy only the subtree is reached.
    std::set<int> fromChild;
    CollectReferencedObjects(*child, fromChild);
    EXPECT_EQ(fromChild, (std::set<int> { GameObjectOf(child).GetInstanceID(), child->GetInstanceID(),
        GameObjectOf(grandchild).GetInstanceID(), grandchild->GetInstanceID() }));
}

TEST_F(MemorySerializeCoreClassesTest, CopyBetweenTransformsTakesThePoseAndKeepsTheHierarchy)
{
    using namespace SceneBuilding;
    Transform* parent = NewTransform("Parent");
    Transform* source = NewTransform("Source");
    LinkWithoutNotification(*source, *parent);
    source->SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    Transform* destination = NewTransform("Destination");

    LogCapture log;
    ASSERT_TRUE(CopyObjectBySerialization(*source, *destination));
    EXPECT_EQ(destination->GetLocalPosition().x, 1.0f);
    EXPECT_EQ(destination->GetLocalPosition().y, 2.0f);
    EXPECT_EQ(destination->GetLocalPosition().z, 3.0f);
    EXPECT_EQ(destination->GetParent(), nullptr);
    EXPECT_EQ(parent->GetChildrenCount(), 1);
    EXPECT_EQ(source->GetParent(), parent);

    // A game object is not a transform.
    EXPECT_FALSE(CopyObjectBySerialization(*source, GameObjectOf(destination)));
    EXPECT_TRUE(log.Contains("Source and Destination Types do not match"));
}
}
