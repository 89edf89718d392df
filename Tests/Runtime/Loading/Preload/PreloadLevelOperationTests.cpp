// A level load on the preload thread reads first what its shared assets'
// PreloadData lists (from any file), before the level's own objects.
#include "Runtime/Loading/Preload/PreloadData.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

namespace PreloadLevelOperationTests
{
    class PreloadLevelOperationTest : public PersistentManagerTest
    {
    protected:
        void TearDown() override
        {
            StopPreloadManager();
            ReleasePreloadManager();
            PersistentManagerTest::TearDown();
        }
    };

    TEST_F(PreloadLevelOperationTest, TheSharedAssetsPreloadDataIsReadBeforeTheLevel)
    {
        Write("other.assets", TestFileBuilder().Terrain(1, 11).Terrain(2, 22).Build());
        // m_Name "" then m_Assets: one reference to path 2 of the first external.
        const Bytes preload = ByteBuilder().I32(0).I32(1).I32(1).I32(2).Get();
        Write("shared.assets", TestFileBuilder().Object(1, ClassID::PreloadData, preload).External("other.assets").Build());
        Write("level1", TestFileBuilder().Terrain(1, 5).Build());

        int activations = 0;
        auto* operation = new PreloadLevelOperation("level1", "shared.assets",
            [](void* count) { ++*static_cast<int*>(count); }, nullptr, &activations, false);
        GetPreloadManager().AddOperation(operation);
        GetPreloadManager().CompleteAll();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(activations, 1);
        EXPECT_EQ(operation->GetPreloadList(), std::vector<int> { IDOf("other.assets", 2) });
        ASSERT_NE(Terrain(IDOf("other.assets", 2)), nullptr);
        EXPECT_EQ(Terrain(IDOf("other.assets", 2))->m_Value, 22);
        EXPECT_EQ(InstanceIDToObjectLocked(IDOf("other.assets", 1)), nullptr);
        operation->Release();
    }
}
