// Memory serialization over the engine core's own classes: reference
// collection through a game object hierarchy's structural links, and a copy
// between transforms that takes the pose but keeps each one's place in its
// hierarchy.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <cstring>
#include <set>
#include <vector>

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

// Stored bytes are outside input: any bytes read into a core object end in
// success or a reported failure, never in a crash or a read past them. The
// bytes are valid objects' with one word replaced by extreme values, and cut
// at every length. The scene they were taken from is gone before they are
// read, so their references name no live object (a stored component list
// naming another game object's live component is load repair's business).
TEST_F(MemorySerializeCoreClassesTest, DamagedBytesIntoCoreObjectsAreReadSafely)
{
    using namespace SceneBuilding;
    Transform* parent = NewTransform("Parent");
    Transform* child = NewTransform("Child");
    LinkWithoutNotification(*child, *parent);
    TimeManager* timeManager = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
    Object* sources[] = { &GameObjectOf(parent), parent, timeManager };
    std::vector<std::pair<int, ByteBuffer>> valid;
    for (Object* source : sources)
    {
        valid.emplace_back(source->GetClassID(), ByteBuffer());
        ASSERT_TRUE(SerializeObjectToBuffer(*source, valid.back().second, 0));
    }
    DestroyAllGameObjects();
    DestroyObjectLocked(timeManager);

    const std::int32_t extremes[] = { -1, 0x7fffffff, static_cast<std::int32_t>(0x80000000), 0x10000, 3 };
    for (const auto& [classID, stored] : valid)
    {
        std::vector<ByteBuffer> damaged;
        for (size_t word = 0; word + 4 <= stored.Size(); word += 4)
        {
            for (std::int32_t value : extremes)
            {
                ByteBuffer bytes;
                bytes.Resize(stored.Size());
                std::memcpy(bytes.Data(), stored.Data(), stored.Size());
                std::memcpy(bytes.Data() + word, &value, 4);
                damaged.push_back(std::move(bytes));
            }
        }
        for (size_t length = 0; length < stored.Size(); ++length)
        {
            ByteBuffer bytes;
            bytes.Resize(length);
            bytes.ShrinkToFit();
            std::memcpy(bytes.Data(), stored.Data(), length);
            damaged.push_back(std::move(bytes));
        }
        for (const ByteBuffer& bytes : damaged)
        {
            Object* target = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
            target->Reset();
            LogCapture log;
            DeserializeObjectFromBuffer(*target, bytes, 0);
        }
    }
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
