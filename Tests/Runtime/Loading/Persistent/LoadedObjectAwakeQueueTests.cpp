// The awake queue: the bucket of each class group, the awake order across
// buckets, the script bucket's execution-order sort against the by-id sort,
// objects destroyed during the pass, and registration of loading-thread
// objects.
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Tests/Runtime/Loading/Persistent/AwakeQueueTestClasses.h"

#include <gtest/gtest.h>

namespace LoadedObjectAwakeQueueTests
{
    using namespace AwakeQueueTestClasses;

    class AwakeQueueTest : public ::testing::Test
    {
    protected:
        void SetUp() override { SetUpAwakeQueueClasses(); }
        void TearDown() override { SetScriptExecutionOrderCallback(nullptr); }

        // A registered object of the class under the given positive id.
        static Object* Make(int classID, int instanceID)
        {
            return ProduceObject(classID, instanceID, kMemBaseObject, kCreateObjectDefault);
        }
        static std::vector<int> AwokenIDs()
        {
            std::vector<int> ids;
            for (const AwakeRecord& record : AwakeLog())
                ids.push_back(record.instanceID);
            return ids;
        }
    };

    struct BucketCase
    {
        int classID;
        int bucket;
    };

    class AwakeQueueBucketTest : public AwakeQueueTest, public ::testing::WithParamInterface<BucketCase>
    {
    };

    TEST_P(AwakeQueueBucketTest, ClassGoesToItsBucket)
    {
        EXPECT_EQ(LoadedObjectAwakeQueue::GetBucket(GetParam().classID), GetParam().bucket);
    }

    INSTANTIATE_TEST_SUITE_P(ClassGroups, AwakeQueueBucketTest,
        ::testing::Values(BucketCase { ClassID::Animator, 5 }, BucketCase { ClassID::MonoBehaviour, 7 },
            BucketCase { ClassID::TerrainData, 6 }, BucketCase { ClassID::Rigidbody, 2 },
            BucketCase { ClassID::Rigidbody2D, 2 }, BucketCase { ClassID::GameObject, 4 },
            BucketCase { ClassID::Canvas, 3 }, BucketCase { ClassID::BoxCollider, 4 },
            BucketCase { ClassID::Transform, 4 }, BucketCase { ClassID::ScriptMapper, 0 },
            BucketCase { ClassID::TimeManager, 0 }, BucketCase { ClassID::Material, 1 },
            BucketCase { ClassID::TextAsset, 1 }, BucketCase { 4000, 1 }));

    TEST_F(AwakeQueueTest, BucketsAwakeInClassGroupOrderWithScriptsLast)
    {
        LoadedObjectAwakeQueue queue;
        // Added in an order unlike the bucket order.
        queue.Add(Make(ClassID::MonoBehaviour, 2));
        queue.Add(Make(ClassID::TerrainData, 4));
        queue.Add(Make(ClassID::BoxCollider, 6));
        queue.Add(Make(ClassID::Animator, 8));
        queue.Add(Make(ClassID::Rigidbody, 10));
        queue.Add(Make(ClassID::Canvas, 12));
        queue.Add(Make(ClassID::Material, 14));
        queue.Add(Make(ClassID::ScriptMapper, 16));
        queue.AwakeAll(kAwakeCreatedFromCode);

        const std::vector<int> expected = { 16, 14, 10, 12, 6, 8, 4, 2 };
        EXPECT_EQ(AwokenIDs(), expected);
        for (const AwakeRecord& record : AwakeLog())
            EXPECT_EQ(record.mode, kAwakeCreatedFromCode);
    }

    TEST_F(AwakeQueueTest, PlainBucketsKeepInsertionOrderUnderAwakeAllAndSortByIDOtherwise)
    {
        LoadedObjectAwakeQueue queue;
        queue.Add(Make(ClassID::BoxCollider, 30));
        queue.Add(Make(ClassID::BoxCollider, 20));
        queue.Add(Make(ClassID::BoxCollider, 40));
        queue.AwakeAll(kAwakeActivation);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 30, 20, 40 }));

        AwakeLog().clear();
        queue.AwakeSortedByInstanceID(kAwakeLoadedThreaded);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 20, 30, 40 }));
    }

    namespace
    {
        std::map<int, int>& ExecutionOrders()
        {
            static std::map<int, int> s_Orders;
            return s_Orders;
        }
        int OrderOf(Object& behaviour) { return ExecutionOrders()[behaviour.GetInstanceID()]; }
    }

    TEST_F(AwakeQueueTest, ScriptsAwakeByExecutionOrderThenDescendingIDUnderAwakeAll)
    {
        ExecutionOrders() = { { 2, 0 }, { 4, -100 }, { 6, 0 }, { 8, 0 } };
        SetScriptExecutionOrderCallback(&OrderOf);
        LoadedObjectAwakeQueue queue;
        for (int id : { 2, 8, 4, 6 })
            queue.Add(Make(ClassID::MonoBehaviour, id));
        queue.AwakeAll(kAwakeCreatedFromCode);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 4, 8, 6, 2 }));

        // The sort by id alone ignores the orders.
        AwakeLog().clear();
        queue.AwakeSortedByInstanceID(kAwakeLoadedThreaded);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 2, 4, 6, 8 }));
    }

    TEST_F(AwakeQueueTest, ExecutionOrderComparisonBreaksTiesByAscendingID)
    {
        ExecutionOrders() = { { 2, 5 }, { 4, -1 }, { 6, 5 } };
        SetScriptExecutionOrderCallback(&OrderOf);
        for (int id : { 2, 4, 6 })
            Make(ClassID::MonoBehaviour, id);
        Make(ClassID::Material, 8);
        EXPECT_TRUE(CompareInstanceIDsByExecutionOrder(4, 2));
        EXPECT_TRUE(CompareInstanceIDsByExecutionOrder(2, 6));
        EXPECT_FALSE(CompareInstanceIDsByExecutionOrder(6, 2));
        // Anything but a script component, and a missing object, has order 0.
        EXPECT_EQ(GetScriptExecutionOrder(8), 0);
        EXPECT_EQ(GetScriptExecutionOrder(100), 0);
        EXPECT_TRUE(CompareInstanceIDsByExecutionOrder(4, 8));
    }

    TEST_F(AwakeQueueTest, ObjectDestroyedByAnEarlierAwakeIsSkipped)
    {
        LoadedObjectAwakeQueue queue;
        Object* first = Make(ClassID::BoxCollider, 2);
        Object* doomed = Make(ClassID::BoxCollider, 4);
        Object* last = Make(ClassID::MonoBehaviour, 6);
        AwakeActions()[2] = [doomed] { DestroyObjectNow(doomed); };
        queue.Add(first);
        queue.Add(doomed);
        queue.Add(last);
        queue.AwakeAll(kAwakeCreatedFromCode);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 2, 6 }));
    }

    TEST_F(AwakeQueueTest, EmptyQueueAndClearedBucketsAwakeNothing)
    {
        LoadedObjectAwakeQueue queue;
        queue.AwakeAll(kAwakeCreatedFromCode);
        queue.AwakeSortedByInstanceID(kAwakeLoadedThreaded);
        queue.Add(Make(ClassID::ScriptMapper, 2));
        queue.Add(Make(ClassID::Material, 4));
        queue.Add(nullptr);
        EXPECT_EQ(queue.GetEntryCount(), 2u);
        queue.AwakeBucket(0, kAwakeLoadedThreaded);
        queue.ClearBucket(0);
        queue.Clear();
        queue.AwakeAll(kAwakeCreatedFromCode);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { 2 }));
        EXPECT_EQ(queue.GetEntryCount(), 0u);
    }

    TEST_F(AwakeQueueTest, RegisterInstanceIDsMakesLoadingThreadObjectsFindable)
    {
        Object* object = ProduceObject(ClassID::Material, 42, kMemBaseObject, kCreateObjectFromLoadingThread);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(InstanceIDToObjectLocked(42), nullptr);
        LoadedObjectAwakeQueue queue;
        queue.Add(object);
        queue.RegisterInstanceIDs();
        EXPECT_EQ(InstanceIDToObjectLocked(42), object);
        queue.AwakeSortedByInstanceID(kAwakeLoadedThreaded);
        ASSERT_EQ(AwakeLog().size(), 1u);
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedThreaded);
    }
}
