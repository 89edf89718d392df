// Objects read on a loading thread and handed over to the main thread frame
// by frame: the whole batch is repaired before any of it awakes, so no awake
// step sees a hierarchy that a later object's repair would have mended.
// The files are built with the data build from descriptions and read into
// the engine's own classes.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ThreadedIntegrationRepairTests
{
    class ThreadedIntegrationRepairTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingClasses();
            RegisterAllClasses();
            CallRegisterClassCallbacks();
            GameObject::InitializeMessageIdentifiers();
            CallInitializeClassCallbacks();
            ASSERT_FALSE(folder.Path().empty());
            SetCurrentDirectoryPath(folder.Path());
            RegisterLoadingModule();
            GetLoadingServices()->CreatePersistentManager();
        }
        void TearDown() override
        {
            DestroyLoadedRoots();
            GetLoadingServices()->DestroyPersistentManager();
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            CallCleanupClassCallbacks();
            CleanupRuntimeStatics();
        }

        // Builds the description into the data folder, reads the whole file
        // on a loading thread as a level (ids from a preallocated range, not
        // persistent), while the main thread hands it over with the per-frame
        // integration call, each within the given budget.
        void LoadOnLoadingThread(const std::string& description, int objectCount, double budgetSeconds)
        {
            ASSERT_LE(objectCount, 64);
            Bytes bytes;
            ASSERT_TRUE(BuildDataFileFromText(description, "level.txt", bytes));
            folder.Write("level", bytes);
            PersistentManager& manager = GetPersistentManager();
            std::atomic<bool> done { false };
            std::thread loading([&] {
                int ids[64] = {};
                int pathIDs[64] = {};
                for (int i = 0; i < 64; ++i)
                    pathIDs[i] = i + 1;
                manager.LoadFileCompletelyThreaded("level", pathIDs, ids, objectCount, true, nullptr);
                m_IDs.assign(ids, ids + objectCount);
                manager.AllowIntegrationAndWait();
                done = true;
            });
            // The loading thread allows the hand-over once its batch is read
            // and waits until the main thread has taken all of it.
            const double deadline = GetTimeSinceStartup() + 20.0;
            while (!done && GetTimeSinceStartup() < deadline)
            {
                manager.IntegrateAllThreadedObjects(budgetSeconds);
                std::this_thread::yield();
            }
            loading.join();
            EXPECT_FALSE(manager.HasThreadedObjectsToIntegrate());
        }

        // Destroys every loaded game object at the top of its hierarchy (which
        // takes the objects below with it).
        void DestroyLoadedRoots()
        {
            for (int id : m_IDs)
            {
                auto* gameObject = dynamic_cast<GameObject*>(InstanceIDToObjectLocked(id));
                if (gameObject == nullptr)
                    continue;
                Transform* transform = gameObject->QueryComponent<Transform>();
                if (transform == nullptr || transform->GetParent() == nullptr)
                    DestroyObjectChecked(gameObject);
            }
            m_IDs.clear();
        }

        template<class T>
        T* Loaded(int pathID)
        {
            return dynamic_cast<T*>(InstanceIDToObjectLocked(m_IDs.at(static_cast<size_t>(pathID - 1))));
        }

        TestTempFolder folder;
        std::vector<int> m_IDs;
    };

    // Two transforms that are each other's parent. The first game object
    // comes first in the file; its awake settles whether it is active by
    // walking up its parents, which loops until the transforms' repair has
    // cut the loop. Awoken before that repair, both game objects would be
    // left inactive for good.
    TEST_F(ThreadedIntegrationRepairTest, ParentLoopIsCutBeforeAnyGameObjectAwakes)
    {
        const std::string description = "object 1 GameObject\n"
                                        "  m_Component = [{4, &2}]\n"
                                        "  m_Name = \"LoopA\"\n"
                                        "  m_IsActive = true\n"
                                        "object 2 Transform\n"
                                        "  m_GameObject = &1\n"
                                        "  m_LocalRotation = {0, 0, 0, 1}\n"
                                        "  m_LocalScale = {1, 1, 1}\n"
                                        "  m_Children = [&4]\n"
                                        "  m_Father = &4\n"
                                        "object 3 GameObject\n"
                                        "  m_Component = [{4, &4}]\n"
                                        "  m_Name = \"LoopB\"\n"
                                        "  m_IsActive = true\n"
                                        "object 4 Transform\n"
                                        "  m_GameObject = &3\n"
                                        "  m_LocalRotation = {0, 0, 0, 1}\n"
                                        "  m_LocalScale = {1, 1, 1}\n"
                                        "  m_Children = [&2]\n"
                                        "  m_Father = &2\n";
        // One record per frame, and all of them in one frame.
        for (double budget : { -1.0, 10.0 })
        {
            SCOPED_TRACE(budget);
            LogCapture log;
            LoadOnLoadingThread(description, 4, budget);
            ASSERT_EQ(m_IDs.size(), 4u);
            EXPECT_TRUE(log.Contains("CheckConsistency: Transform is its own ancestor; the link to its parent was cut")) << log.Text();
            auto* a = Loaded<GameObject>(1);
            auto* b = Loaded<GameObject>(3);
            auto* ta = Loaded<Transform>(2);
            auto* tb = Loaded<Transform>(4);
            ASSERT_TRUE(a != nullptr && b != nullptr && ta != nullptr && tb != nullptr);
            // One transform is the root, the other its only child.
            Transform* root = ta->GetParent() == nullptr ? ta : tb;
            Transform* child = root == ta ? tb : ta;
            EXPECT_EQ(child->GetParent(), root);
            EXPECT_EQ(root->GetParent(), nullptr);
            ASSERT_EQ(root->GetChildrenCount(), 1);
            EXPECT_EQ(root->GetChild(0), child);
            EXPECT_EQ(child->GetChildrenCount(), 0);
            EXPECT_TRUE(a->IsActive());
            EXPECT_TRUE(b->IsActive());
            DestroyLoadedRoots();
        }
    }

    // A scene game object with two transforms keeps one: its repair merges
    // the second into the first and destroys it while that transform's
    // record still waits for its awake in a later frame. The record then
    // awakes nothing rather than the freed transform.
    TEST_F(ThreadedIntegrationRepairTest, TransformDestroyedByTheBatchRepairIsNotAwoken)
    {
        const std::string description = "object 1 GameObject\n"
                                        "  m_Component = [{4, &2}, {4, &3}]\n"
                                        "  m_Name = \"Twice\"\n"
                                        "  m_IsActive = true\n"
                                        "object 2 Transform\n"
                                        "  m_GameObject = &1\n"
                                        "  m_LocalRotation = {0, 0, 0, 1}\n"
                                        "  m_LocalScale = {1, 1, 1}\n"
                                        "object 3 Transform\n"
                                        "  m_GameObject = &1\n"
                                        "  m_LocalRotation = {0, 0, 0, 1}\n"
                                        "  m_LocalScale = {1, 1, 1}\n";
        LoadOnLoadingThread(description, 3, -1.0);
        ASSERT_EQ(m_IDs.size(), 3u);
        auto* twice = Loaded<GameObject>(1);
        ASSERT_NE(twice, nullptr);
        ASSERT_EQ(twice->GetComponentCount(), 1);
        EXPECT_EQ(twice->GetComponentPtrAtIndex(0), Loaded<Transform>(2));
        EXPECT_EQ(InstanceIDToObjectLocked(m_IDs[2]), nullptr);
        EXPECT_TRUE(twice->IsActive());
    }
}
