// The player's start-up over real files: the settings managers come from
// "mainData" in the data folder through the persistent manager, level 0 is
// read and awoken, and a missing or corrupt main data file stops start-up
// with its message.
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Settings/GraphicsSettings.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

namespace PlayerStartUpTests
{
    using PersistentTestClasses::AwakeLog;

    // The stored bytes of a settings manager made from code.
    template<class Manager>
    Bytes StoredManagerBytes()
    {
        Manager manager(kMemBaseObject, kCreateObjectDefault);
        manager.Reset();
        BlockMemoryCacheWriter writer;
        BinaryWriteTransfer transfer(kNoTransferFlags);
        transfer.GetCursor().InitWrite(writer);
        manager.VirtualTransferWrite(transfer);
        transfer.GetCursor().CompleteWriting();
        Bytes out;
        writer.CopyTo(out);
        return out;
    }

    // The five settings managers start-up needs, at path ids 101 to 105.
    TestFileBuilder& WithSettingsManagers(TestFileBuilder& file)
    {
        return file.Object(101, ClassID::PlayerSettings, StoredManagerBytes<PlayerSettings>())
            .Object(102, ClassID::InputManager, StoredManagerBytes<InputManager>())
            .Object(103, ClassID::BuildSettings, StoredManagerBytes<BuildSettings>())
            .Object(104, ClassID::GraphicsSettings, StoredManagerBytes<GraphicsSettings>())
            .Object(105, ClassID::QualitySettings, StoredManagerBytes<QualitySettings>());
    }

    class PlayerStartUpTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            // Start-up registers every class; the test classes are recorded first.
            PersistentTestClasses::RecordClassCallbacks_TerrainData();
            PersistentTestClasses::RecordClassCallbacks_ScriptMapper();
            AwakeLog().clear();
        }
        void TearDown() override
        {
            if (GetPersistentManagerPtr() != nullptr)
                PlayerCleanup(true, true);
            UnregisterLoadingModule();
        }

        TestTempFolder app;
        std::string DataFolder() const { return app.Path() + "/Data"; }
        void WriteMainData(const Bytes& bytes)
        {
            CreateDirectory(DataFolder());
            app.Write("Data/mainData", bytes);
        }
    };

    TEST_F(PlayerStartUpTest, SettingsManagersAndLevelZeroLoadFromMainData)
    {
        TestFileBuilder file;
        file.Object(1, ClassID::ScriptMapper, Bytes()).Terrain(2, 20, 0, 3).Terrain(3, 30);
        WriteMainData(WithSettingsManagers(file).Build());
        LogCapture console;
        ASSERT_TRUE(PlayerInitEngineNoGraphics(DataFolder(), app.Path() + "/")) << console.Text();
        for (int slot : { kPlayerSettingsSlot, kInputManagerSlot, kBuildSettingsSlot, kGraphicsSettingsSlot,
                 kQualitySettingsSlot })
        {
            Object* manager = GetGameManagerPointerByIndex(slot);
            ASSERT_NE(manager, nullptr) << slot;
            EXPECT_TRUE(manager->IsPersistent()) << slot;
        }
        EXPECT_EQ(GetBuildSettings().GetLevelDataFileName(0), "mainData");

        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        // The other global managers come with the graphics stage.
        Object* mapper = GetGameManagerPointerByIndex(kScriptMapperSlot);
        ASSERT_NE(mapper, nullptr);
        EXPECT_EQ(mapper->GetClassID(), ClassID::ScriptMapper);
        EXPECT_TRUE(mapper->IsPersistent());
        ASSERT_EQ(AwakeLog().size(), 1u);
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedFromFile);
        AwakeLog().clear();
        // Taken before the load: the level's objects become scene objects,
        // and the persistent manager forgets their file locations.
        const int second = GetPersistentManager().GetInstanceIDFromPathAndFileID("mainData", 2);
        const int third = GetPersistentManager().GetInstanceIDFromPathAndFileID("mainData", 3);
        LoadMainDataFiles();
        auto* terrain = dynamic_cast<PersistentTestClasses::TerrainData*>(InstanceIDToObjectLocked(second));
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrain->m_Value, 20);
        EXPECT_EQ(terrain->m_Other.GetInstanceID(), third);
        EXPECT_FALSE(terrain->IsPersistent());
        // The level's objects are awoken as loading-thread reads, by id.
        std::vector<int> awoken;
        for (const PersistentTestClasses::AwakeRecord& record : AwakeLog())
        {
            EXPECT_EQ(record.mode, kAwakeLoadedThreaded);
            awoken.push_back(record.instanceID);
        }
        EXPECT_EQ(awoken, (std::vector<int> { second, third }));
        // Ids handed out after the managers are above the low range.
        EXPECT_GE(GetPersistentManager().GetInstanceIDFromPathAndFileID("level1", 1), 10002);
    }

    TEST_F(PlayerStartUpTest, MissingMainDataStopsStartUp)
    {
        CreateDirectory(DataFolder());
        LogCapture console;
        EXPECT_FALSE(PlayerInitEngineNoGraphics(DataFolder(), app.Path() + "/"));
        EXPECT_EQ(console.Text(), "No mainData file was found, quitting player!\n");
    }

    TEST_F(PlayerStartUpTest, CorruptMainDataStopsStartUp)
    {
        TestMetadata metadata;
        metadata.targetPlatform = 5;
        WriteMainData(BuildTestSerializedFile(metadata, Bytes()));
        LogCapture console;
        EXPECT_FALSE(PlayerInitEngineNoGraphics(DataFolder(), app.Path() + "/"));
        EXPECT_TRUE(console.Contains("because it is corrupted.")) << console.Text();
        EXPECT_TRUE(console.Contains("PlayerInitEngineNoGraphics settings: Could not open the serialized file mainData\n"))
            << console.Text();
    }
}
