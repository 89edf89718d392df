// The persistent manager on the main thread: file indices, instance IDs,
// loading by ID across files, reference conversion both ways, stream
// registration and closing, reloading, unpersisting, and corrupt input.
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Persistent/Remapper.h"
#include "Runtime/Core/Transfer/TransferFlags.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PersistentManagerTests
{
    using PersistentTestClasses::AwakeLog;

    TEST_F(PersistentManagerTest, PathsDifferingInASCIICaseShareAnIndexAndKeepTheFirstSpelling)
    {
        PersistentManager& manager = Manager();
        const int index = manager.InsertPathName("Level/MainData", true);
        EXPECT_EQ(manager.InsertPathName("level/maindata", true), index);
        EXPECT_EQ(manager.InsertPathName("LEVEL/MAINDATA", false), index);
        EXPECT_EQ(manager.GetPathName(index), "Level/MainData");
        // Letters outside ASCII are compared as they are.
        const int upper = manager.InsertPathName("\xC3\x84", true);
        EXPECT_NE(manager.InsertPathName("\xC3\xA4", true), upper);
        EXPECT_EQ(manager.InsertPathName("unknown", false), -1);
        EXPECT_EQ(manager.GetStreamCount(), 3);
    }

    TEST_F(PersistentManagerTest, IDsStartAtTwoAndLeaveTheLowRangeOnceReserved)
    {
        EXPECT_EQ(IDOf("a", 1), 2);
        EXPECT_EQ(IDOf("a", 2), 4);
        EXPECT_EQ(IDOf("A", 1), 2);
        Manager().ReserveLowInstanceIDs();
        EXPECT_GE(IDOf("b", 1), 10002);
        Object* runtime = ProduceObject(ClassID::TerrainData, 0, kMemBaseObject, kCreateObjectDefault);
        ASSERT_NE(runtime, nullptr);
        EXPECT_LE(runtime->GetInstanceID(), -10002);
        DestroyObjectNow(runtime);
    }

    TEST_F(PersistentManagerTest, LoadsByIDAndResolvesReferencesAcrossFiles)
    {
        Write("shared.assets", TestFileBuilder().Terrain(3, 33).Build());
        // Object 1 refers to object 2 of its own file, object 2 to object 3 of
        // its first external file.
        Write("level0", TestFileBuilder().Terrain(1, 11, 0, 2).Terrain(2, 22, 1, 3).External("shared.assets").Build());

        const int first = IDOf("level0", 1);
        PersistentTestClasses::TerrainData* object = Terrain(first);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->m_Value, 11);
        EXPECT_TRUE(object->IsPersistent());
        ASSERT_EQ(AwakeLog().size(), 1u);
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedFromFile);

        PersistentTestClasses::TerrainData* second = dynamic_cast<PersistentTestClasses::TerrainData*>(object->m_Other.Dereference());
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->m_Value, 22);
        PersistentTestClasses::TerrainData* third = dynamic_cast<PersistentTestClasses::TerrainData*>(second->m_Other.Dereference());
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->m_Value, 33);
        // The external path is the index of the same file under any case.
        EXPECT_EQ(third->GetInstanceID(), IDOf("Shared.Assets", 3));
    }

    TEST_F(PersistentManagerTest, ReferencesThatCannotBeResolvedAreNull)
    {
        // File ID 5 is not in the file's tables; path ID 0 is no object.
        Write("level0", TestFileBuilder().Terrain(1, 1, 5, 9).Terrain(2, 2, 0, 0).Build());
        ASSERT_NE(Terrain(IDOf("level0", 1)), nullptr);
        EXPECT_EQ(Terrain(IDOf("level0", 1))->m_Other.GetInstanceID(), 0);
        EXPECT_EQ(Terrain(IDOf("level0", 2))->m_Other.GetInstanceID(), 0);

        const int index = Manager().InsertPathName("level0", false);
        EXPECT_EQ(Manager().LocalReferenceToInstanceID(index, LocalSerializedObjectIdentifier { 0, 0 }), 0);
        EXPECT_EQ(Manager().LocalReferenceToInstanceID(index, LocalSerializedObjectIdentifier { 3, 1 }), 0);
        EXPECT_EQ(Manager().LocalReferenceToInstanceID(index, LocalSerializedObjectIdentifier { 0, 1 }), IDOf("level0", 1));
    }

    TEST_F(PersistentManagerTest, MissingEntriesFilesAndClassesGiveNoObject)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Object(3, 4000, Bytes(4, 0)).Build());
        Manager().DestroyFromFile(IDOf("level0", 2));
        LogCapture log;
        EXPECT_EQ(Terrain(IDOf("level0", 7)), nullptr);
        EXPECT_EQ(Terrain(IDOf("level0", 2)), nullptr);
        EXPECT_EQ(InstanceIDToObjectThreadSafe(IDOf("missing", 1)), nullptr);
        EXPECT_EQ(InstanceIDToObjectThreadSafe(IDOf("level0", 3)), nullptr);
        EXPECT_EQ(Manager().ReadObject(12345), nullptr);
        EXPECT_FALSE(Manager().IsObjectAvailable(IDOf("level0", 2)));
        EXPECT_FALSE(Manager().IsObjectAvailable(IDOf("level0", 3)));
        EXPECT_TRUE(Manager().IsObjectAvailable(IDOf("level0", 1)));
        EXPECT_EQ(Manager().GetClassIDFromPathAndFileID("level0", 1), ClassID::TerrainData);
        EXPECT_EQ(Manager().GetClassIDFromPathAndFileID("missing", 1), -1);
        EXPECT_TRUE(AwakeLog().empty());
    }

    TEST_F(PersistentManagerTest, ObjectWhoseDataAreCorruptIsAFailedLoad)
    {
        // A stored size too short for the fields: the read runs past the
        // object's range.
        Write("level0", TestFileBuilder().Object(1, ClassID::TerrainData, Bytes(6, 1)).Terrain(2, 5).Build());
        LogCapture log;
        const int id = IDOf("level0", 1);
        EXPECT_EQ(Manager().ReadObject(id), nullptr);
        EXPECT_EQ(InstanceIDToObjectLocked(id), nullptr);
        EXPECT_TRUE(AwakeLog().empty());
        EXPECT_NE(Terrain(IDOf("level0", 2)), nullptr);
    }

    TEST_F(PersistentManagerTest, CorruptOrLateFileIsTriedAgainOnNextUse)
    {
        Write("level0", Bytes(10, 0xFF));
        LogCapture log;
        const int id = IDOf("level0", 1);
        EXPECT_EQ(Manager().ReadObject(id), nullptr);
        EXPECT_FALSE(Manager().IsStreamLoaded("level0"));
        Write("level0", TestFileBuilder().Terrain(1, 9).Build());
        ASSERT_NE(Terrain(id), nullptr);
        EXPECT_EQ(Terrain(id)->m_Value, 9);
    }

    TEST_F(PersistentManagerTest, UnloadedStreamReopensAndObjectsKeepTheirIDs)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Build());
        const int id = IDOf("level0", 2);
        Object* object = Manager().ReadObject(id);
        ASSERT_NE(object, nullptr);
        Manager().UnloadStream("level0");
        EXPECT_FALSE(Manager().IsStreamLoaded("level0"));
        DestroyObjectByInstanceID(id);
        EXPECT_EQ(InstanceIDToObjectLocked(id), nullptr);
        // Destroying by id forgets the id's location.
        EXPECT_EQ(Manager().ReadObject(id), nullptr);

        const int other = IDOf("level0", 1);
        ASSERT_NE(Manager().ReadObject(other), nullptr);
        Manager().UnloadStream("level0");
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(InstanceIDToObjectNoLock(other));
        }
        ASSERT_NE(Terrain(other), nullptr);
        EXPECT_EQ(Terrain(other)->GetInstanceID(), other);
        EXPECT_TRUE(Manager().IsStreamLoaded("level0"));
    }

    TEST_F(PersistentManagerTest, UnloadUnusedFilesKeepsBundleMembersAndMemoryStreams)
    {
        Bytes member = TestFileBuilder().Terrain(1, 7).Build();
        Write("plain", TestFileBuilder().Terrain(1, 1).Build());
        Bytes container(100 + member.size(), 0);
        std::copy(member.begin(), member.end(), container.begin() + 100);
        Write("bundle", container);
        std::vector<std::uint8_t> memory = member;
        memory.resize(SerializedFile::kMemoryBlockSize);
        std::uint8_t* blocks[1] = { memory.data() };

        ASSERT_NE(Manager().GetSerializedFile("plain"), nullptr);
        ASSERT_TRUE(Manager().LoadStreamAtOffset("CAB-member", "bundle", 0x100, 100));
        ASSERT_TRUE(Manager().LoadMemoryStream("CAB-memory", blocks, 0, member.size()));
        EXPECT_TRUE(Manager().IsWholeStream("CAB-member"));
        EXPECT_FALSE(Manager().IsWholeStream("cab-member"));
        ASSERT_NE(Terrain(IDOf("CAB-member", 1)), nullptr);
        EXPECT_EQ(Terrain(IDOf("CAB-member", 1))->m_Value, 7);
        // A second registration at an offset is refused.
        EXPECT_FALSE(Manager().LoadStreamAtOffset("CAB-member", "bundle", 0x100, 100));

        LogCapture console;
        Manager().UnloadUnusedFiles();
        EXPECT_EQ(console.Text(), "Unloading 1 Unused Serialized files (Serialized files now loaded: 2 / Dirty serialized files: 0)\n");
        EXPECT_FALSE(Manager().IsStreamLoaded("plain"));
        EXPECT_TRUE(Manager().IsStreamLoaded("CAB-member"));
        EXPECT_TRUE(Manager().IsStreamLoaded("CAB-memory"));

        Manager().UnloadStream("CAB-member");
        EXPECT_FALSE(Manager().IsWholeStream("CAB-member"));

        // Registering the memory stream again replaces the earlier file.
        Bytes replacement = TestFileBuilder().Terrain(2, 8).Build();
        std::vector<std::uint8_t> newMemory = replacement;
        newMemory.resize(SerializedFile::kMemoryBlockSize);
        std::uint8_t* newBlocks[1] = { newMemory.data() };
        ASSERT_TRUE(Manager().LoadMemoryStream("CAB-memory", newBlocks, 0, replacement.size()));
        memory.assign(memory.size(), 0xEE);
        ASSERT_NE(Terrain(IDOf("CAB-memory", 2)), nullptr);
        EXPECT_EQ(Terrain(IDOf("CAB-memory", 2))->m_Value, 8);
        EXPECT_FALSE(Manager().GetSerializedFile("CAB-memory")->IsAvailable(1));
    }

    TEST_F(PersistentManagerTest, LoadFileCompletelyReportsATakenSlotAndReplacesIt)
    {
        Write("a", TestFileBuilder().Terrain(1, 1).Build());
        Write("b", TestFileBuilder().Terrain(1, 2).Build());
        ASSERT_TRUE(Manager().LoadFileCompletely("member", "a"));
        EXPECT_TRUE(Manager().IsWholeStream("member"));
        LogCapture log;
        ASSERT_TRUE(Manager().LoadFileCompletely("member", "b"));
        EXPECT_TRUE(log.Contains("Tryng to load a stream which is already loaded.")) << log.Text();
        ASSERT_NE(Terrain(IDOf("member", 1)), nullptr);
        EXPECT_EQ(Terrain(IDOf("member", 1))->m_Value, 2);
        EXPECT_FALSE(Manager().LoadFileCompletely("other", "no such file"));
    }

    TEST_F(PersistentManagerTest, WritingAReferenceToAnotherFileAddsAnExternalOnce)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Build());
        Write("shared", TestFileBuilder().Terrain(4, 1).Build());
        const int level = Manager().InsertPathName("level0", true);
        SerializedFile* file = Manager().GetSerializedFile("level0");
        ASSERT_NE(file, nullptr);
        const int target = IDOf("shared", 4);

        Manager().PushActiveFile(level);
        const LocalSerializedObjectIdentifier first = Manager().InstanceIDToLocalReference(target);
        const LocalSerializedObjectIdentifier again = Manager().InstanceIDToLocalReference(target);
        const LocalSerializedObjectIdentifier own = Manager().InstanceIDToLocalReference(IDOf("level0", 1));
        const LocalSerializedObjectIdentifier none = Manager().InstanceIDToLocalReference(-20);
        Manager().PopActiveFile();

        EXPECT_EQ(first.localSerializedFileIndex, 1);
        EXPECT_EQ(first.localIdentifierInFile, 4);
        EXPECT_EQ(again.localSerializedFileIndex, 1);
        EXPECT_EQ(own.localSerializedFileIndex, 0);
        EXPECT_EQ(own.localIdentifierInFile, 1);
        EXPECT_EQ(none.localIdentifierInFile, 0);
        ASSERT_EQ(file->GetExternalRefs().size(), 1u);
        EXPECT_EQ(file->GetExternalRefs()[0].pathName, "shared");
        // Read back through the same table.
        EXPECT_EQ(Manager().LocalReferenceToInstanceID(level, first), target);
    }

    // The references of an object written and read with the stored-file
    // flag go through the manager against the active file.
    TEST_F(PersistentManagerTest, TransfersConvertReferencesAgainstTheActiveFile)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Build());
        Write("shared", TestFileBuilder().Terrain(6, 2).Build());
        const int level = Manager().InsertPathName("level0", true);
        ASSERT_NE(Manager().GetSerializedFile("level0"), nullptr);
        PersistentTestClasses::TerrainData* object = Terrain(IDOf("level0", 1));
        ASSERT_NE(object, nullptr);
        object->m_Value = 3;
        object->m_Other = PPtr<Object>(IDOf("shared", 6));

        ByteBuffer buffer;
        Manager().PushActiveFile(level);
        ASSERT_TRUE(SerializeObjectToBuffer(*object, buffer, kReadWriteFromSerializedFile));
        Manager().PopActiveFile();
        ASSERT_EQ(buffer.Size(), 12u);
        EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + buffer.Size()), TerrainDataBytes(3, 1, 6));

        object->m_Other = PPtr<Object>();
        Manager().PushActiveFile(level);
        ASSERT_TRUE(DeserializeObjectFromBuffer(*object, buffer, kReadWriteFromSerializedFile));
        Manager().PopActiveFile();
        EXPECT_EQ(object->m_Other.GetInstanceID(), IDOf("shared", 6));
    }

    TEST_F(PersistentManagerTest, ReloadRereadsDataAndReportsObjectsNotOnDisk)
    {
        Write("level0", TestFileBuilder().Terrain(1, 5).Build());
        PersistentTestClasses::TerrainData* object = Terrain(IDOf("level0", 1));
        ASSERT_NE(object, nullptr);
        object->m_Value = 99;
        AwakeLog().clear();
        EXPECT_TRUE(Manager().ReloadFromDisk(object));
        EXPECT_EQ(object->m_Value, 5);
        ASSERT_EQ(AwakeLog().size(), 1u);
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedFromFile);

        Object* runtime = ProduceObject(ClassID::TerrainData, 0, kMemBaseObject, kCreateObjectDefault);
        LogCapture log;
        EXPECT_FALSE(Manager().ReloadFromDisk(runtime));
        EXPECT_TRUE(log.Contains("Trying to reload asset from disk that is not stored on disk"));
        DeleteFileOrDirectory(folder.Path() + "/level0");
        Manager().UnloadStream("level0");
        EXPECT_FALSE(Manager().ReloadFromDisk(object));
        EXPECT_TRUE(log.Contains("Trying to reload asset but can't find object on disk"));
        DestroyObjectNow(runtime);
    }

    TEST_F(PersistentManagerTest, MakeObjectUnpersistent)
    {
        Write("level0", TestFileBuilder().Terrain(1, 5).Terrain(2, 6).Build());
        // A live object that is not persistent is left alone, even where its
        // id has a location: the location and the stored entry stay.
        const int kept = IDOf("level0", 2);
        Object* live = ProduceObject(ClassID::TerrainData, kept, kMemBaseObject, kCreateObjectDefault);
        ASSERT_NE(live, nullptr);
        Manager().MakeObjectUnpersistent(kept, 1);
        ObjectLocation keptLocation;
        EXPECT_TRUE(Manager().InstanceIDToObjectLocation(kept, keptLocation));
        EXPECT_TRUE(Manager().GetSerializedFile("level0")->IsAvailable(2));
        DestroyObjectLocked(live);

        const int id = IDOf("level0", 1);
        Object* object = Manager().ReadObject(id);
        ASSERT_NE(object, nullptr);
        Manager().MakeObjectUnpersistent(id, 0);
        EXPECT_FALSE(object->IsPersistent());
        ObjectLocation location;
        EXPECT_FALSE(Manager().InstanceIDToObjectLocation(id, location));

        // Mode 1 also marks the stored entry destroyed while the file is open.
        const int second = IDOf("level0", 2);
        DestroyObjectNow(Manager().ReadObject(second));
        EXPECT_FALSE(Manager().GetSerializedFile("level0")->IsAvailable(2));
        EXPECT_EQ(Manager().ReadObject(IDOf("level0", 2)), nullptr);
    }

    TEST_F(PersistentManagerTest, RemovedPathForgetsLocationsAndLoadedIDsAreCollected)
    {
        Write("level0", TestFileBuilder().Terrain(1, 5).Terrain(2, 6).Build());
        const int loaded = IDOf("level0", 1);
        IDOf("level0", 2);
        ASSERT_NE(Manager().ReadObject(loaded), nullptr);
        std::set<int> ids;
        Manager().GetLoadedInstanceIDsAtPath("LEVEL0", ids);
        EXPECT_EQ(ids, std::set<int> { loaded });

        EXPECT_FALSE(Manager().RemoveObjectsFromPath("other"));
        EXPECT_TRUE(Manager().RemoveObjectsFromPath("level0"));
        ObjectLocation location;
        EXPECT_FALSE(Manager().InstanceIDToObjectLocation(loaded, location));
        EXPECT_NE(InstanceIDToObjectLocked(loaded), nullptr);
        EXPECT_NE(IDOf("level0", 1), loaded);
    }

    TEST_F(PersistentManagerTest, PathRemapsAndBuiltinResourcePaths)
    {
        PersistentManager& manager = Manager();
        manager.AddPathRemap("library/nuvra default resources", "Data/first");
        manager.AddPathRemap("Library/Nuvra Default Resources", "Data/second");
        EXPECT_EQ(manager.ResolvePath("LIBRARY/nuvra default resources"), "Data/first");
        manager.AddPathRemap("library/nuvra default resources", "");
        EXPECT_EQ(manager.ResolvePath("library/nuvra default resources"), "library/nuvra default resources");

        EXPECT_TRUE(PersistentManager::IsBuiltinResourceFile("Library/Nuvra Default Resources"));
        EXPECT_TRUE(PersistentManager::IsBuiltinResourceFile("library/nuvra_web_old"));
        EXPECT_TRUE(PersistentManager::IsBuiltinResourceFile("library/nuvra editor resources"));
        EXPECT_FALSE(PersistentManager::IsBuiltinResourceFile("library/nuvra default resources2"));

        // A registered alias is where the file is read from; built-in objects
        // carry all four hide flags.
        Write("builtin.bin", TestFileBuilder().Terrain(1, 3).Build());
        manager.AddPathRemap("library/nuvra default resources", folder.Path() + "/builtin.bin");
        PersistentTestClasses::TerrainData* object = Terrain(IDOf("library/nuvra default resources", 1));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetHideFlags(), 0xF);
    }

    TEST_F(PersistentManagerTest, GlobalManagersOfAFileAreListedByClass)
    {
        Write("mainData", TestFileBuilder().Terrain(1, 1).Object(2, ClassID::ScriptMapper, Bytes()).Build());
        FileManagerList managers;
        std::string error;
        ASSERT_TRUE(CollectGlobalManagersInFile("mainData", managers, error));
        ASSERT_EQ(managers.size(), 1u);
        EXPECT_EQ(managers[0].classID, ClassID::ScriptMapper);
        EXPECT_EQ(managers[0].instanceID, IDOf("mainData", 2));
        // Nothing was loaded by listing.
        EXPECT_EQ(InstanceIDToObjectLocked(managers[0].instanceID), nullptr);
        EXPECT_NE(FindManagerInFileList(managers, ClassID::ScriptMapper), nullptr);

        // A file that cannot be opened is not a file without managers.
        EXPECT_FALSE(CollectGlobalManagersInFile("missing", managers, error));
        EXPECT_TRUE(managers.empty());
        EXPECT_EQ(error, "Could not open the serialized file missing");
    }
}
