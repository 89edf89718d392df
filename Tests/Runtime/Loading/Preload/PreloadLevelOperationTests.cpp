// A level load on the preload thread reads first what its shared assets'
// PreloadData lists (from any file), before the level's own objects; it
// never reads a global manager from the level, and an added level leaves
// out its level managers.
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Preload/PreloadData.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

namespace PreloadLevelOperationTests
{
    // A level manager with no stored fields.
    class HaloManager : public LevelGameManager
    {
        NUVRA_OBJECT_CLASS(HaloManager, LevelGameManager)
        NUVRA_DECLARE_OBJECT_SERIALIZE()
    public:
        HaloManager(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
        template<class TransferFunction>
        void Transfer(TransferFunction&) {}
    };
    NUVRA_IMPLEMENT_OBJECT_CLASS(HaloManager)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(HaloManager)

    class PreloadLevelOperationTest : public PersistentManagerTest
    {
    protected:
        void SetUp() override
        {
            RecordClassCallbacks_HaloManager();
            ASSERT_NO_FATAL_FAILURE(PersistentManagerTest::SetUp());
        }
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

    TEST_F(PreloadLevelOperationTest, LevelsNeverReadGlobalManagersAndAddedOnesLeaveOutLevelManagers)
    {
        for (int kind : { kSingleLevel, kAdditiveLevel, kAdditiveLevelVariant })
        {
            SCOPED_TRACE(kind);
            const std::string level = "level" + std::to_string(kind);
            Write(level, TestFileBuilder().Terrain(1, 5).Object(2, ClassID::ScriptMapper, {}).Object(3, ClassID::HaloManager, {}).Build());
            // Taken before the load: a level's objects leave their file when
            // they become scene objects.
            const int ids[3] = { IDOf(level, 1), IDOf(level, 2), IDOf(level, 3) };
            // Activation awakes what the thread read, as a level change does.
            static std::string s_Level;
            s_Level = level;
            auto awake = [](void*) { GetLoadingServices()->AwakeLoadedLevel(s_Level, false); };
            auto* operation = new PreloadLevelOperation(level, "", awake, nullptr, nullptr, false, kind);
            GetPreloadManager().AddOperation(operation);
            GetPreloadManager().CompleteAll();
            EXPECT_TRUE(operation->IsDone());
            operation->Release();
            EXPECT_NE(InstanceIDToObjectLocked(ids[0]), nullptr);
            EXPECT_EQ(InstanceIDToObjectLocked(ids[1]), nullptr);
            EXPECT_EQ(InstanceIDToObjectLocked(ids[2]) != nullptr, kind == kSingleLevel);
        }
    }
}
