// Fixtures for the persistent manager tests.
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Core/Transfer/TransferAll.h"

namespace PersistentTestClasses
{
    // Implements the test classes, the serialized file builder and the base fixture that the
    // persistent manager tests share. The classes report their awakes through static state: a
    // plain log for the final awake, and an atomic counter with an optional hook for the
    // loading-thread step. That state outlives a single test, so SetUp resets it before the
    // manager is created. The builder gathers object data and matching records, then turns them
    // into file bytes.
    void NoPhase() {}

    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TerrainData, &NoPhase, nullptr, &NoPhase)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TerrainData)
    NUVRA_IMPLEMENT_OBJECT_CLASS(ScriptMapper)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ScriptMapper)

    std::vector<AwakeRecord>& AwakeLog()
    {
        // Has no lock, so awakes that append to it must not run on two threads at once.
        static std::vector<AwakeRecord> s_Log;
        return s_Log;
    }

    std::atomic<int>& ThreadedAwakeCount()
    {
        static std::atomic<int> s_Count { 0 };
        return s_Count;
    }

    std::function<void()>& ThreadedAwakeHook()
    {
        static std::function<void()> s_Hook;
        return s_Hook;
    }

    void TerrainData::AwakeFromLoad(AwakeFromLoadMode mode)
    {
        AwakeLog().push_back(AwakeRecord { GetInstanceID(), mode });
    }

    void TerrainData::AwakeFromLoadThreaded()
    {
        // Counted before the hook runs, so a read held inside the hook is already included.
        ThreadedAwakeCount().fetch_add(1);
        // Calling an empty std::function throws, so the hook is tested first.
        if (ThreadedAwakeHook())
            ThreadedAwakeHook()();
    }

    void ScriptMapper::AwakeFromLoad(AwakeFromLoadMode mode)
    {
        AwakeLog().push_back(AwakeRecord { GetInstanceID(), mode });
    }

    void RegisterPersistentTestClasses()
    {
        RegisterLoadingClasses();
        RegisterAllClasses();
        // The test classes must be recorded before the callbacks are called, or they would not be
        // among the classes registered.
        RecordClassCallbacks_TerrainData();
        RecordClassCallbacks_ScriptMapper();
        CallRegisterClassCallbacks();
    }
}

Bytes TerrainDataBytes(int value, int fileID, int pathID)
{
    // The order must match TerrainData::Transfer: the value, then the reference as file ID and
    // path ID. Value 10 pointing at path 5 of the same file gives 10, 0, 5 in 12 bytes.
    return ByteBuilder().I32(value).I32(fileID).I32(pathID).Get();
}

TestFileBuilder& TestFileBuilder::Object(int pathID, int classID, const Bytes& data, bool destroyed)
{
    // Pads before the start is taken, so padding never counts towards an object's size. After a
    // 12-byte object at 0, four zeros put the next one at 16.
    while (m_Data.size() % 8 != 0)
        m_Data.push_back(0);
    TestObjectRecord record {};
    // Going through 32 unsigned bits avoids sign extension: -4 is stored as 4294967292, with the
    // upper half zero.
    record.pathID = static_cast<std::uint64_t>(static_cast<std::uint32_t>(pathID));
    record.byteStart = static_cast<std::uint32_t>(m_Data.size());
    record.byteSize = static_cast<std::uint32_t>(data.size());
    record.typeID = static_cast<std::uint32_t>(classID);
    record.classID = static_cast<std::uint16_t>(classID);
    record.destroyed = destroyed ? 1 : 0;
    m_Metadata.objects.push_back(record);
    m_Data.insert(m_Data.end(), data.begin(), data.end());
    return *this;
}

TestFileBuilder& TestFileBuilder::External(const std::string& path)
{
    TestExternalRecord external {};
    external.path = path;
    m_Metadata.externals.push_back(external);
    return *this;
}

Bytes TestFileBuilder::Build() const
{
    return BuildTestSerializedFile(m_Metadata, m_Data);
}

void PersistentManagerTest::SetUp()
{
    InitializeRuntimeStatics();
    PersistentTestClasses::RegisterPersistentTestClasses();
    // Leftovers from an earlier test would otherwise break expectations on counts and order.
    PersistentTestClasses::AwakeLog().clear();
    PersistentTestClasses::ThreadedAwakeCount() = 0;
    PersistentTestClasses::ThreadedAwakeHook() = nullptr;
    ASSERT_FALSE(folder.Path().empty());
    // Relative file names resolve against the data folder, as in the player.
    SetCurrentDirectoryPath(folder.Path());
    RegisterLoadingModule();
    GetLoadingServices()->CreatePersistentManager();
}

void PersistentManagerTest::TearDown()
{
    // Runs before the module is unregistered, since the manager is destroyed through the services
    // that the module provides.
    GetLoadingServices()->DestroyPersistentManager();
    UnregisterLoadingModule();
    ClearCurrentDirectoryPath();
}

PersistentTestClasses::TerrainData* PersistentManagerTest::Terrain(int instanceID)
{
    // Gives null both for an ID without an object and for an object of another class.
    return dynamic_cast<PersistentTestClasses::TerrainData*>(InstanceIDToObjectThreadSafe(instanceID));
}
